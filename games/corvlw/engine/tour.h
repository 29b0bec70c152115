// The turn engine: door actions, the beasts' four-phase moves, doors in motion, triggers, the
// cursor's effect and the end of a level.
#pragma once

#include "core/aleatoire.h"
#include "engine/niveau.h"

namespace corvlw {

// Why a level ended.
enum class FinNiveau { AucuneFin, EffetEpuise, TempsEcoule, BetesImmobilisees };

// The reason as the score window's status line shows it.
const char* texteFin(FinNiveau fin);

// A uniform integer in 0..n-1; 0 when n is 0.
int aleatoire(commun::Aleatoire& alea, int n);

bool porte_isolee(const niveau& n, int x, int y);
void basculer_porte(niveau& n, int x, int y);
void declencher(niveau& n, int x, int y);
void actionner_porte_dir(niveau& n, int d);
void actionner_portes(niveau& n);
void deplacer_betes(niveau& n, commun::Aleatoire& alea);
void deplacer_portes(niveau& n);
// The reason the level ends now, or AucuneFin.
FinNiveau fin_niveau(const niveau& n);
// One turn. The end sequence (score, records, next level) belongs to the caller, which acts on the
// returned reason after the turn: the level is never replaced while its turn runs.
FinNiveau jouer_tour(niveau& n, commun::Aleatoire& alea);

// The player's commands between turns. A door command waits for the next turn; asking twice
// changes nothing. A cursor move is immediate and fires a trigger it lands on; false when refused.
void demanderPorte(niveau& n, int d);
bool deplacerCurseur(niveau& n, int d);

}  // namespace corvlw
