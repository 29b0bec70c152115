// The help dialog every "Help" button opens (its text chosen by the opener's help context), and the
// choice of one player for the reports.
#pragma once

#include <QDialog>
#include <functional>

#include "engine/partie.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace htwoc {

struct TextesFenetres;

// The help text of a context; the "help missing" text when there is none.
QString texteAide(const TextesFenetres& tu, int contexte);

class TFormAide : public QDialog {
  Q_OBJECT
 public:
  struct Actions {
    // Empty: the button stays disabled.
    std::function<void(QWidget*)> proprietes;
    std::function<void(QWidget*)> joueur;
    std::function<void(QWidget*)> index;
  };
  TFormAide(QWidget* parent, const TextesFenetres& tu, int contexte, Actions actions);
  QString texte() const;
  QPushButton* bouton(const char* nom) const;

 private:
  QLabel* texte_ = nullptr;
};

class TFormChoixJoueur : public QDialog {
  Q_OBJECT
 public:
  // The list starts with the current player and follows the seats.
  TFormChoixJoueur(QWidget* parent, const TextesFenetres& tu, const Partie& partie);
  // The player chosen (first with the selected name), -1 when none.
  int joueurChoisi() const;
  QComboBox* liste() const { return liste_; }

 private:
  const Partie& partie_;
  QComboBox* liste_ = nullptr;
};

}  // namespace htwoc
