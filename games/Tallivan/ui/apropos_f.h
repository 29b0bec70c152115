// The about box: title, version, the maker's addresses and a short text kept scrambled in the
// program (each character's code raised by one) and unscrambled on first display.
#pragma once

#include <QDialog>

class QLabel;

namespace tallivan {

class TfrmAPropos : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAPropos(QWidget* parent = nullptr);

  QString texte() const;

 public slots:
  void LabelURLClick();

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  QLabel* label_ = nullptr;
};

}  // namespace tallivan
