// The saved-games window: a player's saved games, their deletion, and the chooser of "Ouvrir".
#pragma once

#include <QDialog>

#include "engine/parties.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace corvlw {

class TfrmParties : public QDialog {
  Q_OBJECT
 public:
  TfrmParties(Parties& parties, QWidget* parent = nullptr);

  // Shown with this player chosen when listed.
  void preparer(const QString& joueur);
  QString joueurChoisi() const;
  // The key of the selected game row, empty when none.
  QString cleChoisie() const;

  QComboBox* ComboBoxNom = nullptr;
  QTableWidget* StringGridParties = nullptr;
  QButtonGroup* RadioGroupTypeSuppression = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonAppliquer = nullptr;
  QPushButton* ButtonAnnuler = nullptr;

 public slots:
  void afficher_parties();
  void appliquer();

 private:
  void remplirJoueurs(const QString& joueur);

  Parties& parties_;
};

}  // namespace corvlw
