// The property dialogs: the square information card, which carries out an operation on the shown
// square and moves on to the next one where it is possible, and the small menus that lead into it
// (liquidation, end-of-turn operations, purchases from other players).
#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "engine/partie.h"

class QLabel;
class QPushButton;

namespace htwoc {

struct TextesFenetres;

// The 32x32 group icon of property square `c`: its street group's colour, or the station or company
// mark.
QPixmap iconeGroupe(const Plateau& plateau, int c);

// What the property dialogs ask of the board window.
struct ServicesProprietes {
  // A price proposal of `joueur` (0: cancelled).
  std::function<int(int joueur, int defaut, const std::string& objet)> prix;
  // The square highlighted on the board, -1 for none.
  std::function<void(int caseJeu)> miseEnValeur;
  // The help dialog for a help context, over `parent`.
  std::function<void(QWidget* parent, int contexte)> aide;
};

class TFormInfoPrp : public QDialog {
  Q_OBJECT
 public:
  // `fermeture`: automatic close on a computer's turn (-1 never, else milliseconds).
  TFormInfoPrp(QWidget* parent, const TextesFenetres& tu, Partie& partie, int caseJeu, int joueur,
               Partie::ModeOperation mode, const QString& titre, int fermeture, ServicesProprietes services);
  ~TFormInfoPrp() override;
  int caseJeu() const { return caseJeu_; }
  QPushButton* boutonAction() const { return action_; }
  // The text of the card's field named `nom` (object name of its label).
  QString champ(const QString& nom) const;

 private:
  void remplir();
  void aller(int sens);
  void agir();
  void surligner(int caseJeu);
  QLabel* valeur(const QString& nom);

  const TextesFenetres& tu_;
  Partie& partie_;
  int caseJeu_;
  int joueur_;
  Partie::ModeOperation mode_;
  ServicesProprietes services_;
  QLabel* icone_ = nullptr;
  std::vector<QLabel*> etiquettesLoyers_;
  QPushButton* action_ = nullptr;
  QPushButton* finir_ = nullptr;
  QPushButton* avant_ = nullptr;
  QPushButton* apres_ = nullptr;
};

// A menu of buttons that closes with the chosen button's code; Esc chooses `codeEchap`.
class TFormChoixOperation : public QDialog {
  Q_OBJECT
 public:
  struct Bouton {
    QString texte;
    int code;
    bool actif;
    QString nom;  // object name
  };
  TFormChoixOperation(QWidget* parent, const QString& cle, const QString& titre, const QString& question,
                      const std::vector<Bouton>& boutons, int codeFocus, int codeEchap,
                      const QString& texteAide, std::function<void(QWidget*)> aide);
  QPushButton* bouton(int code) const;

 protected:
  void reject() override;

 private:
  int codeEchap_;
  std::vector<std::pair<int, QPushButton*>> boutons_;
};

}  // namespace htwoc
