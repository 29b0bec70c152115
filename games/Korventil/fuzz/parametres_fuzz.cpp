// Korventil's sections of the settings file: [Sac], [Paramètres] (placement quality), [Compteur] and
// [Records]. Whatever the file holds, what is read is within its ranges, and what is written back reads
// back the same.
#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/partie/partie.h"
#include "engine/partie/qualite.h"
#include "engine/records/records.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace korventil;
namespace fs = std::filesystem;

namespace {

// The path is worked out once and kept for the whole run, so each input overwrites the same file.
// The process id keeps runs going at the same time apart, and an unset or empty TMPDIR falls back
// to /tmp.
const fs::path& fichierIni() {
  static const fs::path f = [] {
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp && *tmp ? tmp : "/tmp") /
           ("korventil_fuzz_parametres." + std::to_string(getpid()) + ".ini");
  }();
  return f;
}

// The answer of the first LireSac is not checked: whether it accepts the section or not, the bag
// must hold each tile from 1 to n once. The second read, from what EcrireSac wrote, must succeed
// and give the same order.
void sac(const commun::FichierIni& ini) {
  commun::AleatoireDefaut alea(1);
  TPartie partie(Edition::francaise(), alea);
  const bool permutation = partie.LireSac(ini);
  const int n = partie.edition().nombreJetons;
  std::array<bool, MAX_JETONS + 1> vu{};
  for (int i = 1; i <= n; ++i) {
    const int jeton = partie.Sac[static_cast<size_t>(i)];
    // The range is tested before `vu` is indexed, so a tile out of bounds fails the check instead
    // of reading past the array. With n values in 1..n and no duplicate, none can be missing.
    verifier(jeton >= 1 && jeton <= n && !vu[static_cast<size_t>(jeton)], "le sac lu est une permutation");
    vu[static_cast<size_t>(jeton)] = true;
  }
  commun::FichierIni ecrit;
  verifier(partie.EcrireSac(ecrit), "le sac s'écrit en mémoire");
  TPartie relue(Edition::francaise(), alea);
  verifier(relue.LireSac(ecrit) && relue.Sac == partie.Sac, "le sac écrit se relit");
  (void)permutation;
}

void qualite(const commun::FichierIni& ini) {
  TQualitePose q;
  q.LireOptions(ini);
  verifier(q.TypeQualite() <= 2, "le type de qualité est connu");
  // The lower bound is asked of the object just read, not fixed here as the upper one is.
  verifier(q.PourcentageQualite() >= q.minimum() && q.PourcentageQualite() <= 100,
           "le pourcentage est borné");
  commun::FichierIni ecrit;
  q.EcrireOptions(ecrit);
  TQualitePose relue;
  relue.LireOptions(ecrit);
  verifier(relue.TypeQualite() == q.TypeQualite() && relue.PourcentageQualite() == q.PourcentageQualite(),
           "la qualité écrite se relit");
}

void compteur(const commun::FichierIni& ini) {
  // NumeroPartie moves the counter on in the file it is given, so it works on a copy and the
  // caller's settings stay as read.
  commun::FichierIni copie = ini;
  const int32_t numero = TPartie::NumeroPartie(copie, true);
  const int32_t suivant = copie.lireEntier("Compteur", "ProchainNumero", 0);
  // A number of 41 must leave 42 behind. INT32_MAX is tested first, as adding one would overflow,
  // and goes back to 1.
  verifier(suivant == (numero == INT32_MAX ? 1 : numero + 1), "le compteur avance d'un");
}

void records(std::string_view octets) {
  {
    // The inner block closes the stream, so the bytes are on disk before TRecords opens the path.
    std::ofstream sortie(fichierIni(), std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
  commun::HorlogeFixe horloge;
  horloge.date = {2024, 5, 17, 10, 30, 0, 0};
  TRecords lus(fichierIni(), horloge);
  // A record beaten is written at once; a fresh load sees it, and the others as they were.
  const PartieRecord partie{1, "Essai", 5};
  // A copy, not a reference, so it still holds the old value after Verifier.
  const TRecord avant = lus.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1);
  // INT32_MAX beats every value but itself, and a tie does not count as a win.
  const bool bat = lus.Verifier(partie, GroupeGen, PorteeTour, SensMax, MesureNbSol, 3, INT32_MAX, "x");
  verifier(bat == (avant.Val != INT32_MAX), "un record plus petit est battu");
  TRecords relus(fichierIni(), horloge);
  for (uint8_t g = 0; g < 3; ++g)
    for (uint8_t p = 0; p < 2; ++p)
      for (uint8_t s = 0; s < 2; ++s)
        for (uint8_t m = 0; m < NOMBRE_MESURES; ++m)
          for (uint8_t t = 1; t <= 2; ++t) {
            const TRecord& a = lus.record(g, p, s, m, t);
            const TRecord& b = relus.record(g, p, s, m, t);
            if (!a.existe()) continue;
            // The turn is compared for PorteeTour records only.
            verifier(a.Val == b.Val && a.Num == b.Num && a.Nom == b.Nom && a.Lib == b.Lib &&
                         a.DtHr == b.DtHr && (p != PorteeTour || a.Tour == b.Tour),
                     "les records se relisent après l'écriture de l'un d'eux");
          }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  commun::FichierIni ini;
  ini.depuisOctets(octets);
  sac(ini);
  qualite(ini);
  compteur(ini);
  records(octets);
  return 0;
}
