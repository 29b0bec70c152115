// The saved-game check shared by the editions: a refused file says why in UTF-8 and leaves the game in
// memory exactly as it was; an accepted one is written back in the current format, and that file reads
// back to the same bytes. Either way a played game reads it as a new one does (fuzz/lecture_fuzz.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/aleatoire.h"
#include "engine/partie/partie.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_fuzz.h"

namespace korventil::fuzz {

// A game that is not a fresh one, so that a partial load would show.
inline void preparer(TPartie& partie, uint8_t jetonPlateau, const char* mot) {
  partie.NumPartie = 17;
  partie.Tour = 3;
  partie.TypeTirage = 1;
  partie.DureeTour = 3;
  partie.Plateau[7][7] = jetonPlateau;
  partie.Chevalet[1] = 12;
  partie.ScoreJoue[1] = 24;
  partie.MotPropose[1] = mot;
  partie.NomPartie = "Essai";
}

// One input fed to the saved-game reader of `edition`; `jetonPlateau` and `mot` fill the game already in
// memory with a tile and a word of that edition.
inline int essayerPartie(const Edition& edition, uint8_t jetonPlateau, const char* mot, const uint8_t* data,
                         size_t size) {
  using commun::fuzz::verifier;
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  verifierCommeNeuve(edition, true, [&](Jeu& jeu) { return jeu.partie.depuisOctets(octets, jeu.fenetres); });
  commun::AleatoireDefaut alea(1);
  TPartie partie(edition, alea);
  preparer(partie, jetonPlateau, mot);
  EtatFenetres fenetres;
  fenetres.colonne = 4;
  const std::string avant = partie.versOctets(fenetres);

  EtatFenetres lues = fenetres;
  const commun::Resultat lu = partie.depuisOctets(octets, lues);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(texteUtf8(lu.erreur()), "un refus se lit en UTF-8");
    verifier(lues.colonne == 4, "un refus laisse l'état des fenêtres");
    verifier(partie.versOctets(fenetres) == avant, "un refus laisse la partie telle quelle");
    return 0;
  }
  const std::string ecrit = partie.versOctets(lues);
  TPartie relue(edition, alea);
  EtatFenetres f;
  verifier(relue.depuisOctets(ecrit, f).ok(), "la partie réécrite se relit");
  verifier(relue.versOctets(f) == ecrit, "la partie relue se réécrit avec les mêmes octets");
  (void)relue.texte();
  return 0;
}

}  // namespace korventil::fuzz
