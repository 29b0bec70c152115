#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/ecriture_atomique.h"

using namespace commun;
namespace fs = std::filesystem;

namespace {

fs::path dossierTemporaire(const char* nom) {
  fs::path d = fs::temp_directory_path() / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

size_t nombreDeFichiers(const fs::path& d) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(d), fs::directory_iterator()));
}

}  // namespace

TEST(EcritureAtomique, RemplaceEtRelit) {
  const auto d = dossierTemporaire("atomique_simple");
  const auto f = d / "partie.bin";
  ASSERT_TRUE(ecrireFichierAtomique(f, "ancien"));
  ASSERT_TRUE(ecrireFichierAtomique(f, std::string("nou\0veau", 8)));
  EXPECT_EQ(*lireFichier(f), std::string("nou\0veau", 8));
  EXPECT_EQ(nombreDeFichiers(d), 1u);
}

TEST(EcritureAtomique, EchecDEcritureGardeLAncienFichier) {
  const auto d = dossierTemporaire("atomique_echec");
  const auto f = d / "records.qrb";
  ASSERT_TRUE(ecrireFichierAtomique(f, "ancien"));
  // A file-size limit makes the write fail even for root, who ignores folder permissions.
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{100, 100};
    setrlimit(RLIMIT_FSIZE, &lim);
    std::string erreur;
    const bool ok = ecrireFichierAtomique(f, std::string(100000, 'x'), &erreur);
    _exit(!ok && !erreur.empty() ? 0 : 1);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "l'échec doit être signalé";
  EXPECT_EQ(*lireFichier(f), "ancien");
  EXPECT_EQ(nombreDeFichiers(d), 1u) << "le fichier temporaire doit disparaître";
}

TEST(EcritureAtomique, DossierEnLectureSeule) {
  if (geteuid() == 0) GTEST_SKIP() << "root écrit partout";
  const auto d = dossierTemporaire("atomique_lecture_seule");
  const auto f = d / "a.ini";
  ASSERT_TRUE(ecrireFichierAtomique(f, "ancien"));
  fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
  std::string erreur;
  EXPECT_FALSE(ecrireFichierAtomique(f, "nouveau", &erreur));
  EXPECT_FALSE(erreur.empty());
  fs::permissions(d, fs::perms::owner_all);
  EXPECT_EQ(*lireFichier(f), "ancien");
}

TEST(EcritureAtomique, ProcessusTueLaisseLAncienOuLeNouveau) {
  const auto d = dossierTemporaire("atomique_tue");
  const auto f = d / "partie.kvt";
  const std::string ancien(200000, 'a'), nouveau(300000, 'n');
  ASSERT_TRUE(ecrireFichierAtomique(f, ancien));
  for (int essai = 0; essai < 20; ++essai) {
    const pid_t pid = fork();
    if (pid == 0) {
      for (;;) {
        ecrireFichierAtomique(f, nouveau);
        ecrireFichierAtomique(f, ancien);
      }
    }
    usleep(static_cast<useconds_t>(1000 + essai * 700));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const auto contenu = lireFichier(f);
    ASSERT_TRUE(contenu);
    EXPECT_TRUE(*contenu == ancien || *contenu == nouveau) << "taille " << contenu->size();
  }
}

TEST(EcritureAtomique, LectureRefuseManquantEtTropGros) {
  const auto d = dossierTemporaire("atomique_lecture");
  std::string erreur;
  EXPECT_FALSE(lireFichier(d / "absent", 100, &erreur));
  EXPECT_NE(erreur.find("introuvable"), std::string::npos);
  ASSERT_TRUE(ecrireFichierAtomique(d / "gros", std::string(200, 'x')));
  EXPECT_FALSE(lireFichier(d / "gros", 100, &erreur));
}
