/*
 * Replaces a file by building the new content beside it and renaming it into place, and reads
 * whole files under a size limit. A write goes through creation, mode, content, fsync, close and
 * rename, in that order, so the target name changes only once the data has been flushed. Failures
 * come back as a Resultat with a message, and write failures add the text for errno.
 */
#include "ecriture_atomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace commun {
namespace {

std::string systeme() { return std::strerror(errno); }

}  // namespace

Resultat ecrireFichierAtomique(const std::filesystem::path& cible, std::string_view contenu) {
  // A bare file name has no parent, so "." is used. The temporary must share the target's folder
  // because rename() does not cross file systems.
  const std::filesystem::path dossier =
      cible.has_parent_path() ? cible.parent_path() : std::filesystem::path(".");
  std::random_device alea;
  std::filesystem::path temporaire;
  int fd = -1;
  for (int essai = 0; essai < 16 && fd < 0; ++essai) {
    temporaire = dossier / ("." + cible.filename().string() + ".tmp" + std::to_string(alea() % 1000000));
    // O_EXCL refuses a name already in use. Only that case is retried with another number, at most
    // 16 times; any other error ends the loop.
    fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    return Resultat::Echec("Impossible d'écrire dans le dossier " + dossier.string() + " : " + systeme());
  }
  // Keep the mode of the file we replace.
  struct stat st {};
  if (::stat(cible.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);

  const char* p = contenu.data();
  size_t reste = contenu.size();
  bool ok = true;
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, reste);
    if (n < 0) {
      // A signal may interrupt write() before any byte is written, so the same block is tried
      // again.
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // write() may accept only part of the data; the loop goes on from the first byte not taken.
    p += n;
    reste -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  // Saved before close(), which may change errno.
  const std::string cause = ok ? std::string() : systeme();
  if (::close(fd) != 0 && ok) ok = false;
  if (!ok || ::rename(temporaire.c_str(), cible.c_str()) != 0) {
    // An empty cause means that close() or rename() failed, so errno is read here, before unlink()
    // can overwrite it.
    const std::string c = cause.empty() ? systeme() : cause;
    ::unlink(temporaire.c_str());
    return Resultat::Echec("Impossible d'enregistrer le fichier " + cible.string() + " : " + c);
  }
  // Make the rename itself durable.
  const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place, so a failure here does not turn the save into
  // an error.
  if (fdDossier >= 0) {
    ::fsync(fdDossier);
    ::close(fdDossier);
  }
  return Resultat::Succes();
}

ResultatDe<std::string> lireFichier(const std::filesystem::path& chemin, size_t tailleMax) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) {
    return Resultat::Echec("Le fichier " + chemin.string() + " est introuvable.");
  }
  std::ifstream f(chemin, std::ios::binary);
  if (!f) {
    return Resultat::Echec("Impossible de lire le fichier " + chemin.string() + ".");
  }
  std::string contenu;
  char tampon[65536];
  // The last short block makes read() fail yet still counts: 70000 bytes arrive as 65536, then
  // 4464 through gcount().
  while (f.read(tampon, sizeof tampon) || f.gcount() > 0) {
    contenu.append(tampon, static_cast<size_t>(f.gcount()));
    // Checked per block, so a file that is too large is dropped after at most one buffer beyond
    // the limit.
    if (contenu.size() > tailleMax) {
      return Resultat::Echec("Le fichier " + chemin.string() + " est trop volumineux.");
    }
  }
  if (f.bad()) {
    return Resultat::Echec("Erreur de lecture du fichier " + chemin.string() + ".");
  }
  return contenu;
}

}  // namespace commun
