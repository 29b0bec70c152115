// The about box (a splash that closes itself after 3 seconds, with two links and the way to the
// warning screen), the warning screen, and the keyboard-scheme dialog.
#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTimer;

namespace corvlw {

class TfrmAPropos : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAPropos(QWidget* parent = nullptr);
  QTimer* Timer = nullptr;
  QLabel* LabelURL = nullptr;
  QLabel* LabelEMail = nullptr;
  QLabel* Label1 = nullptr;

 public slots:
  void Label1Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool avertissementOuvert_ = false;
  bool fermerApres_ = false;
};

class TfrmAvertissement : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAvertissement(QWidget* parent = nullptr);
  QPushButton* ButtonOk = nullptr;
  QTimer* Timer = nullptr;
  int ticks() const { return ticks_; }
  // One tick of the rising button (tests).
  void TimerTimer();
  void done(int resultat) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int ticks_ = 0;
  bool accepte_ = false;
};

class TfrmCommandes : public QDialog {
  Q_OBJECT
 public:
  TfrmCommandes(int schema, QWidget* parent = nullptr);
  int schemaChoisi() const;
  QButtonGroup* RadioGroup = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace corvlw
