// Where a program finds its shipped data and keeps the files it writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace commun {

// Folder of the running executable (where its shipped data lie). Tests may replace it.
std::filesystem::path dossierProgramme();
void definirDossierProgramme(const std::filesystem::path& dossier);

// Folder for the files a program writes (settings, records, saved games by default, reports):
// beside the program when that folder is writable, else $XDG_DATA_HOME/qrtz/<programme>/
// (created on demand). Tests may replace it.
std::filesystem::path dossierUtilisateur(std::string_view programme);
void definirDossierUtilisateur(const std::filesystem::path& dossier);

// $XDG_CONFIG_HOME/qrtz/<programme>/ (created on demand): the key store's home.
std::filesystem::path dossierConfiguration(std::string_view programme);

// True when `nom` can serve as a plain file name inside a folder of ours: not empty, no "/" or
// "\", not "." or "..", no control character.
bool nomFichierSur(std::string_view nom);

}  // namespace commun
