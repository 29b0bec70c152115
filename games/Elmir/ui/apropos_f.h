// The about box: name, version, credit; closes itself after three seconds.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace elmir {

class TFormAPropos : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* VERSION = "1.0.0.45";
  static constexpr int DUREE_MS = 3000;

  explicit TFormAPropos(QWidget* parent = nullptr);
  // Shows it modally and releases it.
  static void afficher(QWidget* parent);

  QLabel* StaticTextVersion() const { return version_; }
  const QTimer& Timer() const { return timer_; }

 private:
  QLabel* version_;
  QTimer timer_;
};

}  // namespace elmir
