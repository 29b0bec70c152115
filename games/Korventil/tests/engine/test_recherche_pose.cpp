// The best-placement search on fixture word lists: which placements, their keys, order and counts.
#include <gtest/gtest.h>

#include "test/dossier_temporaire.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "core/texte.h"
#include "dico_essai.h"
#include "engine/rapports/rapports.h"
#include "engine/records/records.h"
#include "recherche_essai.h"

using namespace korventil;
using korventil::essai_recherche::Position;

namespace {

std::vector<std::string> cles(const TListeSolutions& liste) {
  std::vector<std::string> r;
  for (const auto& e : liste) r.emplace_back(e.texte);
  return r;
}

}  // namespace

TEST(RecherchePose, PremierTourDeuxMotsListesAlaMain) {
  Position p({"AS", "SA"});
  p.chevalet("ASBCDFG");
  p.rechercher();
  EXPECT_EQ(p.nb(), 8);
  EXPECT_EQ(p.partie.ScoreTop[1], 4);
  EXPECT_EQ(p.partie.TopTour, 4);
  const std::vector<std::string> attendu = {"9995-2- 2; 8G;AS", "9995-2- 2; 8G;SA", "9995-2- 2; 8H;AS",
                                            "9995-2- 2; 8H;SA", "9995-2- 2; H7;AS", "9995-2- 2; H7;SA",
                                            "9995-2- 2; H8;AS", "9995-2- 2; H8;SA"};
  EXPECT_EQ(cles(p.liste), attendu);
  // Every solution is a top: all eight are retained, by word, direction and square.
  ASSERT_EQ(p.retenues.nombre(), 8);
  EXPECT_EQ(p.retenues.texte(0), "AS : Horizontalement en H7");
  EXPECT_GE(p.retenues.indiceDe("SA : Verticalement en 8H"), 0);
  const TSolution& s = p.liste.Solution(0);
  EXPECT_EQ(s.Mot, "AS");
  EXPECT_EQ(s.Colonne, 7);
  EXPECT_EQ(s.Ligne, 6);
  EXPECT_EQ(s.Direction, DIRECTION_VERTICALE);
  EXPECT_EQ(s.PremierChoisi, 1);
  EXPECT_EQ(s.DernierChoisi, 2);
  EXPECT_EQ(p.partie.codeJeton(s.Selection[1]), 2);  // A
  EXPECT_EQ(p.partie.codeJeton(s.Selection[2]), 'S' - 'A' + 2);
  EXPECT_EQ(s.Selection[3], 0);
  // Statistics of the turn.
  EXPECT_EQ(p.partie.Rang[1], 9);  // no proposal: every solution ranks above it
  EXPECT_EQ(p.partie.SolutionsDemiTop[1], 8);
  EXPECT_EQ(p.partie.CumulSolutions[1], 8);
  EXPECT_EQ(p.partie.CumulTop[1], 4);
  EXPECT_EQ(p.partie.SolutionsB50[1], 0);
  EXPECT_EQ(p.partie.RangMoyen[1], 9);
  EXPECT_EQ(p.partie.SolutionsMax, 8);
  EXPECT_DOUBLE_EQ(p.partie.CumulDifficulte[1], 4.0);
  EXPECT_EQ(p.partie.LettresJokers[1], 1);
}

// Every field a listed placement carries, to compare two lists.
void comparerListes(const TListeSolutions& obtenue, const TListeSolutions& attendue) {
  ASSERT_EQ(obtenue.nombre(), attendue.nombre());
  for (int i = 0; i < obtenue.nombre(); ++i) {
    SCOPED_TRACE(std::string(attendue.texte(i)));
    EXPECT_EQ(obtenue.texte(i), attendue.texte(i));
    const TSolution& a = obtenue.Solution(i);
    const TSolution& b = attendue.Solution(i);
    EXPECT_EQ(a.Mot, b.Mot);
    EXPECT_EQ(std::tie(a.Colonne, a.Ligne, a.Direction, a.PremierChoisi, a.DernierChoisi),
              std::tie(b.Colonne, b.Ligne, b.Direction, b.PremierChoisi, b.DernierChoisi));
    EXPECT_EQ(a.Selection, b.Selection);
    EXPECT_EQ(a.LettresJokersSolution, b.LettresJokersSolution);
  }
}

// The lists of a search are filled again in place by the next one: nothing of the earlier placements (a
// joker's letter, a longer word) shows through, and what a caller still holds of them (a copy of the
// list, a shared solution) is left as it was.
TEST(RecherchePose, UneRechercheNeLaissePasDeTraceDansLaSuivante) {
  const std::vector<std::string> mots{"AS", "SA", "CAS", "SAC", "ACES", "CASE"};
  Position p(mots), q(mots);
  for (Position* position : {&p, &q}) position->chevalet("ACES?");
  p.rechercher(1, 100);
  ASSERT_GT(p.liste.nombre(), 0);
  for (Position* position : {&p, &q}) {
    position->chevalet("SAC");
    position->rechercher(1, 100);
  }
  comparerListes(p.liste, q.liste);
  comparerListes(p.retenues, q.retenues);

  const TListeSolutions copie = p.liste;
  const std::shared_ptr<const TSolution> gardee = p.retenues.partagee(0);
  const TSolution avant = *gardee;
  p.chevalet("CASE?");
  p.rechercher(1, 100);
  comparerListes(copie, q.liste);
  EXPECT_EQ(gardee->Mot, avant.Mot);
  EXPECT_EQ(gardee->Selection, avant.Selection);
  EXPECT_EQ(gardee->LettresJokersSolution, avant.LettresJokersSolution);
}

// A list filled in one block past what was announced still holds every text and solution, whole and in
// place, and a text added on its own afterwards finds its sorted place among them.
TEST(ListeSolutions, RemplissageEnBlocAuDelaDeLAnnonce) {
  TListeSolutions liste;
  for (int tour = 0; tour < 2; ++tour) {
    liste.commencerTriee(1, 3);
    const std::vector<std::string> textes{"AB : 1", "CD : 22", "EF : 333", "GH : 4444"};
    for (const std::string& texte : textes) liste.ajouterTriee(texte).Mot = texte.substr(0, 2);
    liste.terminerTriee();
    ASSERT_EQ(liste.nombre(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(liste.texte(i), textes[static_cast<size_t>(i)]);
      EXPECT_EQ(liste.Solution(i).Mot, textes[static_cast<size_t>(i)].substr(0, 2));
    }
  }
  EXPECT_TRUE(liste.ajouter("cc", std::make_shared<TSolution>()));
  EXPECT_FALSE(liste.ajouter("CC", std::make_shared<TSolution>()));
  EXPECT_EQ(liste.indiceDe("CC"), 1);
  EXPECT_EQ(liste.texte(2), "CD : 22");
}

// A turn whose top is 0, with no solution or with only words of jokers: the retained score is 0 whatever
// the last turn's, and the running difficulty carries over the turn.
TEST(RecherchePose, UnTopNulLaisseLesCompteursAZero) {
  struct Cas {
    const char* tirage;
    uint8_t typeQualite;
    int pourcentage;
    int nombre;
  };
  for (const Cas& c : {Cas{"ABCDEFG", 0, 100, 0}, Cas{"ABCDEFG", 1, 50, 0}, Cas{"ABCDEFG", 2, 90, 0},
                       Cas{"?", 0, 100, 4}, Cas{"?", 2, 90, 4}}) {
    SCOPED_TRACE(std::string(c.tirage) + " qualité " + std::to_string(c.typeQualite));
    Position p({"ZZ"});
    p.partie.Tour = 2;
    p.poser(7, 7, '?');  // a joker standing for Z: worth nothing
    p.partie.LettresJokers[1] = 'Z' - 'A' + 2;
    p.chevalet(c.tirage);
    p.partie.TopTour = 55;
    p.partie.CumulDifficulte[1] = 3.5;
    p.rechercher(c.typeQualite, c.pourcentage);
    EXPECT_EQ(p.nb(), c.nombre);
    EXPECT_EQ(p.liste.nombre(), c.nombre);
    EXPECT_EQ(p.partie.ScoreTop[2], 0);
    EXPECT_EQ(p.partie.TopTour, 0);
    if (c.nombre == 0) {
      EXPECT_EQ(p.partie.Rang[2], 1);
      EXPECT_TRUE(p.retenues.vide());
    }
    // Joker words at half the top (0) are every solution: a share of 0 out of 10 adds nothing.
    EXPECT_DOUBLE_EQ(p.partie.CumulDifficulte[2], 3.5);
  }
}

TEST(RecherchePose, LeRangCompteLesSolutionsQuiBattentLaProposition) {
  Position p({"AS", "SAC"});
  p.chevalet("ASCDFGH");
  p.partie.ScorePropose[1] = 4;
  p.rechercher();
  // SAC scores more than 4 wherever it lies; AS scores 4 and does not beat the proposal.
  int plus = 0;
  for (const auto& e : p.liste) plus += scoreDeCle(e.texte) > 4;
  EXPECT_EQ(p.partie.Rang[1], 1 + plus);
  EXPECT_GT(plus, 0);
}

// A joker standing for a letter the rack also holds: the placement with the real tile comes once from
// the combination without the joker and once from each combination with it; all are counted, the
// sorted list keeps one.
TEST(RecherchePose, JokerEtVraieLettreComptesDeuxFois) {
  Position p({"AS"});
  p.chevalet("AS?");
  p.rechercher();
  // Four slots of two tiles through the centre: AS three times, As and aS once each; As and aS have
  // equal keys but for the case, so the first found (As) is listed.
  EXPECT_EQ(p.nb(), 20);
  EXPECT_EQ(p.liste.nombre(), 8);
  EXPECT_EQ(p.liste.texte(0), "9995-2- 2; 8G;AS");
  const int i = p.liste.indiceDe("9997-2- 1; 8G;aS");
  ASSERT_GE(i, 0);
  EXPECT_EQ(p.liste.texte(i), "9997-2- 1; 8G;As");
  const TSolution& joker = p.liste.Solution(i);
  EXPECT_TRUE(p.partie.estJoker(joker.Selection[2]));
  EXPECT_EQ(joker.LettresJokersSolution[1], 'S' - 'A' + 2);
  EXPECT_EQ(p.partie.LettresJokers[1], 1);
}

// A word needing E twice, from a real E and a joker: both assignments, joker first and joker second.
TEST(RecherchePose, DeuxAffectationsDuJokerDansLeMot) {
  Position p({"EE"});
  p.chevalet("E?");
  p.rechercher();
  EXPECT_GE(p.liste.indiceDe("9997-2- 1; H7;Ee"), 0);
  EXPECT_GE(p.liste.indiceDe("9997-2- 1; H7;eE"), 0);
  // Per slot: two assignments of {E, joker as E}, and joker plus joker is impossible with one joker.
  EXPECT_EQ(p.nb(), 8);
}

// One tile touching tiles both ways is found in each direction; the horizontal one is kept unless
// the vertical word is longer, or as long and smaller.
TEST(RecherchePose, UnJetonDansLesDeuxSens) {
  Position p({"AS", "ES"});
  p.partie.Tour = 2;
  p.poser(6, 7, 'A');  // left of the square H8
  p.poser(7, 6, 'E');  // above it
  p.chevalet("S");
  p.rechercher();
  int ici = 0;
  for (const auto& e : p.liste)
    if (e.Solution->Colonne == 7 && e.Solution->Ligne == 7) {
      ++ici;
      EXPECT_EQ(e.Solution->Direction, DIRECTION_HORIZONTALE);
      EXPECT_EQ(e.Solution->Mot, "AS");
    }
  EXPECT_EQ(ici, 1);
  EXPECT_EQ(p.nb(), p.liste.nombre());
}

TEST(RecherchePose, UnJetonLeVerticalGagne) {
  Position p({"AS", "ES"});
  p.partie.Tour = 2;
  p.poser(6, 7, 'E');  // ES across
  p.poser(7, 6, 'A');  // AS down
  p.chevalet("S");
  p.rechercher();
  int ici = 0;
  for (const auto& e : p.liste)
    if (e.Solution->Colonne == 7 && e.Solution->Ligne == 7) {
      ++ici;
      EXPECT_EQ(e.Solution->Direction, DIRECTION_VERTICALE);
    }
  // The horizontal one was a top: it leaves the retained list, the count and the sorted list alike,
  // so no share of the list exceeds the count.
  EXPECT_EQ(ici, 1);
  EXPECT_EQ(p.nb(), p.liste.nombre());
  EXPECT_LE(p.partie.SolutionsDemiTop[2], p.nb());
  EXPECT_LT(p.retenues.indiceDe("ES : Horizontalement en H8"), 0);
  EXPECT_GE(p.retenues.indiceDe("AS : Verticalement en 8H"), 0);
}

// The progress steps through the 225 squares and is ended once, after them; a game with no turn to
// search ends it as well, so a window showing it can close.
TEST(RecherchePose, LaProgressionSeTermineSurChaqueChemin) {
  for (const int tour : {1, 0}) {
    SCOPED_TRACE(tour);
    Position p({"AS"});
    p.partie.Tour = static_cast<uint8_t>(tour);
    p.chevalet("AS");
    essai::ProgressionEnregistree progression;
    ContexteRecherche contexte(p.horloge);
    contexte.progression = &progression;
    p.recherche.RechercherSolutions(p.partie, p.liste, p.retenues, contexte);
    EXPECT_EQ(progression.fins, 1);
    EXPECT_FALSE(progression.avanceApresFin);
    if (tour == 1) {
      ASSERT_EQ(progression.etapes.size(), 1u);
      EXPECT_EQ(progression.etapes[0].texte, "Recherche des solutions en cours. Veuillez patienter SVP...");
      EXPECT_EQ(progression.etapes[0].maximum, 225);
      EXPECT_EQ(progression.etapes[0].positions.size(), 225u);
    }
  }
}

TEST(RecherchePose, SeptJetonsAuPremierTourComptentPourUn) {
  Position p({"ABCDEFG"});
  p.chevalet("GFEDCBA");
  p.rechercher();
  EXPECT_EQ(p.nb(), 14);
  EXPECT_EQ(p.partie.SolutionsB50[1], 1);
  EXPECT_EQ(jetonsDeCle(p.liste.texte(0)), 7);
}

TEST(RecherchePose, PartieAncienneSansDemiTopNiBonus) {
  Position p({"AS"});
  p.partie.NumeroFormat = 320;
  p.chevalet("ASBCDFG");
  p.rechercher();
  EXPECT_EQ(p.partie.SolutionsDemiTop[1], 0);
  EXPECT_EQ(p.partie.SolutionsB50[1], 0);
  EXPECT_EQ(p.nb(), 4);
}

TEST(RecherchePose, TirageDeRangVideQuandAucuneSolution) {
  Position p({"ZZ"});
  p.chevalet("AB");
  p.rechercher(1, 50);
  EXPECT_TRUE(p.retenues.vide());
}

// ---- Counting cases read from the search journal.

namespace {

struct Trace {
  std::vector<std::string> lignes;
  explicit Trace(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::string l;
    while (std::getline(f, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lignes.push_back(commun::cp1252VersUtf8(l));
    }
  }
  // Lines under the first slot line `emplacement` of the square `case_`, up to the next slot or square.
  std::vector<std::string> sous(const std::string& case_, const std::string& emplacement) const {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < lignes.size() && lignes[i] != case_ + ": Libre") ++i;
    while (i < lignes.size() && lignes[i].rfind(emplacement, 0) != 0) ++i;
    for (++i; i < lignes.size(); ++i) {
      const std::string& l = lignes[i];
      if (l.rfind("  H", 0) == 0 || l.rfind("  V", 0) == 0 || (l.size() > 1 && l[0] != ' ')) break;
      r.push_back(l);
    }
    return r;
  }
};

bool estCombinaison(const std::string& l) { return l.size() > 4 && l.rfind("    ", 0) == 0 && l[4] != ' '; }

}  // namespace

TEST(RecherchePose, MultisetsDistinctsDuTirage) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "korventil_multisets.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  Position p({"ZZ"});
  p.journal = &journal;
  p.chevalet("AAEEIRS");
  p.rechercher();
  journal.arreter();
  const Trace trace(chemin);
  EXPECT_EQ(trace.lignes.at(0), std::string(80, '-'));
  EXPECT_EQ(trace.lignes.at(1), "AAEEIRS=>AAEEIRS");
  EXPECT_EQ(trace.lignes.at(2), "A1: Libre");
  int parTaille[8] = {};
  for (const auto& l : trace.sous("H7", "  Horizontalement: Pose possible (2~7 jetons)"))
    if (estCombinaison(l)) ++parTaille[std::count(l.begin(), l.end(), ',')];
  // Multisets of A A E E I R S: 12 pairs, 18 triples... each chosen once.
  EXPECT_EQ(parTaille[2], 12);
  EXPECT_EQ(parTaille[3], 18);
  EXPECT_EQ(parTaille[6], 5);
  EXPECT_EQ(parTaille[7], 1);
  const auto sousH7 = trace.sous("H7", "  Horizontalement");
  EXPECT_NE(std::find(sousH7.begin(), sousH7.end(), "    1,3,"), sousH7.end());  // {A,E}
  EXPECT_EQ(std::find(sousH7.begin(), sousH7.end(), "    1,4,"), sousH7.end());  // {A,E} again
}

TEST(RecherchePose, DeuxJokersDeveloppent676Lettres) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "korventil_jokers.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  Position p({"ES"});
  p.journal = &journal;
  p.chevalet("??BCDFG");
  p.rechercher();
  journal.arreter();
  const Trace trace(chemin);
  const auto lignes = trace.sous("H8", "  Horizontalement");
  auto it = std::find(lignes.begin(), lignes.end(), "    *1,*2,");
  ASSERT_NE(it, lignes.end());
  int developpements = 0;
  bool es = false, se = false;
  for (++it; it != lignes.end() && !estCombinaison(*it); ++it) {
    if (it->rfind("      ", 0) == 0 && it->size() > 6 && (*it)[6] != ' ') ++developpements;
    es |= *it == "      ES=>ES";
    se |= *it == "      SE=>ES";
  }
  EXPECT_EQ(developpements, 676);
  EXPECT_TRUE(es);
  EXPECT_TRUE(se);
  // ES from two jokers, either joker standing for either letter: counted four times per slot.
  EXPECT_GE(p.liste.indiceDe("9999-2- 0; H8;es"), 0);
}

TEST(RecherchePose, TraceDuJournal) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "korventil_trace.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  Position p({"AS", "SA", "ES"});
  p.partie.Tour = 2;
  p.poser(7, 7, 'E');  // H8
  p.poser(8, 6, 'E');  // G9, above H9
  p.journal = &journal;
  p.chevalet("SA");
  p.rechercher();
  journal.arreter();
  const Trace trace(chemin);
  const auto& l = trace.lignes;
  auto contient = [&](const std::string& ligne) { return std::find(l.begin(), l.end(), ligne) != l.end(); };
  EXPECT_EQ(l.at(1), "SA     =>AS");
  EXPECT_TRUE(contient("H8: Occupée"));
  EXPECT_TRUE(contient("H9: Libre"));
  // The square after E along the row: extending ES (and ES down from G9).
  const auto h9 = trace.sous("H9", "  Horizontalement: Pose possible (1~2 jetons)");
  const std::vector<std::string> attendu = {
      "    1,",        "      A>E=>AE",  "    2,",
      "      S>E=>ES", "        ES: OK", "          ES => POSE VALIDE rapportant 4 points !",
      "    1,2,",      "      AS>E=>AES"};
  EXPECT_EQ(h9, attendu);
  // The same tile on H9 forms ES down too: as long and not smaller, the row's solution stays.
  EXPECT_TRUE(
      contient("          ES => POSE VALIDE mais solution horizontale déjà prise en compte (on prend "
               "finalement L'AUTRE solution)."));
  // Cross words refused.
  EXPECT_TRUE(contient("          AS => Autres mots formés non valables."));
}

TEST(RecherchePose, RecordsDuTour) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "korventil_records_recherche.ini";
  commun::HorlogeFixe horloge;
  TRecords records(chemin, horloge);
  Position p({"AS", "SA"});
  p.chevalet("ASBCDFG");
  p.partie.ScorePropose[1] = 4;
  ContexteRecherche contexte(horloge);
  contexte.records = &records;
  p.recherche.RechercherSolutions(p.partie, p.liste, p.retenues, contexte);
  EXPECT_EQ(records.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1).Val, 800);
  EXPECT_EQ(records.record(GroupeGen, PorteeTour, SensMin, MesureNbSol, 1).Val, 800);
  // Every solution reaches half the top: rating 0, which never sets a minimum rating.
  EXPECT_EQ(records.record(GroupeGen, PorteeTour, SensMin, MesureNivDiff, 1).Val, 2147483647);
  EXPECT_EQ(records.record(GroupeGen, PorteeTour, SensMax, MesureNivDiff, 1).Val, 2147483647 - 2147483647);
  // Rank 1 of 8: the ratio of solutions to rank.
  EXPECT_EQ(records.record(GroupePrp, PorteeTour, SensMax, MesureNbSolSurRg, 1).Val, 800);
  EXPECT_EQ(records.record(GroupePrp, PorteeTour, SensMax, MesureNbSolSurRg, 1).Lib, "1er sur 8");
  // No time measured by a fixed clock: no time record.
  EXPECT_TRUE(records.record(GroupeGen, PorteeTour, SensMin, MesureTpsCalcSol, 1).EstVide());

  // A typed-in draw and the demonstration set no record, but still every statistic.
  TRecords autres(chemin.string() + ".2", horloge);
  contexte.records = &autres;
  p.partie.TirageSaisi[1] = 1;
  p.recherche.RechercherSolutions(p.partie, p.liste, p.retenues, contexte);
  p.partie.TirageSaisi[1] = 0;
  p.partie.Demonstration = 1;
  p.recherche.RechercherSolutions(p.partie, p.liste, p.retenues, contexte);
  EXPECT_TRUE(autres.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1).EstVide());
  EXPECT_EQ(p.partie.CumulSolutions[1], 8);
}

TEST(RecherchePose, BornesDesEmplacements) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "korventil_bornes.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  Position premier({"ZZ"});
  premier.journal = &journal;
  premier.chevalet("ABCDEFG");
  premier.rechercher();
  Position p({"ZZ"});
  p.partie.Tour = 2;
  p.poser(7, 7, 'E');    // H8
  p.poser(14, 10, 'E');  // K15
  p.journal = &journal;
  p.chevalet("ABCDFGH");
  p.rechercher();
  journal.arreter();
  const Trace trace(chemin);
  auto emplacements = [&](const std::string& case_) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < trace.lignes.size() && trace.lignes[i] != case_ + ": Libre") ++i;
    for (++i; i < trace.lignes.size() && trace.lignes[i].rfind("  ", 0) == 0; ++i)
      if (trace.lignes[i][2] != ' ') r.push_back(trace.lignes[i]);
    return r;
  };
  using V = std::vector<std::string>;
  // Turn 1: words cover the centre square; from column 4 five tiles at least.
  EXPECT_EQ(emplacements("H4"), V{"  Horizontalement: Pose possible (5~7 jetons)"});
  EXPECT_EQ(emplacements("H7"), (V{"  Horizontalement: Pose possible (2~7 jetons)"}));
  EXPECT_EQ(emplacements("H8"), (V{"  Horizontalement: Pose possible (2~7 jetons)",
                                   "  Verticalement: Pose possible (2~7 jetons)"}));
  EXPECT_EQ(emplacements("H1"), V{});
  EXPECT_EQ(emplacements("G7"), V{});
  // Later turns: extending a word, reaching a tile, touching one across, and the board's edge.
  const auto apres = [&](const std::string& c) {
    // The second search's lines follow the first one's.
    std::vector<std::string> r;
    size_t i = 0, vus = 0;
    for (; i < trace.lignes.size(); ++i)
      if (trace.lignes[i] == c + ": Libre" && ++vus == 2) break;
    for (++i; i < trace.lignes.size() && trace.lignes[i].rfind("  ", 0) == 0; ++i)
      if (trace.lignes[i][2] != ' ') r.push_back(trace.lignes[i]);
    return r;
  };
  EXPECT_EQ(apres("H9"), (V{"  Horizontalement: Pose possible (1~7 jetons)",
                            "  Verticalement: Pose possible (1~7 jetons)"}));
  EXPECT_EQ(apres("H6"), (V{"  Horizontalement: Pose possible (2~7 jetons)"}));
  EXPECT_EQ(apres("G8"), (V{"  Horizontalement: Pose possible (1~7 jetons)",
                            "  Verticalement: Pose possible (1~7 jetons)"}));
  EXPECT_EQ(apres("I15"), (V{"  Verticalement: Pose possible (2~6 jetons)"}));
  EXPECT_EQ(apres("H13"), V{});
}
