// Temporary folders and file helpers shared by the tests of every game.
#include "test/dossier_temporaire.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace commun::test {

DossierTemporaire::DossierTemporaire(std::string_view prefixe) {
  std::string modele = (fs::temp_directory_path() / (std::string(prefixe) + "-XXXXXX")).string();
  // mkdtemp replaces the final XXXXXX inside the buffer and creates the folder, so modele must be
  // writable and holds the real name afterwards.
  if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp : " + modele);
  chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  // A test may have left a folder read-only: give the rights back before removing.
  std::error_code ec;
  // A folder is visited before the iterator descends into it, so its rights are back by the time
  // its content is listed. Errors go to ec because an exception leaving a destructor would end the
  // program.
  for (auto it = fs::recursive_directory_iterator(chemin_, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(chemin_, ec);
}

fs::path DossierTemporaire::ecrire(const fs::path& nom, std::string_view octets) const {
  const fs::path chemin = chemin_ / nom;
  fs::create_directories(chemin.parent_path());
  // The unnamed stream closes at the end of this statement, so the content is flushed before the
  // path is returned.
  std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
  return chemin;
}

bool executerSousLimiteDeTaille(size_t octets, bool (*action)(void*), void* contexte) {
  const pid_t pid = fork();
  if (pid == 0) {
    // By default this signal kills the process; ignored, it lets the oversized write fail with an
    // error that the action can handle.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{octets, octets};
    setrlimit(RLIMIT_FSIZE, &limite);
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or be flushed twice.
    _exit(action(contexte) ? 0 : 1);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

}  // namespace commun::test
