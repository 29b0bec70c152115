// TFormAPropos: the borderless about box; it closes after five seconds, on Enter, Escape or Space, or
// on a click outside its two link lines, which open the help page and a new e-mail.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace korventil {

class TFormAPropos : public QDialog {
  Q_OBJECT
 public:
  TFormAPropos(const QString& version, const QString& sousVersion, QWidget* parent = nullptr);
  QLabel* LabelWeb = nullptr;
  QLabel* LabelEMail = nullptr;
  QTimer* Timer = nullptr;
  // Another edition's name (caption, title and link lines) and notes.
  void definirTextes(const QString& programme, const QString& notes);
  // The look of the edition in two languages: black, its version in italics between the two flags.
  void habillerBilingue();
  QLabel* Notes = nullptr;
  QLabel* ImageFR = nullptr;
  QLabel* ImageKA = nullptr;

 private:
  void nommerLiens(const QString& programme);
  QLabel* titre_ = nullptr;
  QString programme_;
  class TexteOmbre* versions_ = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

}  // namespace korventil
