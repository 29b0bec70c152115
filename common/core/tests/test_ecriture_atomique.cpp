/*
 * Checks that replacing a file leaves either the complete old content or the complete new one,
 * whether the write succeeds, fails or is killed midway. Each test works in its own temporary
 * folder, writes a first version, disturbs the next write and reads the file back. Counting the
 * folder's entries shows whether a temporary file was left behind. The kill test relies on POSIX
 * processes and signals.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/ecriture_atomique.h"
#include "test/dossier_temporaire.h"

using namespace commun;
namespace fs = std::filesystem;

namespace {

// Counts direct entries only, folders included, so a result of 1 means nothing lies beside the
// target.
size_t nombreDeFichiers(const fs::path& d) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(d), fs::directory_iterator()));
}

}  // namespace

TEST(EcritureAtomique, RemplaceEtRelit) {
  const test::DossierTemporaire dossier("atomique_simple");
  const fs::path& d = dossier.chemin();
  const auto f = d / "partie.bin";
  ASSERT_TRUE(ecrireFichierAtomique(f, "ancien"));
  // The explicit length 8 is needed because the content holds a zero byte; a plain literal would
  // end after "nou".
  ASSERT_TRUE(ecrireFichierAtomique(f, std::string("nou\0veau", 8)));
  EXPECT_EQ(*lireFichier(f), std::string("nou\0veau", 8));
  EXPECT_EQ(nombreDeFichiers(d), 1u);
}

TEST(EcritureAtomique, EchecDEcritureGardeLAncienFichier) {
  const test::DossierTemporaire dossier("atomique_echec");
  const fs::path& d = dossier.chemin();
  const auto f = d / "records.qrb";
  ASSERT_TRUE(ecrireFichierAtomique(f, "ancien"));
  // The new content is 100000 bytes against a limit of 100, so the write must fail partway. The
  // lambda reports whether the failure came back with a message.
  const bool signale = test::executerSousLimiteDeTaille(100, [&] {
    const Resultat r = ecrireFichierAtomique(f, std::string(100000, 'x'));
    return !r && !r.erreur().empty();
  });
  EXPECT_TRUE(signale) << "l'échec doit être signalé";
  EXPECT_EQ(*lireFichier(f), "ancien");
  EXPECT_EQ(nombreDeFichiers(d), 1u) << "le fichier temporaire doit disparaître";
}

TEST(EcritureAtomique, DossierALaPlaceDuFichierEstUnEchecSignale) {
  const test::DossierTemporaire dossier("atomique_dossier");
  const fs::path f = dossier / "a.ini";
  // A folder already holds the target name, so the new file cannot take its place; the folder must
  // survive and the message must name the path.
  fs::create_directory(f);
  const Resultat r = ecrireFichierAtomique(f, "nouveau");
  EXPECT_FALSE(r);
  EXPECT_NE(r.erreur().find("a.ini"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(f));
  EXPECT_EQ(nombreDeFichiers(dossier.chemin()), 1u) << "le fichier temporaire doit disparaître";
}

TEST(EcritureAtomique, ProcessusTueLaisseLAncienOuLeNouveau) {
  const test::DossierTemporaire dossier("atomique_tue");
  const fs::path& d = dossier.chemin();
  const auto f = d / "partie.kvt";
  // Different letters and different lengths make a mixed or shortened file unequal to both
  // strings.
  const std::string ancien(200000, 'a'), nouveau(300000, 'n');
  ASSERT_TRUE(ecrireFichierAtomique(f, ancien));
  for (int essai = 0; essai < 20; ++essai) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The child never leaves this loop, so it cannot go on into the test runner's code; only the
      // signal ends it.
      for (;;) {
        (void)ecrireFichierAtomique(f, nouveau);
        (void)ecrireFichierAtomique(f, ancien);
      }
    }
    // The delay grows from 1000 to 14300 microseconds over the 20 tries, so the kill lands at
    // different moments of a write.
    usleep(static_cast<useconds_t>(1000 + essai * 700));
    kill(pid, SIGKILL);
    // Waiting makes sure the child is gone before the file is read, and leaves no zombie process.
    // Files are not counted here, since a process ended by SIGKILL gets no chance to remove its
    // temporary file.
    waitpid(pid, nullptr, 0);
    const auto contenu = lireFichier(f);
    ASSERT_TRUE(contenu);
    EXPECT_TRUE(*contenu == ancien || *contenu == nouveau) << "taille " << contenu->size();
  }
}

TEST(EcritureAtomique, LectureRefuseManquantEtTropGros) {
  const test::DossierTemporaire dossier("atomique_lecture");
  const fs::path& d = dossier.chemin();
  const auto absent = lireFichier(d / "absent", 100);
  EXPECT_FALSE(absent);
  EXPECT_NE(absent.erreur().find("introuvable"), std::string::npos);
  // The file has 200 bytes and the reader allows 100: it must refuse and not return a shortened
  // content.
  ASSERT_TRUE(ecrireFichierAtomique(d / "gros", std::string(200, 'x')));
  EXPECT_FALSE(lireFichier(d / "gros", 100));
}
