// The players dialog: how many players and, for each, name, kind and search settings.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <vector>

#include "engine/fichiers/parametres.h"
#include "engine/partie/partie.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace ulvan {

// The numbers written above a slider, each centred over the handle's place for its value whatever the
// style draws (a label of spaced-out digits drifts off the ends).
class EchelleCurseur : public QWidget {
 public:
  EchelleCurseur(const QSlider& curseur, std::vector<int> valeurs, QWidget* parent);
  // Where the handle's centre stands for `valeur`, in this widget's coordinates.
  int centreValeur(int valeur) const;
  const std::vector<int>& valeurs() const { return valeurs_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const QSlider& curseur_;
  std::vector<int> valeurs_;
};

class TfrmNomJoueurs : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNomJoueurs(QWidget* parent = nullptr);

  // Fills the rows from the players; in the new-game form the search settings come from `defauts`
  // and the number of players may be chosen.
  void preparer(const EtatPartie& etat, bool nouvelle_partie, const Parametres& defauts);
  int nombreJoueurs() const;
  std::vector<ReglageJoueur> reglages() const;

  // The controls, for the tests.
  QLineEdit* nom(int i) const { return noms_[static_cast<size_t>(i)]; }
  QCheckBox* automate(int i) const { return automates_[static_cast<size_t>(i)]; }
  QCheckBox* deplacements(int i) const { return deplacements_[static_cast<size_t>(i)]; }
  QSlider* taille_max(int i) const { return tailles_[static_cast<size_t>(i)]; }
  EchelleCurseur* echelle() const { return echelle_; }
  QButtonGroup* groupeNombre() const { return groupe_; }

 private:
  void RadioGroupJoueursClick();
  // Row i's computer box: its size slider and moves box follow it.
  void CheckBoxAutomateClick(int i) { actualiserLigne(i); }
  void actualiserLigne(int i);

  QButtonGroup* groupe_;
  std::array<QLabel*, 6> numeros_{};
  std::array<QLineEdit*, 6> noms_{};
  std::array<QCheckBox*, 6> automates_{};
  std::array<QLabel*, 6> images_{};
  std::array<QSlider*, 6> tailles_{};
  EchelleCurseur* echelle_ = nullptr;
  std::array<QCheckBox*, 6> deplacements_{};
};

// The computer settings dialog; it writes "Ulvan.ini" on OK.
class TfrmParametresAutomates : public QDialog {
  Q_OBJECT
 public:
  TfrmParametresAutomates(commun::FichierIni& ini, QWidget* parent = nullptr);

  const Parametres& parametres() const { return parametres_; }
  // Reads the file again into the fields and the controls.
  void lire_parametres();
  // Writes the log option (the main window's menu item).
  void ecrireEnregistrerMessages(bool actif);

  QSlider* pause() const { return pause_; }
  QSlider* taille_max() const { return taille_; }
  EchelleCurseur* echelle() const { return echelle_; }
  QCheckBox* interruption() const { return interruption_; }
  QCheckBox* deplacements() const { return deplacements_; }

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  void ButtonValiderClick();

  commun::FichierIni& ini_;
  Parametres parametres_;
  QSlider* pause_;
  QSlider* taille_;
  EchelleCurseur* echelle_;
  QCheckBox* interruption_;
  QCheckBox* deplacements_;
  QLabel* etat_;
};

}  // namespace ulvan
