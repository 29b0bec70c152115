// TFormRechercheMots: the word search window. A word or a filter with "?" lists every word of its length
// that fits it; a draw with "?" jokers lists every full anagram. Words new in the edition carry a star.
#pragma once

#include <QDialog>
#include <filesystem>

#include "engine/outils/recherche_mots.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace korventil {

class TDico;

class TFormRechercheMots : public QDialog {
  Q_OBJECT
 public:
  // `nouveautes` is the list of new words ("delta7.txt" beside the program), read when the window first
  // shows; `dico` must outlive the window.
  TFormRechercheMots(const TDico& dico, std::filesystem::path nouveautes, QWidget* parent = nullptr);

  // Runs the search of the criterion typed, as the button does.
  void rechercher();

  QLineEdit* critere() const { return edit_; }
  QRadioButton* modeFiltre() const { return filtre_; }
  QRadioButton* modeTirage() const { return tirage_; }
  QPushButton* boutonRechercher() const { return rechercher_; }
  QPlainTextEdit* resultats() const { return memo_; }
  QString statut() const;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  const TDico& dico_;
  std::filesystem::path fichierNouveautes_;
  TNouveautes nouveautes_;
  bool nouveautesLues_ = false;
  QRadioButton* filtre_ = nullptr;
  QRadioButton* tirage_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QPushButton* rechercher_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QStatusBar* barre_ = nullptr;
  bool digrammes_ = false;  // the edition's criterion is typed in display form and searched on codes
};

}  // namespace korventil
