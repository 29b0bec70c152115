// The main window: score sheet, dice bar, menus and status line; it shows the game and passes it the player's
// commands.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "engine/records.h"
#include "ui/noms_feuille.h"

class QAction;
class QLabel;
class QTimer;
class QToolButton;

namespace quorb {

class TFormRecords;

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  // `fichierRecords`: full name of "records.qrb". A problem with it is reported once the window
  // is on screen.
  TFormMain(commun::Aleatoire& alea, const std::filesystem::path& fichierRecords, QWidget* parent = nullptr);
  ~TFormMain() override;

  const Partie& partie() const { return *partie_; }
  const Records& records() const { return *records_; }
  TFormRecords* formRecords() const { return formRecords_; }

 public slots:
  void MenuItemPartieNouvelleClick();
  void TimerDesTimer();
  void TimerRecordsTimer();
  void ActionSuiteExecute();
  void MenuItemSuiteClick();
  void ToolButtonDeClick(int indice);
  void MenuItemDeClick(int indice);
  void LabelScoreCombinaisonClick(int code);
  void MenuItemAProposClick();
  void MenuItemRecordsClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void creerFeuille();
  void creerBarreDes();
  void creerMenus();
  // Shows the whole model: sheet, dice, Suite, status line and the dice timer.
  void Afficher();
  void afficherFeuille();
  void afficherDes();
  void appliquerCouleurTexte(int indiceNom);
  QString texteStatut() const;
  void afficherStatut(const QString& texte);
  void signalerErreurRecords(const commun::Resultat& resultat);

  std::unique_ptr<Records> records_;
  std::unique_ptr<Partie> partie_;

  QWidget* feuille_ = nullptr;
  std::array<QLabel*, NB_NOMS> images_{};
  std::array<QLabel*, NB_NOMS> labels_{};
  std::array<QToolButton*, NB_DES> boutonsDes_{};
  // Die pictures by face (0 none) and held state.
  std::array<std::array<QIcon, 2>, 7> icones_;
  // The five dice at rest, showing faces 1 to 5 greyed out.
  std::array<QIcon, NB_DES> iconesRepos_;
  QAction* actionSuite_ = nullptr;
  QAction* menuItemSuite_ = nullptr;
  QLabel* statut_ = nullptr;
  QTimer* timerDes_ = nullptr;
  QTimer* timerRecords_ = nullptr;
  // Half of the blink during which a beaten record is hidden.
  bool cligne_ = false;
  bool centree_ = false;
  TFormRecords* formRecords_ = nullptr;
};

}  // namespace quorb
