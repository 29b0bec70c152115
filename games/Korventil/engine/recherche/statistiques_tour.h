// What the search does once every placement is recorded: the choice of the retained solutions by
// quality, the turn's statistics, its difficulty rating and the per-turn records.
#pragma once

#include <string_view>

#include "engine/edition.h"
#include "engine/partie/qualite.h"
#include "engine/recherche/listesolutions.h"

namespace korventil {

class TPartie;
class TRecords;

// `secondes` is the time the search took. `records` may be null (no record checked).
void terminerRecherche(TPartie& partie, const TListeSolutions& liste, TListeSolutions& retenues,
                       const TQualitePose& qualite, TRecords* records, double secondes);

// Retained choice for quality types 1 and 2 (type 0 is made during the scan).
void choisirParQualite(TPartie& partie, const TListeSolutions& liste, TListeSolutions& retenues,
                       const TQualitePose& qualite);

// Adds the entry `i` of the sorted list to the retained list under "word : direction en position", the
// word in the edition's readable form.
void AjouterSolutionRetenue(const TListeSolutions& liste, int i, TListeSolutions& retenues,
                            const Edition& edition);

}  // namespace korventil
