// The level score window: the count-down of blocked beasts, effect left and turns left into the
// level score, with the bar test and the total.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "engine/decompte.h"

class QLabel;
class QPushButton;
class QTimer;

namespace corvlw {

class TfrmScore : public QDialog {
  Q_OBJECT
 public:
  // `modeJeu`: the closing line tells whether the game goes on. `rafraichir` refreshes the main
  // window's counters as they are consumed.
  TfrmScore(const niveau& n, std::unique_ptr<Decompte> decompte, bool modeJeu, const QString& raison,
            std::function<void()> rafraichir, QWidget* parent = nullptr);
  ~TfrmScore() override;

  bool barreAtteinte() const;
  bool termine() const { return decompte_->termine(); }
  // Runs the remaining ticks at once (tests, and nothing else).
  void finirDecompte();

  QLabel* LabelScNiv = nullptr;
  QLabel* LabelScore = nullptr;
  QLabel* LabelBarreAtteinte = nullptr;
  QLabel* StatusBarSuiteOuFin = nullptr;
  QPushButton* ButtonVu = nullptr;
  QTimer* TimerDefil = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private slots:
  void TimerDefilTimer();

 private:
  void afficher();

  const niveau& n_;
  bool modeJeu_;
  std::function<void()> rafraichir_;
  std::unique_ptr<Decompte> decompte_;
  bool garde_ = false;
  QLabel* nbBetes_ = nullptr;
  QLabel* scBetes_ = nullptr;
  QLabel* nbEffet_ = nullptr;
  QLabel* scEffet_ = nullptr;
  QLabel* nbTemps_ = nullptr;
  QLabel* scTemps_ = nullptr;
  QLabel* barre_ = nullptr;
};

}  // namespace corvlw
