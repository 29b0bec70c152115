// TFormNvRecord: the small stay-on-top window that announces the records just beaten, one line each for
// about ten seconds, under a blinking title; it closes when the last line expires.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QTimer;

namespace korventil {

class TFormNvRecord : public QWidget {
  Q_OBJECT
 public:
  explicit TFormNvRecord(QWidget* parent = nullptr);

  void AjouterLigne(const QString& texte);
  int DerniereLigneActive() const;
  QStringList lignesActives() const;
  bool titreVisible() const;
  QTimer* Timer = nullptr;
  int Tic = 0;
  // Runs when the last line has expired and the window closed (the records page is rewritten).
  std::function<void()> surFermeture;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void tic();
  std::vector<int> debuts_;
  QStringList textes_;
  std::vector<bool> actives_;
  QLabel* titre_ = nullptr;
};

}  // namespace korventil
