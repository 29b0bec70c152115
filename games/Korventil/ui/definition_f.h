// TFormDefinitionMot: looks a word up in an online dictionary chosen from the built-in sources or the
// player's own ([SrcDef] of the settings); "Personnaliser" opens the sources dialog.
#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/edition.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace korventil {

// Shift+Ctrl+D, the key that opens the definition lookup from the windows showing words.
bool estToucheDefinition(const QKeyEvent* evenement);

class TFormDefinitionMot : public QDialog {
  Q_OBJECT
 public:
  // `fichierIni`: the settings file; `indiceSource`: the source selected at start ("SD").
  // `edition` gives the built-in sources and the window's size.
  TFormDefinitionMot(std::filesystem::path fichierIni, int indiceSource, QWidget* parent = nullptr,
                     const Edition& edition = Edition::francaise());

  // Reads the sources again, keeping the selection (the first when it no longer exists).
  void ChargerSources();
  int indiceSource() const;
  void definirMot(const QString& mot);
  QString mot() const;
  QComboBox* sources() const { return sources_; }
  QLineEdit* champMot() const { return mot_; }

  // Opens the selected source's page for the word; a refused address is said and nothing opens.
  void rechercher();
  void personnaliser();

 private:
  int longueurMot() const;  // the word field's limit: 30 characters for words spelled out in Creole

  std::filesystem::path fichierIni_;
  int indiceInitial_;
  const Edition& edition_;
  std::vector<std::string> adresses_;
  QComboBox* sources_ = nullptr;
  QLineEdit* mot_ = nullptr;
  QPushButton* boutonRechercher_ = nullptr;
};

// Builds the address from `modele` and `mot` and opens it, or shows why it was refused.
void ouvrirDefinition(QWidget* parent, const std::string& modele, const QString& mot);

}  // namespace korventil
