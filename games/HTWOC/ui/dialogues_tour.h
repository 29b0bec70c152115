// The turn dialogs: message, dice, password, price proposal, community-chest choice and drawn card.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "engine/dialogues.h"
#include "engine/partie.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace htwoc {

struct TextesFenetres;

// When a dialog of a computer's turn closes by itself: never (-1), at once (0) or after a delay.
int delaiFermeture(const Options& options, bool automate);

class TFormMessage : public QDialog {
  Q_OBJECT
 public:
  // `pionEnMouvement` tells whether a pawn still moves (OK is then ignored); `focusNon` gives the
  // focus to "No" (the quit question).
  TFormMessage(QWidget* parent, const TextesFenetres& tu, const Message& m, int fermeture,
               std::function<bool()> pionEnMouvement, bool focusNon = false);
  Reponse reponse() const { return reponse_; }
  QPushButton* boutonOk() const { return ok_; }
  QPushButton* boutonNon() const { return non_; }
  bool question() const { return message_.style == Style::Question; }
  // What "Help" opens (announcements only; a question's second button answers No).
  void definirAide(std::function<void()> aide);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void valider();
  Message message_;
  int fermeture_;
  std::function<bool()> pionEnMouvement_;
  bool focusNon_;
  Reponse reponse_ = Reponse::Ok;
  std::function<void()> aide_;
  QPushButton* ok_ = nullptr;
  QPushButton* non_ = nullptr;
};

// Shows a throw and paces it: the engine rolls the faces at each tick and fixes the throw.
class TFormDes : public QDialog {
  Q_OBJECT
 public:
  TFormDes(QWidget* parent, const TextesFenetres& tu, LancerDes& lancer, const std::string& nomJoueur,
           int delaiInfo);
  int de1() const { return lancer_.de1(); }
  int de2() const { return lancer_.de2(); }
  QPushButton* bouton() const { return bouton_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void rouler();
  void montrerArret();
  void clicBouton();
  void afficher();
  const TextesFenetres& tu_;
  LancerDes& lancer_;
  int delai_;
  QLabel* vue1_ = nullptr;
  QLabel* vue2_ = nullptr;
  QPushButton* bouton_ = nullptr;
  QTimer* roulement_ = nullptr;
};

class TFormMotDePasse : public QDialog {
  Q_OBJECT
 public:
  TFormMotDePasse(QWidget* parent, const TextesFenetres& tu, const std::string& nomJoueur,
                  ModeMotDePasse mode);
  QString saisie() const;
  QLineEdit* champ() const { return champ_; }

 private:
  QLineEdit* champ_ = nullptr;
};

class TFormPrix : public QDialog {
  Q_OBJECT
 public:
  TFormPrix(QWidget* parent, const TextesFenetres& tu, const std::string& nomJoueur, int defaut,
            const std::string& objet);
  int prix() const { return prix_; }
  QLineEdit* champ() const { return champ_; }
  void lire();
  void plus();
  void moins();

 private:
  void montrer();
  int defaut_;
  int prix_;
  QLineEdit* champ_ = nullptr;
  QPushButton* moins_ = nullptr;
  QPushButton* plus_ = nullptr;
};

class TFormChoixCdc : public QDialog {
  Q_OBJECT
 public:
  TFormChoixCdc(QWidget* parent, const TextesFenetres& tu);
  bool payer() const { return payer_; }

 protected:
  void reject() override {}  // Esc chooses nothing

 private:
  bool payer_ = true;
};

class TFormCarte : public QDialog {
  Q_OBJECT
 public:
  TFormCarte(QWidget* parent, const TextesFenetres& tu, int paquet, const std::string& texte, int fermeture);
};

}  // namespace htwoc
