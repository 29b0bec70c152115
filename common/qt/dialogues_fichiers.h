// File dialogs of every program: Qt's own, in French like the rest of the program, starting in a
// folder the player may write.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

class QFileDialog;
class QWidget;

namespace commun {

enum class ModeFichier { Ouvrir, Enregistrer };

struct DemandeFichier {
  ModeFichier mode = ModeFichier::Ouvrir;
  QString titre;
  QString filtre;
  // The program's write folder (`dossierUtilisateur`): where the first dialog of a run starts.
  std::filesystem::path dossierEcriture;
  // The file offered: a bare name is offered in the starting folder, a path where it lies.
  QString nomPropose;
  // Added by the dialog to a name typed without an extension (none when empty).
  QString suffixeParDefaut;
};

// The chosen file's full path, or empty when the player cancels. The folder of a chosen file is the
// one the program's next dialog starts in.
QString choisirFichier(QWidget* parent, const DemandeFichier& demande);

// Where the next dialog starts: the folder of the file last chosen in one while it still exists,
// else `dossierEcriture`.
std::filesystem::path dossierDepartDialogues(const std::filesystem::path& dossierEcriture);

// Forgets the folder last chosen: the next dialog starts in the write folder again.
void oublierDossierDialogues();

// Tests: the dialog, ready to show, is handed to the interceptor instead of being shown; its answer
// stands for the player's choice (empty: cancelled). An empty function shows the dialogs again.
using IntercepteurFichiers = std::function<QString(QFileDialog&)>;
void intercepterDialoguesFichiers(IntercepteurFichiers intercepteur);

}  // namespace commun
