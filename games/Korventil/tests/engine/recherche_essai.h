// A game on a fixture word list for the search tests: tiles by letter, words on the board, a rack.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/dico/dico.h"
#include "engine/partie/partie.h"
#include "engine/rapports/journal.h"
#include "engine/recherche/recherche_pose.h"

namespace korventil::essai_recherche {

// A game of `edition` over `liste` with its search, run with the quality settings given.
struct Banc {
  Banc(TDico liste, const Edition& edition)
      : dico(std::move(liste)), partie(edition, alea, &dico), recherche(dico) {
    partie.TypeTirage = 1;
  }
  void rechercher(uint8_t typeQualite = 0, int pourcentage = 100) {
    ContexteRecherche contexte(horloge);
    contexte.qualite.DefinirTypeQualite(typeQualite);
    contexte.qualite.DefinirPourcentageQualite(pourcentage);
    contexte.journal = journal;
    recherche.RechercherSolutions(partie, liste, retenues, contexte);
  }
  int nb() const { return partie.NbSolutions[partie.Tour]; }

  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  TDico dico;
  TPartie partie;
  TRecherchePose recherche;
  TListeSolutions liste, retenues;
  TJournal* journal = nullptr;
};

struct Position : Banc {
  explicit Position(const std::vector<std::string>& mots)
      : Banc(TDico::depuisMots(mots), Edition::francaise()) {
    partie.Tour = 1;
  }

  // The first free tile of `lettre` ('?' a joker).
  uint8_t jeton(char lettre) {
    for (int t = 1; t <= partie.edition().nombreJetons; ++t) {
      const bool joker = partie.estJoker(t);
      if (lettre == '?' ? !joker : (joker || partie.codeJeton(t) != lettre - 'A' + 2)) continue;
      if (pris[static_cast<size_t>(t)]) continue;
      pris[static_cast<size_t>(t)] = true;
      return static_cast<uint8_t>(t);
    }
    return 0;
  }
  void poser(int colonne, int ligne, char lettre) {
    partie.Plateau[static_cast<size_t>(colonne)][static_cast<size_t>(ligne)] = jeton(lettre);
  }
  // The rack, one letter per slot ('?' a joker); its draw text as the draw writes it.
  void chevalet(std::string_view lettres) {
    partie.Chevalet = {};
    std::string texte(7, ' ');
    for (size_t k = 0; k < lettres.size() && k < 7; ++k) {
      partie.Chevalet[k + 1] = jeton(lettres[k]);
      texte[k] = lettres[k] == '?' ? ' ' : lettres[k];
    }
    partie.TexteTirage[partie.Tour] = texte;
  }

  std::array<bool, MAX_JETONS + 1> pris{};
};

}  // namespace korventil::essai_recherche
