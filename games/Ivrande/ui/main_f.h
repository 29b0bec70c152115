// The main window: the board, the letters to place, the game log, the clocks, menus and the
// direction menu; it shows the game and passes it the players' commands.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>

#include "core/dateheure.h"
#include "engine/dictionnaire.h"
#include "engine/options.h"
#include "engine/partie.h"

class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;

namespace ivrande {

class VuePlateau;

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  // `dossierReglages`: where "Ivrande.ini" is read and written, and where file dialogs first open.
  TFormMain(const dictionnaire& dico, const commun::Horloge& horloge, std::filesystem::path dossierReglages,
            QWidget* parent = nullptr);
  ~TFormMain() override;

  Partie& partie() { return partie_; }
  const std::filesystem::path& fichier() const { return fichier_; }
  const Options& options() const { return options_; }

  // Opens a saved game; an empty name asks for one.
  void ouvrir(const std::filesystem::path& chemin = {});
  // Saves; `sous` or no known name asks for one (unless `chemin` is given).
  void enregistrer(bool sous, const std::filesystem::path& chemin = {});
  // The direction menu's choice, from the hovered cell.
  void choisirDirection(int direction);
  // Starts a game without the dialog.
  void commencer(int cote, int optionCamps, int maxLettres);
  QMenu* menuDirections() const { return popupPlacer_; }
  // The font the letters are drawn with, as this machine resolved the settings' one.
  QFont policeEnUsage() const;

 public slots:
  void MenuItemNouvellePartieClick();
  void MenuItemOuvrirClick() { ouvrir(); }
  void MenuItemEnregistrerClick() { enregistrer(false); }
  void MenuItemEnregistrerSousClick() { enregistrer(true); }
  void MenuItemPasserSonTourClick();
  void MenuItemOptionsPoliceClick();
  void MenuItemOptionsCouleurFondClick();
  void MenuItemAideClick();
  void MenuItemAProposClick();
  void TimerAfficheMotsTrouvesTimer();
  void TimerReflexionTimer();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void creerMenus();
  void creerBarreEtat();
  void survol(int r, int c, bool valide);
  void clicPlateau();
  void afficher();
  void afficherJournal();
  void appliquerOptions();
  bool confirmerAbandon(const QString& question);

  Partie partie_;
  std::filesystem::path dossierReglages_;
  std::filesystem::path fichier_;
  Options options_;
  VuePlateau* vue_;
  QLabel* lettres_;
  QTextEdit* journal_;
  QLabel* etatCase_;
  QLabel* etatCoord_;
  std::array<QLabel*, 7> horloges_{};
  QMenu* popupPlacer_;
  QTimer* timerMots_;
  QTimer* timerReflexion_;
};

}  // namespace ivrande
