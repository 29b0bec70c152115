// TFormParamSrcDef: the player's definition sources. The four built-in ones are shown, four more
// may be added; OK checks every kept row and writes them all to [SrcDef].
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <vector>

#include "engine/outils/sources_definition.h"

class QLineEdit;
class QPushButton;

namespace korventil {

class TFormParamSrcDef : public QDialog {
  Q_OBJECT
 public:
  // `motTest`: the word of the definition window, when there is one, for the Tester buttons.
  TFormParamSrcDef(std::filesystem::path fichierIni, const QString& motTest, QWidget* parent = nullptr,
                   const Edition& edition = Edition::francaise());

  QLineEdit* nom(int ligne) const { return noms_[static_cast<size_t>(ligne - 1)]; }
  QLineEdit* adresse(int ligne) const { return adresses_[static_cast<size_t>(ligne - 1)]; }
  QPushButton* tester(int ligne) const { return testeurs_[static_cast<size_t>(ligne - 1)]; }
  QLineEdit* motTest() const { return motTest_; }
  std::vector<SourceDefinition> lignes() const;

  // Checks the rows, writes them and closes; a refused row keeps the dialog open.
  void valider();

 private:
  void ActualiserBoutonsTest();

  std::filesystem::path fichierIni_;
  const Edition& edition_;
  std::array<QLineEdit*, LIGNES_SOURCES> noms_{};
  std::array<QLineEdit*, LIGNES_SOURCES> adresses_{};
  std::array<QPushButton*, LIGNES_SOURCES> testeurs_{};
  QLineEdit* motTest_ = nullptr;
};

}  // namespace korventil
