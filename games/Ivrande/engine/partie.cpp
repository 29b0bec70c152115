// The turn flow of a game of camps: typing, placement, found words shown one by one, passes,
// the end of a round and of the game, and the thinking clocks.
#include "engine/partie.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "engine/fichier_brd.h"

namespace ivrande {

namespace {

constexpr commun::StyleTexte GRAS{0, true, false, false};

commun::StyleTexte styleCamp(int camp, bool gras = false) { return {couleurTexte(camp), gras, false, false}; }

}  // namespace

// The dictionary and the clock are kept by reference and must outlive the game. Camps are numbered
// from 1, so slot 0 of joueurs_ is left out here. There is no board until nouvelle_partie or
// remplacer supplies one.
Partie::Partie(const dictionnaire& dico, const commun::Horloge& horloge) : dico_(dico), horloge_(horloge) {
  for (int i = 1; i <= NB_CAMPS_MAX; ++i) {
    joueurs_[static_cast<size_t>(i)].camp = static_cast<uint8_t>(i);
    joueurs_[static_cast<size_t>(i)].reinitialiser();
  }
}

void Partie::nouvelle_partie(int cote, int option_camps, int max_lettres) {
  journal_.vider();
  plateau_ = std::make_unique<plateau>(cote, option_camps, max_lettres);
  // The board has to be replaced first, because nombreDeCamps reads the option from it.
  for (int i = 1; i <= nombreDeCamps(); ++i) camp(i).reinitialiser();
  version_ = VERSION;
  lettres_.clear();
  horlogeEnMarche_ = false;
  // With no camp playing yet, closing the "turn" leads straight to camp_suivant, which opens the
  // game with camp 1 and starts its clock.
  fin_de_tour();
}

bool Partie::taper(char lettre) {
  if (!enCours() || motsEnAffichage()) return false;
  if (lettre >= 'a' && lettre <= 'z') lettre = static_cast<char>(lettre - 'a' + 'A');
  if (lettre < 'A' || lettre > 'Z') return false;
  if (static_cast<int>(lettres_.size()) >= plateau_->max_lettres) return false;
  // Taking the letter from the hand comes last because it is the one test that changes something;
  // a refusal above leaves the hand and lettres_ in step.
  if (!campCourant().prendre_lettre(lettre)) return false;
  lettres_ += lettre;
  return true;
}

bool Partie::effacerLettre() {
  if (!enCours() || motsEnAffichage() || lettres_.empty()) return false;
  campCourant().rendre_lettre(lettres_.back());
  lettres_.pop_back();
  return true;
}

// Works in offsets from the start cell along `direction`, before anything is laid. On success
// `derniere` is the offset of the last new letter, and debut..fin is the unbroken stretch of
// letters that will surround it. On failure debut and fin are not written.
commun::Resultat Partie::verifier_placement(const std::string& lettres, int ligne, int colonne, int direction,
                                            int& derniere, int& debut, int& fin) const {
  derniere = 0;
  const plateau& p = *plateau_;
  if (lettres.empty())
    return commun::Resultat::Echec("Vous devez spécifier les lettres à placer sur le plateau de jeu.");
  if (direction < 1 || direction > 6 || !p.case_valide(ligne, colonne))
    return commun::Resultat::Echec(
        "Il n'est pas possible de placer toutes les lettres sur le plateau depuis la case et dans la "
        "direction "
        "choisies.");
  if (p.tour == 0 && p.cellule(ligne, colonne).camp != p.camp_courant)
    return commun::Resultat::Echec("La case départ doit être la case de votre couleur lors du premier tour.");
  int o = 0;
  for (size_t i = 0; i < lettres.size(); ++i, ++o) {
    // Occupied cells are stepped over without using up a letter. With three letters and offset 1
    // already taken, they go to offsets 0, 2 and 3, and derniere ends at 3.
    while (true) {
      const auto [r, c] = pas(ligne, colonne, direction, o);
      if (!p.case_valide(r, c))
        return commun::Resultat::Echec(
            "Il n'est pas possible de placer toutes les lettres sur le plateau depuis la case et dans la "
            "direction "
            "choisies.");
      if (p.cellule(r, c).lettre == 0) break;
      ++o;
    }
    derniere = o;
  }
  fin = derniere;
  for (;;) {
    const auto [r, c] = pas(ligne, colonne, direction, fin + 1);
    if (!p.case_valide(r, c) || p.cellule(r, c).lettre == 0) break;
    ++fin;
  }
  // Offsets before the start are negative: two letters standing just behind the start cell give
  // debut = -2.
  debut = 0;
  for (;;) {
    const auto [r, c] = pas(ligne, colonne, direction, debut - 1);
    if (!p.case_valide(r, c) || p.cellule(r, c).lettre == 0) break;
    --debut;
  }
  return {};
}

// Repeats the walk of verifier_placement without its bounds checks, so it must run only on a
// placement that method has accepted for the same board; otherwise it could step off the grid.
void Partie::poser_lettres(const std::string& lettres, int ligne, int colonne, int direction) {
  plateau& p = *plateau_;
  int o = 0;
  for (char l : lettres) {
    for (;;) {
      const auto [r, c] = pas(ligne, colonne, direction, o);
      if (p.cellule(r, c).lettre == 0) break;
      ++o;
    }
    const auto [r, c] = pas(ligne, colonne, direction, o);
    hexagone& h = p.cellule(r, c);
    h.camp = p.camp_courant;
    h.lettre = l;
    // A new letter starts at 0, and appliquer_mot then adds 1 for each found word of its camp that
    // uses it.
    h.nombre = 0;
    h.tour = p.tour;
    --p.cases_libres;
    ++o;
  }
}

// Words of one line through offsets debut..fin, each ending past `portee`: for each start the
// longest stretch that reads as a word, forwards first.
bool Partie::tenteLigne(int ligne, int colonne, int direction, int debut, int fin, int& portee, bool* ancre) {
  const plateau& p = *plateau_;
  bool trouve = false;
  char w[dictionnaire::LONGUEUR_MAX];
  // Starts stop at offset 0 and ends lie past `portee`, so a word has to cover the offsets from 0
  // to portee + 1. Each word found raises portee: after one over -2..1, a start at -1 must reach
  // offset 2 or more, which keeps words lying inside an earlier one from scoring.
  for (int j = debut; j <= 0; ++j) {
    // The upper bound keeps n within the buffer w, and the lower one asks for at least two
    // letters.
    for (int e = std::min(j + dictionnaire::LONGUEUR_MAX - 1, fin); e >= std::max(j + 1, portee + 1); --e) {
      const int n = e - j + 1;
      bool note = false;
      // The buffer is refilled for each length, since a failed try leaves it reversed.
      for (int o = j; o <= e; ++o) {
        const auto [r, c] = pas(ligne, colonne, direction, o);
        w[o - j] = p.cellule(r, c).lettre;
        note = note || p.lettre_anterieure_du_camp(r, c);
      }
      bool avant = dico_.mot_existe(w, n);
      if (!avant) {
        std::reverse(w, w + n);
        if (!dico_.mot_existe(w, n)) continue;
      }
      // One word with an older letter of the camp is enough for the whole line. Crossing lines
      // pass null because they need no such letter.
      if (ancre) *ancre = *ancre || note;
      portee = std::max(portee, e);
      proprietes_mot m;
      m.mot.assign(w, static_cast<size_t>(n));
      // A word read backwards starts at its far end and runs the opposite way. One over offsets
      // 0..2 is recorded from offset 2, so that later walks from (ligne, colonne) meet the letters
      // in reading order.
      const auto [r, c] = pas(ligne, colonne, direction, avant ? j : e);
      m.ligne = r;
      m.colonne = c;
      m.direction = static_cast<uint8_t>(avant ? direction : OPPOSEE[static_cast<size_t>(direction)]);
      m.effet.camp = p.camp_courant;
      campCourant().mots.push_back(std::move(m));
      trouve = true;
      break;
    }
  }
  return trouve;
}

// Needs the letters already laid by poser_lettres. It fills the mots list of the current camp,
// main line first, then crossing lines; on failure the list is empty, and taking the letters back
// is left to the caller.
commun::Resultat Partie::chercher_mots(int ligne, int colonne, int direction, int derniere, int debut,
                                       int fin) {
  const plateau& p = *plateau_;
  campCourant().mots.clear();
  // Makes the main word end at derniere or beyond, so it includes every letter just laid.
  int portee = derniere - 1;
  // In the first round no camp has older letters to build on, so the condition counts as met.
  bool ancre = p.tour == 0;
  if (!tenteLigne(ligne, colonne, direction, debut, fin, portee, &ancre)) {
    campCourant().mots.clear();
    return commun::Resultat::Echec("Les lettres placées ne permettent pas de former un mot valide.");
  }
  if (!ancre) {
    campCourant().mots.clear();
    return commun::Resultat::Echec(
        "Au moins une lettre déjà placée de votre camp doit participer à la formation du mot principal.");
  }
  for (int m = 0; m <= derniere; ++m) {
    const auto [r0, c0] = pas(ligne, colonne, direction, m);
    // Letters that were already there are skipped: their crossing lines gained nothing from this
    // placement.
    if (!p.placee_ce_tour(r0, c0)) continue;
    for (int a = 1; a <= 3; ++a) {
      // The main line's own axis is skipped in both senses, as it has been searched already and
      // tenteLigne reads a line both ways.
      if (a == direction || a == OPPOSEE[static_cast<size_t>(direction)]) continue;
      int b = 0, f = 0;
      for (;;) {
        const auto [r, c] = pas(r0, c0, a, b - 1);
        // The walk also stops after LONGUEUR_MAX steps, as no word could reach further from this
        // cell.
        if (b <= -dictionnaire::LONGUEUR_MAX || !p.case_valide(r, c) || p.cellule(r, c).lettre == 0) break;
        --b;
      }
      for (;;) {
        const auto [r, c] = pas(r0, c0, a, f + 1);
        if (f >= dictionnaire::LONGUEUR_MAX || !p.case_valide(r, c) || p.cellule(r, c).lettre == 0) break;
        ++f;
      }
      int porteeCroisee = -1;
      // The result is ignored on purpose: a crossing line that spells no word earns nothing but
      // does not refuse the placement.
      tenteLigne(r0, c0, a, b, f, porteeCroisee, nullptr);
    }
  }
  return {};
}

// Scores one cell of one word, so a cell shared by two words is scored twice. Each scoring cell
// gives 1 point, entered alike in the tallies of the word, the turn and the game. A letter with no
// camp scores nothing.
void Partie::appliquer_mot(int numero_mot, int ligne, int colonne) {
  plateau& p = *plateau_;
  joueur& moi = campCourant();
  bilan& b = moi.mots[static_cast<size_t>(numero_mot)].effet;
  hexagone& h = p.cellule(ligne, colonne);
  h.marque = 0;
  const int c = p.camp_courant;
  if (h.camp == 0) return;
  if (h.camp == c) {
    ++h.nombre;
    for (bilan* x : {&b, &moi.bilan_tour, &moi.bilan_partie}) {
      ++x->points;
      ++x->points_ajoutes;
    }
    return;
  }
  // The owner is noted before h.camp is overwritten, since the tallies below are indexed by it.
  const int o = h.camp;
  joueur& autre = camp(o);
  // A rival letter is worn down before it changes hands. With a count of 2, two uses bring it to 0
  // and the third takes it, leaving a count of 1 for the new owner.
  const bool prise = h.nombre == 0;
  if (prise) {
    h.camp = static_cast<uint8_t>(c);
    h.nombre = 1;
  } else {
    --h.nombre;
  }
  for (bilan* x : {&b, &moi.bilan_tour, &moi.bilan_partie}) {
    ++x->points;
    ++x->points_pris[static_cast<size_t>(o)];
    // Index 0 holds the sum over the rivals, which the score tables print.
    ++x->points_pris[0];
    if (prise) {
      ++x->lettres_prises[static_cast<size_t>(o)];
      ++x->lettres_prises[0];
    }
  }
  for (bilan* x : {&autre.bilan_tour, &autre.bilan_partie}) {
    ++x->points_perdus[static_cast<size_t>(c)];
    ++x->points_perdus[0];
    if (prise) {
      ++x->lettres_perdues[static_cast<size_t>(c)];
      ++x->lettres_perdues[0];
    }
  }
}

void Partie::annuler_placement(int ligne, int colonne, int direction, int derniere) {
  plateau& p = *plateau_;
  for (int o = 0; o <= derniere; ++o) {
    const auto [r, c] = pas(ligne, colonne, direction, o);
    // Older letters that the placement stepped over are kept; only cells filled this turn are
    // emptied and given back to cases_libres.
    if (!p.case_valide(r, c) || !p.placee_ce_tour(r, c) || p.cellule(r, c).lettre == 0) continue;
    p.cellule(r, c).vider();
    ++p.cases_libres;
  }
  // Emptying the start cell removes the camp's mark, without which the next attempt would fail the
  // first-round test in verifier_placement.
  if (p.tour == 0) p.cellule(ligne, colonne).camp = p.camp_courant;
}

commun::Resultat Partie::placer(int ligne, int colonne, int direction) {
  if (!enCours() || motsEnAffichage())
    return commun::Resultat::Echec("Aucun placement n'est possible maintenant.");
  plateau& p = *plateau_;
  if (!p.case_valide(ligne, colonne) || p.cellule(ligne, colonne).lettre != 0)
    return commun::Resultat::Echec("La case départ doit être libre.");
  p.survoler(-1, -1);
  int derniere = 0, debut = 0, fin = 0;
  if (auto v = verifier_placement(lettres_, ligne, colonne, direction, derniere, debut, fin); !v) return v;
  // From here motsEnAffichage is true, which blocks typing, passing and another placement until
  // the words have been shown or the placement is refused.
  p.placement_en_cours = 1;
  poser_lettres(lettres_, ligne, colonne, direction);
  // Written before the word search, so an attempt that forms no word still shows in the log,
  // unlike one refused by verifier_placement.
  journal_.ajouter(
      commun::formater("%s (%d,%d) %dh\n", {lettres_, ligne, colonne, heureDirection(direction)}),
      styleCamp(p.camp_courant));
  auto trouve = chercher_mots(ligne, colonne, direction, derniere, debut, fin);
  if (!trouve) {
    // The offsets are the ones just used for laying. lettres_ is not cleared, so the same letters
    // can be tried elsewhere.
    annuler_placement(ligne, colonne, direction, derniere);
    campCourant().debut_de_tour();
    p.placement_en_cours = 0;
    return trouve;
  }
  // The time is closed off here so that showing the words is not charged to the camp.
  if (horlogeEnMarche_) campCourant().ajouter_temps(maintenantMs(), debut_tour);
  horlogeEnMarche_ = false;
  p.mot_affiche = 0;
  return {};
}

// Runs after appliquer_mot, so each letter takes the colour of the camp that holds it now,
// captures included.
void Partie::ecrireMotTrouve(const proprietes_mot& m) {
  const plateau& p = *plateau_;
  const int dir = m.direction;
  for (size_t k = 0; k < m.mot.size(); ++k) {
    const auto [r, c] = pas(m.ligne, m.colonne, dir, static_cast<int>(k));
    const hexagone& h = p.cellule(r, c);
    journal_.ajouter(std::string(1, m.mot[k]), {couleurTexte(h.camp), false, false, p.placee_ce_tour(r, c)});
  }
  // Pads the word to 15 columns: 4 letters get 11 spaces. The min stops the unsigned subtraction
  // from wrapping on longer words.
  journal_.ajouter(commun::formater(
      "%s %2d %2d %2d %2d\n", {std::string(15 - std::min<size_t>(15, m.mot.size()), ' '), m.effet.points,
                               m.effet.points_ajoutes, m.effet.points_pris[0], m.effet.lettres_prises[0]}));
}

// With m words the display takes m + 1 calls. For two words, the first call prints the heading and
// marks word 0, the second scores word 0 and marks word 1, and the third scores word 1, prints the
// total, closes the turn and returns false.
bool Partie::afficherMotSuivant() {
  if (!motsEnAffichage()) return false;
  plateau& p = *plateau_;
  joueur& moi = campCourant();
  const int k = p.mot_affiche;
  const int m = static_cast<int>(moi.mots.size());
  if (k == 0) {
    journal_.ajouter("Mot            Pts pa pp lp", {0, false, false, true});
    journal_.ajouter("\n");
  } else {
    // Must stay a reference: appliquer_mot fills the effect of this same element, and the log line
    // below prints it.
    const proprietes_mot& mot = moi.mots[static_cast<size_t>(k - 1)];
    for (size_t i = 0; i < mot.mot.size(); ++i) {
      const auto [r, c] = pas(mot.ligne, mot.colonne, mot.direction, static_cast<int>(i));
      appliquer_mot(k - 1, r, c);
    }
    ecrireMotTrouve(mot);
  }
  if (k == m) {
    const bilan& b = moi.bilan_tour;
    journal_.ajouter(commun::formater("TOTAL           %2d %2d %2d %2d\n",
                                      {b.points, b.points_ajoutes, b.points_pris[0], b.lettres_prises[0]}),
                     GRAS);
    journal_.ajouterSeparateur();
    p.mot_affiche = 0;
    // Cleared before the turn passes on, or the next camp would find its moves refused.
    p.placement_en_cours = 0;
    fin_de_tour();
    return false;
  }
  // Marked after the previous word was scored, because scoring clears the marks and the two words
  // may share cells.
  const proprietes_mot& suivant = moi.mots[static_cast<size_t>(k)];
  for (size_t i = 0; i < suivant.mot.size(); ++i) {
    const auto [r, c] = pas(suivant.ligne, suivant.colonne, suivant.direction, static_cast<int>(i));
    p.cellule(r, c).marque = 1;
  }
  p.mot_affiche = k + 1;
  return true;
}

commun::Resultat Partie::passer() {
  if (!enCours() || motsEnAffichage()) return commun::Resultat::Echec("Aucune partie n'attend un coup.");
  if (plateau_->tour == 0) return commun::Resultat::Echec("Vous ne pouvez pas passer le premier tour !");
  // Counted before fin_de_tour, which compares the count with the number of camps. camp_suivant
  // zeroes it at each new round, so the game ends this way only if every camp passes in the same
  // round.
  ++plateau_->passes;
  horlogeEnMarche_ = false;
  fin_de_tour();
  return {};
}

bool Partie::peutCapitaliser(int ligne, int colonne) const {
  if (!enCours() || motsEnAffichage() || !plateau_->case_valide(ligne, colonne)) return false;
  return plateau_->case_pleine(ligne, colonne) &&
         plateau_->cellule(ligne, colonne).camp == plateau_->camp_courant;
}

bool Partie::capitaliser(int ligne, int colonne) {
  if (!peutCapitaliser(ligne, colonne)) return false;
  hexagone& h = plateau_->cellule(ligne, colonne);
  // Cashes in the letter's value from the cell's count and puts a copy of the letter in the hand.
  // The cell keeps its letter and camp, and the turn goes on.
  h.nombre -= VALEUR_LETTRE[static_cast<size_t>(h.lettre - 'A')];
  campCourant().rendre_lettre(h.lettre);
  journal_.ajouter(commun::formater("Capitalise %s (%d,%d)\n", {std::string(1, h.lettre), ligne, colonne}),
                   styleCamp(h.camp));
  return true;
}

void Partie::camp_suivant() {
  plateau& p = *plateau_;
  if (p.camp_courant == 0) {
    p.camp_courant = 1;
    p.en_cours = 1;
  } else {
    // Numbers run from 1 to n: with three camps, 2 gives 3 and 3 gives 1. Coming back to 1 is what
    // starts a new round.
    p.camp_courant = static_cast<uint8_t>(p.camp_courant % nombreDeCamps() + 1);
    if (p.camp_courant == 1) {
      ++p.tour;
      p.passes = 0;
    }
  }
  campCourant().debut_de_tour();
  debut_tour = maintenantMs();
  horlogeEnMarche_ = true;
}

// The scores appear when the last camp has played or the game is over, which a full board can
// cause in mid-round. They are printed before camp_suivant, which would already have advanced the
// round number. At the end of the game the method returns without naming a next camp.
void Partie::fin_de_tour() {
  plateau& p = *plateau_;
  lettres_.clear();
  const int n = nombreDeCamps();
  const bool fini = p.cases_libres == 0;
  const bool tousPasse = p.passes == n;
  if (p.camp_courant == n || fini || tousPasse) {
    if (fini || tousPasse) {
      journal_.ajouter("PARTIE TERMINÉE\n", GRAS);
      p.en_cours = 0;
      horlogeEnMarche_ = false;
    }
    afficher_scores_du_tour();
    if (fini || tousPasse) return;
  }
  camp_suivant();
}

std::array<int, 7> Partie::classement() const {
  std::array<int, 7> place{}, cases{};
  const int n = nombreDeCamps();
  for (int i = 1; i <= n; ++i) cases[static_cast<size_t>(i)] = plateau_->casesDuCamp(i);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k) {
      const int pk = camp(k).bilan_partie.points, pi = camp(i).bilan_partie.points;
      // A place is the number of camps strictly ahead, on points and then on cells held. Points
      // 12, 12, 9 give places 0, 0, 2 if the first two hold equally many cells, and 0, 1, 2 if the
      // first holds more.
      if (pk > pi || (pk == pi && cases[static_cast<size_t>(k)] > cases[static_cast<size_t>(i)]))
        ++place[static_cast<size_t>(i)];
    }
  return place;
}

void Partie::afficher_scores_du_tour() {
  const std::string titre = commun::formater("SCORES au TOUR %d", {plateau_->tour});
  journal_.ajouter(titre, GRAS);
  journal_.ajouter("\n");
  journal_.ajouter("Pts j paa laa ppa lpa\n", {0, false, false, true});
  const auto place = classement();
  const int n = nombreDeCamps();
  // Going through the places in turn sorts the table. A place left empty by a tie prints nothing,
  // and tied camps come out in camp order.
  for (int rang = 0; rang <= n; ++rang)
    for (int i = 1; i <= n; ++i) {
      if (place[static_cast<size_t>(i)] != rang) continue;
      const bilan& b = camp(i).bilan_partie;
      const std::string ligne = commun::formater(
          "%3d%3d%3d %3d %3d %3d", {b.points, plateau_->casesDuCamp(i), b.points_pris[0], b.lettres_prises[0],
                                    -b.points_perdus[0], -b.lettres_perdues[0]});
      // The cuts at 3 and 6 follow the %3d widths, to set the cell count apart in its own style;
      // the three pieces together give back the full line.
      journal_.ajouter(ligne.substr(0, 3), styleCamp(i, true));
      journal_.ajouter(ligne.substr(3, 3), GRAS);
      journal_.ajouter(ligne.substr(6), styleCamp(i, true));
      journal_.ajouter("\n", styleCamp(i, true));
    }
  journal_.ajouterSeparateur();
}

double Partie::tempsCamp(int i) const {
  double t = camp(i).temps;
  if (plateau_ && horlogeEnMarche_ && i == plateau_->camp_courant)
    t += static_cast<double>(maintenantMs() - debut_tour) / 86400000.0;
  return t;
}

std::string Partie::texteHorloge(double jours) {
  // The small addition keeps a whole number of seconds, stored as a fraction of a day, from
  // rounding down to the second before. Negative times count as 0.
  const double secondes = std::floor(std::max(0.0, jours) * 86400.0 + 1e-6);
  // Capped before the cast, since converting a double too large for the integer type is undefined.
  const long long s = secondes > 1e12 ? 1000000000000LL : static_cast<long long>(secondes);
  return commun::formater(
      "%2d:%02d", {static_cast<int>(std::min<long long>(s / 60, 99999999)), static_cast<int>(s % 60)});
}

void Partie::arreterHorlogePourEnregistrer() {
  if (!horlogeEnMarche_ || !plateau_) return;
  // One reading serves both as the end of the counted stretch and the start of the next, so no
  // time is lost or counted twice across repeated saves.
  const int64_t t = maintenantMs();
  campCourant().ajouter_temps(t, debut_tour);
  debut_tour = t;
}

std::string Partie::texte() const {
  // chargerTexte refuses this mark, as it expects an "s" first.
  if (!plateau_) return "-";
  const plateau& p = *plateau_;
  std::string t = commun::formater("s%d c%d m%d k%d t%d p%d e%d |",
                                   {p.cote, nombreDeCamps(), p.max_lettres, static_cast<int>(p.camp_courant),
                                    p.tour, p.passes, static_cast<int>(p.en_cours)});
  for (int r = 0; r < p.taille(); ++r) {
    t += r ? '/' : ' ';
    bool premiere = true;
    for (int c = 0; c < p.taille(); ++c) {
      if (!p.case_valide(r, c)) continue;
      if (!premiere) t += ',';
      premiere = false;
      const hexagone& h = p.cellule(r, c);
      if (h.lettre == 0)
        t += h.camp ? static_cast<char>('0' + h.camp) : '.';
      else
        t += commun::formater("%s%d:%d@%d",
                              {std::string(1, h.lettre), static_cast<int>(h.camp), h.nombre, h.tour});
    }
  }
  return t;
}

namespace {

// Reads a decimal number at `i`; false when there is none, it is out of [min, max] or spelt otherwise
// than the writer spells it.
bool lireNombre(std::string_view t, size_t& i, int min, int max, int& valeur) {
  // Reading stops after 10 characters, sign included, so v cannot overflow before the range test.
  // On failure `i` may have moved, and callers give up at once.
  const size_t debut = i;
  long long v = 0;
  bool negatif = false;
  if (i < t.size() && t[i] == '-') {
    negatif = true;
    ++i;
  }
  while (i < t.size() && t[i] >= '0' && t[i] <= '9' && i - debut < 10) v = v * 10 + (t[i++] - '0');
  const size_t chiffres = i - debut - (negatif ? 1 : 0);
  if (chiffres == 0) return false;
  // One spelling per number, the one the writer gives: no leading zero, no "-0".
  if (t[i - chiffres] == '0' && (chiffres > 1 || negatif)) return false;
  if (negatif) v = -v;
  if (v < min || v > max) return false;
  valeur = static_cast<int>(v);
  return true;
}

bool attendre(std::string_view t, size_t& i, std::string_view mot) {
  if (t.substr(i, mot.size()) != mot) return false;
  i += mot.size();
  return true;
}

}  // namespace

commun::Resultat Partie::chargerTexte(std::string_view t) {
  const auto faux = [] { return commun::Resultat::Echec("Position illisible."); };
  size_t i = 0;
  int cote = 0, camps = 0, max = 0, courant = 0, tour = 0, passes = 0, enCours = 0;
  // The order matters beyond the layout: the side read first bounds the letter limit, and the
  // number of camps bounds the current camp and the passes.
  if (!attendre(t, i, "s") || !lireNombre(t, i, COTE_MIN, COTE_MAX, cote) || !attendre(t, i, " c") ||
      !lireNombre(t, i, 2, 6, camps) || !attendre(t, i, " m") ||
      !lireNombre(t, i, MAX_LETTRES_MIN, std::min(MAX_LETTRES_MAX, cote - 1), max) || !attendre(t, i, " k") ||
      !lireNombre(t, i, 0, camps, courant) || !attendre(t, i, " t") || !lireNombre(t, i, 0, 1000000, tour) ||
      !attendre(t, i, " p") || !lireNombre(t, i, 0, camps, passes) || !attendre(t, i, " e") ||
      !lireNombre(t, i, 0, 1, enCours) || !attendre(t, i, " |"))
    return faux();
  if (camps == 4 || camps == 5) return faux();
  // The board options 0, 1 and 2 stand for 2, 3 and 6 camps, hence the refusal of 4 and 5 above.
  const int option = camps == 2 ? 0 : camps == 3 ? 1 : 2;
  // Parsing fills a separate board, so a refusal at any later point leaves the game in memory
  // alone.
  auto p = std::make_unique<plateau>(cote, option, max);
  for (int r = 0; r < p->taille(); ++r) {
    if (!attendre(t, i, r ? "/" : " ")) return faux();
    bool premiere = true;
    for (int c = 0; c < p->taille(); ++c) {
      if (!p->case_valide(r, c)) continue;
      if (!premiere && !attendre(t, i, ",")) return faux();
      premiere = false;
      hexagone& h = p->cellule(r, c);
      h.vider();
      if (i >= t.size()) return faux();
      const char x = t[i];
      if (x == '.') {
        ++i;
      } else if (x >= '1' && x <= '0' + camps) {
        h.camp = static_cast<uint8_t>(x - '0');
        ++i;
      } else if (x >= 'A' && x <= 'Z') {
        ++i;
        int camp = 0, nombre = 0, tourCase = 0;
        if (!lireNombre(t, i, 0, camps, camp) || !attendre(t, i, ":") ||
            !lireNombre(t, i, 0, 1000000, nombre) || !attendre(t, i, "@") ||
            !lireNombre(t, i, 0, 1000000, tourCase))
          return faux();
        h.lettre = x;
        h.camp = static_cast<uint8_t>(camp);
        h.nombre = nombre;
        h.tour = tourCase;
        // The count of free cells is not in the text; it is worked down from the new board's own,
        // one per letter read.
        --p->cases_libres;
      } else {
        return faux();
      }
    }
  }
  if (i != t.size()) return faux();
  p->camp_courant = static_cast<uint8_t>(courant);
  p->tour = tour;
  p->passes = passes;
  p->en_cours = static_cast<uint8_t>(enCours);
  // The same rules as a saved game, or a position taken from a text would be saved into a file that
  // cannot be opened again.
  if (auto v = verifierEntete(*p); !v) return v;
  if (auto v = verifierCellules(*p); !v) return v;
  // The text holds no camp: every camp is a new game's, those the text leaves out too, since a
  // saved game writes all six.
  std::array<joueur, 7> joueurs{};
  for (int k = 1; k <= NB_CAMPS_MAX; ++k) {
    joueurs[static_cast<size_t>(k)].camp = static_cast<uint8_t>(k);
    joueurs[static_cast<size_t>(k)].reinitialiser();
  }
  // Emptied only once nothing can be refused any more.
  journal_.vider();
  remplacer(std::move(p), joueurs, VERSION, {});
  return {};
}

void Partie::remplacer(std::unique_ptr<plateau> p, const std::array<joueur, 7>& joueurs, int32_t version,
                       std::string lettres) {
  // Needs a non-null board, and installs it first because campCourant reads it.
  plateau_ = std::move(p);
  joueurs_ = joueurs;
  version_ = version;
  lettres_ = std::move(lettres);
  // A board with current camp 0 has no turn to begin, and its clock stays stopped.
  if (plateau_->camp_courant) campCourant().debut_de_tour();
  horlogeEnMarche_ = plateau_->en_cours && plateau_->camp_courant;
  debut_tour = maintenantMs();
}

}  // namespace ivrande
