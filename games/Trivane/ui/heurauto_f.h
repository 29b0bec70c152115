// The heuristics editor: per team, the exponents, the 66 coefficients and the tie-break modes,
// kept in ".has" files; they reach the teams only when approved.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>

#include "engine/heuristiques_fichier.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTimer;
class QToolButton;

namespace trivane {

class TPartie;

class TfrmHeuristiques : public QDialog {
  Q_OBJECT
 public:
  // Edits the heuristics of the teams of `partie`, written into its team objects on approval.
  explicit TfrmHeuristiques(TPartie& partie, QWidget* parent = nullptr);
  ~TfrmHeuristiques() override;

  QTabBar* onglets() const { return tabControl_; }
  QLineEdit* editNom() const { return editNom_; }
  // Field of criterion r (1..11) and pawn p (1..6): number 6·(r − 1) + p.
  QLineEdit* edit(int numero) const { return edits_[static_cast<size_t>(numero)]; }
  QButtonGroup* groupeDegre(int critere) const { return degres_[static_cast<size_t>(critere)]; }
  // 1 pawn, 2 direction, 3 length.
  QButtonGroup* groupeChoix(int i) const { return choix_[static_cast<size_t>(i)]; }
  QCheckBox* caseAppliquer() const { return checkBoxAppliquer_; }
  QLabel* labelAvertissement() const { return labelAvertissement_; }
  QString statut() const;
  QToolButton* boutonAppliquer(int tag) const { return tag == 2 ? bitBtnAppliquer2_ : bitBtnAppliquer1_; }

  // Loads a chosen file into the tab shown (what the open button does after its file dialog).
  void OuvrirFichier(const std::filesystem::path& chemin);

 public slots:
  void TabControlChange();
  void TabControlChanging();
  void BitBtnRazClick();
  void BitBtnOuvrirClick();
  void BitBtnEnregistrerClick();
  void BitBtnAppliquerClick(int tag);
  void ButtonOkClick();
  void TimerClignotementTimer();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormShow();
  void EditEnter(QLineEdit* edit);
  // Reads a field; false (with the message shown and the old value back) when it is no integer.
  bool EditExit(QLineEdit* edit);
  // Completes the field being edited, as moving the focus away would.
  void terminerSaisie();
  int numeroEdit(QObject* objet) const;
  int sourceRecopie(int tag) const;
  THeuristiques lireControles() const;
  void afficherControles(const THeuristiques& heuristiques);
  void afficherStatut(const QString& texte);

  TPartie& partie_;
  std::array<QString, 4> NomsEquipes;
  std::array<THeuristiques, 4> travail_;  // [1..3]: degrees, coefficients and modes being edited
  std::array<int32_t, 67> valeurs_{};     // [1..66]: the value each field stands for
  int ongletCourant_ = 0;
  QLineEdit* editCourant_ = nullptr;
  bool enVerification_ = false;
  bool clignotement_ = false;

  QTabBar* tabControl_ = nullptr;
  QLineEdit* editNom_ = nullptr;
  std::array<QLineEdit*, 67> edits_{};
  std::array<QButtonGroup*, 12> degres_{};
  std::array<QButtonGroup*, 4> choix_{};
  QCheckBox* checkBoxAppliquer_ = nullptr;
  QToolButton* bitBtnAppliquer1_ = nullptr;
  QToolButton* bitBtnAppliquer2_ = nullptr;
  QLabel* labelAvertissement_ = nullptr;
  QLabel* statut_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace trivane
