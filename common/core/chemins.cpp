/*
 * Resolves folders from a forced path first, then from the environment or the running executable,
 * and creates the ones meant for writing. The two forced paths are shared state guarded by one
 * mutex. Folder creation ignores errors, so a folder that cannot be made shows up only when a
 * caller tries to use it.
 */
#include "chemins.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace commun {
namespace {

std::mutex verrou;
std::filesystem::path programmeForce;
std::filesystem::path utilisateurForce;

std::filesystem::path variableOu(const char* variable, const std::filesystem::path& defaut) {
  const char* v = std::getenv(variable);
  // A variable set to an empty text counts as unset, so the default applies.
  if (v && *v) return v;
  return defaut;
}

std::filesystem::path maison() {
  const char* h = std::getenv("HOME");
  return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

std::filesystem::path creer(const std::filesystem::path& d) {
  std::error_code ec;
  std::filesystem::create_directories(d, ec);
  return d;
}

}  // namespace

std::filesystem::path dossierProgramme() {
  std::lock_guard<std::mutex> l(verrou);
  if (!programmeForce.empty()) return programmeForce;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the working directory stands in for the executable's folder.
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

void definirDossierProgramme(const std::filesystem::path& dossier) {
  std::lock_guard<std::mutex> l(verrou);
  programmeForce = dossier;
}

std::filesystem::path dossierUtilisateur(std::string_view programme) {
  {
    // This lock must end with its block: dossierProgramme() takes the same non-recursive mutex and
    // would deadlock otherwise.
    std::lock_guard<std::mutex> l(verrou);
    if (!utilisateurForce.empty()) return creer(utilisateurForce);
  }
  const auto prog = dossierProgramme();
  if (::access(prog.c_str(), W_OK) == 0) return prog;
  return creer(variableOu("XDG_DATA_HOME", maison() / ".local" / "share") / "qrtz" / std::string(programme));
}

void definirDossierUtilisateur(const std::filesystem::path& dossier) {
  std::lock_guard<std::mutex> l(verrou);
  utilisateurForce = dossier;
}

std::filesystem::path dossierConfiguration(std::string_view programme) {
  return creer(variableOu("XDG_CONFIG_HOME", maison() / ".config") / "qrtz" / std::string(programme));
}

bool nomFichierSur(std::string_view nom) {
  if (nom.empty() || nom == "." || nom == "..") return false;
  // The cast keeps bytes of 0x80 and above, as in UTF-8 names, from comparing as negative and
  // being refused where char is signed.
  for (char c : nom)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace commun
