// The check of the one-line position text shared by the editions: a refused line gives its reason in
// UTF-8 and leaves the game exactly as it was; a played game reads every line as a new one does
// (fuzz/lecture_fuzz.h); an accepted one writes a text that reads back to the same position
// and the same text, and the game it set up saves a file that reads back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/aleatoire.h"
#include "engine/partie/partie.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_fuzz.h"

namespace korventil::fuzz {

// What the text form carries: the board, the rack, the jokers' letters, the turn and its draw.
inline bool memePosition(const TPartie& a, const TPartie& b) {
  return a.Plateau == b.Plateau && a.Chevalet == b.Chevalet && a.LettresJokers == b.LettresJokers &&
         a.Tour == b.Tour && a.TexteTirage[a.Tour] == b.TexteTirage[b.Tour];
}

// One input fed to the text reader of `edition`; `dejaLue` is a valid position of that edition, loaded
// first so that a partial load would show.
inline int essayerTexte(const Edition& edition, std::string_view dejaLue, const uint8_t* data, size_t size) {
  using commun::fuzz::verifier;
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  verifierCommeNeuve(edition, false, [&](Jeu& jeu) { return jeu.partie.chargerTexte(ligne); });
  commun::AleatoireDefaut alea(1);
  TPartie partie(edition, alea);
  verifier(partie.chargerTexte(dejaLue).ok(), "la position de départ se lit");
  const EtatFenetres fenetres;
  const std::string avant = partie.versOctets(fenetres);

  const commun::Resultat lu = partie.chargerTexte(ligne);
  if (!lu) {
    verifier(lu.erreur().rfind("Position illisible", 0) == 0, "un refus donne sa raison");
    verifier(texteUtf8(lu.erreur()), "un refus se lit en UTF-8");
    verifier(partie.versOctets(fenetres) == avant, "un refus laisse la partie telle quelle");
    return 0;
  }
  const std::string ecrit = partie.texte();
  TPartie relue(edition, alea);
  verifier(relue.chargerTexte(ecrit).ok(), "le texte écrit se relit");
  verifier(memePosition(partie, relue), "le texte écrit se relit en la même position");
  verifier(relue.texte() == ecrit, "le texte relu se réécrit à l'identique");

  const std::string octets = partie.versOctets(fenetres);
  TPartie chargee(edition, alea);
  EtatFenetres lues;
  verifier(chargee.depuisOctets(octets, lues).ok(), "la partie posée par le texte s'enregistre lisible");
  verifier(chargee.texte() == ecrit, "la partie enregistrée garde sa position");
  return 0;
}

}  // namespace korventil::fuzz
