// The players dialog: one player at a time, with "Next" adding players to a new game.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "engine/dialogues.h"
#include "engine/partie.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace htwoc {

struct TextesFenetres;

class TFormJoueurs : public QDialog {
  Q_OBJECT
 public:
  // `edition`: the players of a running game (their number cannot change); otherwise a new game,
  // which starts with one player and grows as "Next" passes the last one.
  TFormJoueurs(QWidget* parent, const TextesFenetres& tu, const Partie& partie, bool edition);
  // Writes the choices into the game's players (names, colours, computer flags); answers the number.
  int appliquer(Partie& partie) const;
  // The question "one more player?" and the shared-colour message go through `question`.
  void definirMessages(std::function<Reponse(const Message&)> question) { messages_ = std::move(question); }

  int index() const { return index_; }
  int nombreJoueurs() const { return nombre_; }
  QLineEdit* nom() const { return nom_; }
  QCheckBox* automate() const { return automate_; }
  QRadioButton* couleur(int c) const { return couleurs_[static_cast<size_t>(c)]; }
  QPushButton* bouton(const char* nom) const;

 private:
  struct Fiche {
    std::string nom;
    int pion = 0;
    bool automate = false;
  };
  void montrer();
  void stockerNom();
  void suivant();
  void precedent();
  void finir();

  const TextesFenetres& tu_;
  const Edition& edition_;
  bool modification_;
  std::array<Fiche, NB_JOUEURS_MAX> fiches_;
  int nombre_ = 1;
  int index_ = 0;
  std::function<Reponse(const Message&)> messages_;
  QLabel* vueNombre_ = nullptr;
  QLabel* vueNumero_ = nullptr;
  QLineEdit* nom_ = nullptr;
  QCheckBox* automate_ = nullptr;
  std::array<QRadioButton*, NB_JOUEURS_MAX + 1> couleurs_{};
  QPushButton* precedent_ = nullptr;
  QPushButton* suivant_ = nullptr;
  QPushButton* finir_ = nullptr;
};

}  // namespace htwoc
