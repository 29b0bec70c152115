// End of a search: quality choice, turn statistics, rating and records.
#include "engine/recherche/statistiques_tour.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/format.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"
#include "engine/records/records.h"

namespace korventil {

// Closes a turn's search by picking the retained solutions, filling the turn's slots in the game's
// arrays and offering the results to the records. terminerRecherche makes the choice first, then
// fills times, scores, half-top and bonus counts, then runs the record checks that read those
// counts, and updates the mean rank last. Running totals are built from index t - 1, so turns have
// to be closed in order. Scores come from the list's keys, and the counting relies on the best
// scores standing first.
void AjouterSolutionRetenue(const TListeSolutions& liste, int i, TListeSolutions& retenues,
                            const Edition& edition) {
  const TSolution& s = liste.Solution(i);
  // The whole word part of the key, read as the player reads it.
  retenues.ajouter(texteRetenu(edition.lisible(motDeCle(liste.texte(i))), s.Direction, s.Colonne, s.Ligne),
                   liste.partagee(i));
}

void choisirParQualite(TPartie& partie, const TListeSolutions& liste, TListeSolutions& retenues,
                       const TQualitePose& qualite) {
  const int t = partie.Tour;
  const int pourcentage = qualite.PourcentageQualite();
  if (qualite.TypeQualite() == QualiteRapport) {
    const int seuil =
        static_cast<int>(commun::arrondiPair(pourcentage * static_cast<double>(partie.ScoreTop[t]) / 100.0));
    // Holds the smallest excess over the threshold so far, and equal scores are kept together.
    // With a top of 80 and 75 percent the threshold is 60: scores 80, 66, 62, 62 and 58 leave the
    // two 62s, and TopTour becomes 62.
    int64_t meilleur = INT32_MAX;
    for (int i = 0; i < liste.nombre(); ++i) {
      const int score = scoreDeCle(liste.texte(i));
      if (score < seuil || score - seuil > meilleur) continue;
      if (score - seuil < meilleur) {
        meilleur = score - seuil;
        partie.TopTour = score;
        retenues.vider();
      }
      AjouterSolutionRetenue(liste, i, retenues, partie.edition());
    }
  } else if (qualite.TypeQualite() == QualiteRang) {
    if (liste.vide()) return;
    // 250 solutions at 80 percent give index 50. At 0 percent the product equals the list's size,
    // so the minimum brings it back to the last entry.
    const int i = std::min(liste.nombre() * (100 - pourcentage) / 100, liste.nombre() - 1);
    partie.TopTour = scoreDeCle(liste.texte(i));
    AjouterSolutionRetenue(liste, i, retenues, partie.edition());
  }
}

namespace {

int32_t borne32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Reads the counts terminerRecherche has just stored for the turn, so it has to run after them.
// Most values are passed in hundredths, the scale TexteValeur divides by.
void verifierRecords(TPartie& partie, TRecords& records) {
  const int t = partie.Tour;
  const PartieRecord jeu{partie.TypeTirage, partie.NomPartie, partie.NumPartie};
  const int32_t nb = partie.NbSolutions[t];
  const Difficulte note = EvaluerDifficulte(nb, partie.SolutionsDemiTop[t]);
  const std::string texteNote = texteRecordDifficulte(note.texte);
  records.Verifier(jeu, GroupeGen, PorteeTour, SensMax, MesureNivDiff, t, note.valeur, texteNote);
  records.Verifier(jeu, GroupeGen, PorteeTour, SensMin, MesureNivDiff, t, note.valeur, texteNote);
  records.Verifier(jeu, GroupeGen, PorteeTour, SensMax, MesureNbSol, t, borne32(int64_t{nb} * 100), "");
  // A turn without solutions would set a minimum of 0 that no later count could beat.
  if (nb > 0)
    records.Verifier(jeu, GroupeGen, PorteeTour, SensMin, MesureNbSol, t, borne32(int64_t{nb} * 100), "");
  records.Verifier(jeu, GroupeGen, PorteeTour, SensMax, MesureNbSolBonus, t,
                   borne32(int64_t{partie.SolutionsB50[t]} * 100), "");
  const int32_t rang = partie.Rang[t];
  // Excludes a zero divisor and a rank equal to the count. Rank 3 of 250 gives 8333, shown as
  // 83.33, with the text "3ème sur 250".
  if (rang > 0 && rang < nb) {
    const std::string texte = commun::formater("%d%s sur %d", {rang, rang == 1 ? "er" : "ème", nb});
    records.Verifier(jeu, GroupePrp, PorteeTour, SensMax, MesureNbSolSurRg, t,
                     borne32(commun::arrondiPair(nb * 100.0 / rang)), texte);
  }
  const double temps = partie.TempsRecherche[t];
  // Guards the division below; a time of 0 would also become an unbeatable minimum.
  if (temps > 0) {
    const int32_t centiemes = borne32(commun::arrondiPair(temps * 100.0));
    const int32_t parSeconde = borne32(commun::arrondiPair(nb / temps));
    records.Verifier(jeu, GroupeGen, PorteeTour, SensMin, MesureTpsCalcSol, t, centiemes, "");
    records.Verifier(jeu, GroupeGen, PorteeTour, SensMax, MesureTpsCalcSol, t, centiemes, "");
    records.Verifier(jeu, GroupeGen, PorteeTour, SensMin, MesureNbSolParSec, t, parSeconde, "");
    records.Verifier(jeu, GroupeGen, PorteeTour, SensMax, MesureNbSolParSec, t, parSeconde, "");
  }
}

}  // namespace

void terminerRecherche(TPartie& partie, const TListeSolutions& liste, TListeSolutions& retenues,
                       const TQualitePose& qualite, TRecords* records, double secondes) {
  const int t = partie.Tour;
  const int avant = t - 1;  // index 0 holds zeros: turn 1 has no previous totals
  choisirParQualite(partie, liste, retenues, qualite);

  partie.TempsRecherche[t] = secondes;
  // Each total is the previous turn's total plus this turn's value, so closing the same turn again
  // replaces its share instead of adding it twice.
  partie.CumulRecherche[t] = partie.CumulRecherche[avant] + secondes;
  partie.CumulPropose[t] = partie.CumulPropose[avant] + partie.ScorePropose[t];
  partie.CumulTop[t] = partie.CumulTop[avant] + partie.ScoreTop[t];
  partie.CumulSolutions[t] = partie.CumulSolutions[avant] + partie.NbSolutions[t];

  partie.SolutionsDemiTop[t] = 0;
  if (partie.NumeroFormat >= 336) {
    // Half the top score rounded up: 75 gives 38. The loop stops at the first lower score, which
    // is correct only with scores in descending order.
    const int moitie = (partie.ScoreTop[t] + 1) / 2;
    for (int i = 0; i < liste.nombre() && scoreDeCle(liste.texte(i)) >= moitie; ++i)
      ++partie.SolutionsDemiTop[t];
  }
  // A turn without solution adds nothing, and the running total carries over it.
  partie.CumulDifficulte[t] = partie.CumulDifficulte[avant];
  // Avoids dividing by zero. 12 half-top solutions out of 240 with a top of 80 add 4.0; the 1.0
  // factor keeps the division in floating point.
  if (partie.NbSolutions[t] != 0)
    partie.CumulDifficulte[t] +=
        partie.SolutionsDemiTop[t] * 1.0 * partie.ScoreTop[t] / partie.NbSolutions[t];

  partie.SolutionsB50[t] = 0;
  if (partie.NumeroFormat >= 336) {
    int septJetons = 0;
    for (const auto& e : liste)
      if (e.texte.size() > 5 && e.texte[5] == '7') ++septJetons;
    // On turn 1 a seven-tile word fits seven starting squares in each of two directions, hence 14
    // placements per word: 28 entries count as 2.
    partie.SolutionsB50[t] = t == 1 ? septJetons / 14 : septJetons;
  }
  partie.CumulB50[t] = partie.CumulB50[avant] + partie.SolutionsB50[t];

  // Must follow the two counts above, which the checks read. Demonstration games and turns flagged
  // in TirageSaisi set no record.
  if (records && !partie.Demonstration && !partie.TirageSaisi[t]) verifierRecords(partie, *records);

  if (t == 1) {
    partie.RangMoyen[t] = partie.Rang[t];
  } else if (partie.NbSolutions[t] > 0 && partie.CumulSolutions[avant] > 0) {
    // Both ranks are rescaled to the new solution total before averaging, in 64 bits because the
    // products can exceed 32. Mean rank 5 of 100, then rank 10 of 50, gives (7 + 30) / 2 = 18 out
    // of 150.
    const int64_t cumul = partie.CumulSolutions[t];
    const int64_t moyen = (int64_t{t - 1} * partie.RangMoyen[avant] * cumul / partie.CumulSolutions[avant] +
                           int64_t{partie.Rang[t]} * cumul / partie.NbSolutions[t]) /
                          t;
    partie.RangMoyen[t] = borne32(moyen);
  } else {
    // Without solutions this turn or before it, the formula would divide by zero, so the mean
    // carries over.
    partie.RangMoyen[t] = partie.RangMoyen[avant];
  }
  partie.SolutionsMax = std::max(partie.SolutionsMax, partie.NbSolutions[t]);
}

}  // namespace korventil
