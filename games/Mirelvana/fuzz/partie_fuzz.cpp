// Creole saved games (".mrv", 103 tiles): a refused file, Korventil's games among them, leaves the
// game in memory exactly as it was; an accepted one is written back in the current format, and that
// file reads back to the same bytes.
#include <string>

#include "core/aleatoire.h"
#include "engine/partie/partie.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace korventil;

namespace {

// A game that is not a fresh one, so that a partial load would show.
void preparer(TPartie& partie) {
  partie.NumPartie = 17;
  partie.Tour = 3;
  partie.TypeTirage = 1;
  partie.DureeTour = 3;
  partie.Plateau[7][7] = 103;
  partie.Chevalet[1] = 12;
  partie.ScoreJoue[1] = 24;
  partie.MotPropose[1] = "L\xC2G";
  partie.NomPartie = "Essai";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  commun::AleatoireDefaut alea(1);
  TPartie partie(Edition::creole(), alea);
  preparer(partie);
  EtatFenetres fenetres;
  fenetres.colonne = 4;
  const std::string avant = partie.versOctets(fenetres);

  EtatFenetres lues = fenetres;
  const commun::Resultat lu = partie.depuisOctets(octets, lues);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(lues.colonne == 4, "un refus laisse l'état des fenêtres");
    verifier(partie.versOctets(fenetres) == avant, "un refus laisse la partie telle quelle");
    return 0;
  }
  const std::string ecrit = partie.versOctets(lues);
  TPartie relue(Edition::creole(), alea);
  EtatFenetres f;
  verifier(relue.depuisOctets(ecrit, f).ok(), "la partie réécrite se relit");
  verifier(relue.versOctets(f) == ecrit, "la partie relue se réécrit avec les mêmes octets");
  (void)relue.texte();
  return 0;
}
