// The property dialogs: square information, and the lists of squares a player acts on (end-of-turn
// operations, liquidation, purchases from other players).
#pragma once

#include <QDialog>
#include <functional>

#include "engine/partie.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace htwoc {

struct TextesUi;

// What a square is: name, owner, price, rent, buildings, mortgage.
QString descriptionCase(const Partie& partie, int caseJeu);

class TFormInfoPrp : public QDialog {
  Q_OBJECT
 public:
  TFormInfoPrp(QWidget* parent, const TextesUi& tu, const Partie& partie, int caseJeu, const QString& titre,
               int fermeture);
  int caseJeu() const { return caseJeu_; }

 private:
  int caseJeu_ = 0;
};

class TFormOperations : public QDialog {
  Q_OBJECT
 public:
  enum class Genre { FinDeTour, Liquidation, Achats };
  // `enregistrer` saves the game from the end-of-turn operations; `prix` asks a price (0: cancelled).
  TFormOperations(QWidget* parent, const TextesUi& tu, Partie& partie, int joueur, Genre genre,
                  std::function<void()> enregistrer, std::function<int(int defaut, const std::string&)> prix);
  bool interrompu() const { return interrompu_; }
  bool termineParLeJoueur() const { return termine_; }
  QListWidget* liste() const { return liste_; }
  // The square of each list row.
  int caseDeLigne(int ligne) const;
  void remplir();

 private:
  void agir(Partie::ModeOperation mode);
  void acheter();
  int caseChoisie() const;
  void majBoutons();

  const TextesUi& tu_;
  Partie& partie_;
  int joueur_;
  Genre genre_;
  std::function<int(int, const std::string&)> prix_;
  QListWidget* liste_ = nullptr;
  QLabel* especes_ = nullptr;
  std::vector<std::pair<QPushButton*, Partie::ModeOperation>> boutons_;
  bool interrompu_ = false;
  bool termine_ = false;
};

}  // namespace htwoc
