// The computer player's turn.
#include "engine/automate/automate.h"

#include <vector>

#include "engine/partie/partie.h"

namespace ulvan {

namespace {

// Plays a computer turn by trying moves on the real grid in simulation mode, keeping those that
// tie for best and drawing one of them. jouer_automate sets the order: premierTour alone on turn
// 0, otherwise recolter, placements and perhaps deplacements, with jouer last. The steps share the
// candidate list, the best counters and `dernier_pose_`, which separates placements at the head of
// the list from token moves behind them. Placements must therefore be searched before token moves.
struct Candidat {
  int lettre = 0;
  int ligne = 0, colonne = 0;                // destination
  int ligneSource = -1, colonneSource = -1;  // token moves only
  int distance = 0;
};

// Best counters so far: P+ + P-, L-, value sum, P-.
struct Compteurs {
  int total = 0, lettres = 0, valeurs = 0, pris = 0;
};

// Serves for one turn only: nothing resets the candidates or the best counters.
class Recherche {
 public:
  Recherche(Partie& partie, EtatPartie& etat, commun::Aleatoire& alea, ProgressionRecherche* progression)
      : partie_(partie), etat_(etat), g_(etat_.grille), alea_(alea), progression_(progression) {
    candidats_.reserve(CANDIDATS_MAX);
  }

  void premierTour();
  void recolter();
  void placements();
  void deplacements();
  void jouer();

 private:
  // The simulation just found a word: the candidate is kept when it is at least as good as the best.
  // Whether it was kept.
  bool retenir(const Candidat& candidat);
  // `k` counts cells from 1, and the value 1 also opens the phase with an empty bar. Without a
  // progression object nothing is reported.
  void avancer(PhaseRecherche phase, int k) {
    if (!progression_) return;
    if (k == 1) {
      progression_->phase(phase);
      progression_->etape(texteRecherche(phase, 0), 0, NB_CASES);
    }
    progression_->avancer(k);
  }

  Partie& partie_;
  EtatPartie& etat_;
  Grille& g_;
  commun::Aleatoire& alea_;
  ProgressionRecherche* progression_;
  std::vector<Candidat> candidats_;
  // Index of the last placement at the head of the list, -1 when it holds only token moves.
  int dernier_pose_ = -1;
  // Kept from placements to deplacements, so a token move must equal or beat the best placement to
  // enter the list.
  Compteurs meilleurs_;
};

// Picks a letter for the player's summit cell. If the cell is already owned, or no letter is
// permitted, the list stays empty and jouer counts a pass.
void Recherche::premierTour() {
  const auto& joueur = etat_.courant();
  if (g_.at(joueur.ligne_sommet, joueur.colonne_sommet).proprietaire != 0) return;
  const auto& table = tableDepart();
  auto permise = [&](int lettre) {
    return joueur.compte(lettre) > 0 && !partie_.lettre_deja_au_sommet(lettre);
  };
  int lettre = 0;
  // A damaged saved game can leave a hand without a permitted letter: the draw is bounded so as
  // never to spin, and then the first permitted letter of the table is taken.
  for (int essai = 0; essai < 1000 && lettre == 0; ++essai) {
    // Letters are repeated in the table, so the draw is weighted: A fills 15 of the 114 places.
    const int x = table[static_cast<size_t>(hasard(alea_, static_cast<int>(table.size())))];
    if (permise(x)) lettre = x;
  }
  for (size_t i = 0; i < table.size() && lettre == 0; ++i)
    if (permise(table[i])) lettre = table[i];
  if (lettre != 0) candidats_.push_back({lettre, joueur.ligne_sommet, joueur.colonne_sommet});
  dernier_pose_ = static_cast<int>(candidats_.size()) - 1;
}

void Recherche::recolter() {
  // Owners on the grid count from 1, because 0 marks a free cell, while `joueur_courant` counts
  // from 0.
  const int proprietaire = etat_.joueur_courant + 1;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = Grille::colonne_min(r); c <= Grille::colonne_max(r); ++c)
      if (g_.case_pleine(r, c, proprietaire)) partie_.gagner_lettre(r, c);
}

bool Recherche::retenir(const Candidat& candidat) {
  // These counters belong to the word evaluation just made, so this must run before another one.
  const Compteurs vus = {g_.points_gagnes + g_.points_pris, g_.lettres_prises, g_.somme_valeurs,
                         g_.points_pris};
  const std::array<int, 4> a = {vus.total, vus.lettres, vus.valeurs, vus.pris};
  const std::array<int, 4> b = {meilleurs_.total, meilleurs_.lettres, meilleurs_.valeurs, meilleurs_.pris};
  // Arrays compare from the first element on, a later one deciding only when those before it are
  // equal: {9, 2, 14, 0} beats {9, 1, 20, 4} on the second counter.
  if (a > b) {
    candidats_.clear();
    candidats_.push_back(candidat);
    meilleurs_ = vus;
    return true;
  }
  // Ties beyond the list's bound are dropped.
  if (a != b || candidats_.size() >= CANDIDATS_MAX) return false;
  candidats_.push_back(candidat);
  return true;
}

// Tries each letter in hand on each free cell that touches one of the player's own cells. A letter
// held several times is tried once per cell.
void Recherche::placements() {
  const int proprietaire = etat_.joueur_courant + 1;
  auto& joueur = etat_.courant();
  int k = 1;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = Grille::colonne_min(r); c <= Grille::colonne_max(r); ++c) {
      auto& cg = g_.at(r, c);
      bool voisin = false;
      if (cg.proprietaire == 0)
        for (size_t i = 0; i < NB_DIRECTIONS && !voisin; ++i) {
          const int rv = r + Grille::dligne[i], cv = c + Grille::dcolonne[i];
          voisin = Grille::surPlateau(rv, cv) && g_.at(rv, cv).proprietaire == proprietaire;
        }
      if (voisin)
        for (int lettre = 'A'; lettre <= 'Z'; ++lettre) {
          if (joueur.compte(lettre) <= 0) continue;
          cg.lettre = lettre;
          cg.proprietaire = proprietaire;
          if (partie_.evaluer_mots(r, c)) retenir({lettre, r, c});
          // The cell is freed again after each trial, or later trials would see a letter that was
          // never played.
          cg.lettre = 0;
          cg.proprietaire = 0;
        }
      avancer(PhaseRecherche::Placement, k++);
    }
  // The list holds only placements at this point, so its last index marks their end, or -1 if none
  // was found.
  dernier_pose_ = static_cast<int>(candidats_.size()) - 1;
}

// Takes each free, non-isolated cell as a destination and tries to bring each of the player's
// tokens there.
void Recherche::deplacements() {
  const int proprietaire = etat_.joueur_courant + 1;
  int k = 1;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = Grille::colonne_min(r); c <= Grille::colonne_max(r); ++c) {
      auto& destination = g_.at(r, c);
      if (destination.proprietaire == 0 && !g_.est_isolee(r, c)) {
        g_.preparer_chemins(r, c);
        // Every cell's length is asked in turn, owned or not: the remembered lengths, and so the
        // moves found, depend on this order.
        for (int rs = 0; rs < TAILLE; ++rs)
          for (int cs = Grille::colonne_min(rs); cs <= Grille::colonne_max(rs); ++cs) {
            const int d = g_.distance_deplacement(rs, cs);
            auto& source = g_.at(rs, cs);
            // The path length must be positive and no more than the token's `poids`: with 3, a
            // length of 3 passes and 4 does not.
            if (source.proprietaire != proprietaire || d <= 0 || source.poids < d) continue;
            const int lettre = source.lettre;
            // The source is emptied before the evaluation, so that the token does not count in
            // both places.
            source.lettre = 0;
            source.proprietaire = 0;
            destination.lettre = lettre;
            destination.proprietaire = proprietaire;
            // A token move kept alone has dropped every placement.
            if (partie_.evaluer_mots(r, c) && retenir({lettre, r, c, rs, cs, d}) && candidats_.size() == 1)
              dernier_pose_ = -1;
            destination.lettre = 0;
            destination.proprietaire = 0;
            source.lettre = lettre;
            source.proprietaire = proprietaire;
          }
        g_.chemin_en_cours = false;
      }
      avancer(PhaseRecherche::Deplacement, k++);
    }
}

void Recherche::jouer() {
  // Must come before the move, which is now played for real.
  g_.simulation = false;
  if (candidats_.empty()) {
    ++g_.passes;
    return;
  }
  const int n = static_cast<int>(candidats_.size());
  // A lone candidate uses up no random number.
  const int j = n > 1 ? hasard(alea_, n) : 0;
  const auto& choisi = candidats_[static_cast<size_t>(j)];
  // With `dernier_pose_` at 2 and five candidates, indexes 0 to 2 are placements, 3 and 4 token
  // moves. At -1, each index is a token move.
  if (j > dernier_pose_) {
    partie_.deplacer_jeton(choisi.ligneSource, choisi.colonneSource, choisi.ligne, choisi.colonne,
                           choisi.distance);
  } else {
    etat_.courant().retirer_lettre_main(choisi.lettre);
    partie_.poser_lettre(choisi.ligne, choisi.colonne, choisi.lettre);
  }
  // Evaluated again now that simulation is off; turn 0 only places a letter.
  if (etat_.tour != 0) partie_.evaluer_mots(choisi.ligne, choisi.colonne);
}

}  // namespace

// Gives 0 for an empty range without drawing.
int hasard(commun::Aleatoire& alea, int n) { return n > 0 ? alea.Random(n) : 0; }

const std::array<char, 114>& tableDepart() {
  static const std::array<char, 114> table = [] {
    // Copies of each letter from A to Z. The counts must add up to the array's size, 114: more
    // would write past its end, fewer would leave zero characters that could be drawn. Q and Z
    // have none.
    static constexpr std::array<int, 26> NOMBRES = {15, 1, 4, 4, 12, 2, 1, 4,  11, 1, 1, 4, 4,
                                                    5,  8, 2, 0, 5,  6, 3, 14, 4,  1, 1, 1, 0};
    std::array<char, 114> t{};
    size_t i = 0;
    for (size_t l = 0; l < 26; ++l)
      for (int k = 0; k < NOMBRES[l]; ++k) t[i++] = static_cast<char>('A' + l);
    return t;
  }();
  return table;
}

// Draws a text bar of `k` strokes followed by dots up to NB_CASES. `k` must not be negative, since
// it is cast to an unsigned count.
std::string texteRecherche(PhaseRecherche phase, int k) {
  std::string texte = phase == PhaseRecherche::Placement ? "Recherche d'un placement (lettre+case) "
                                                         : "Recherche d'un déplacement (case+jeton) ";
  texte.append(static_cast<size_t>(k), '|');
  for (int i = k; i < NB_CASES; ++i) texte += "·";
  return texte;
}

void jouer_automate(Partie& partie, commun::Aleatoire& alea, ProgressionRecherche* progression) {
  commun::FinDeProgression fin(progression);
  partie.demarrer_chrono();
  const auto& etat = partie.etat();
  Recherche recherche(partie, partie.etat_, alea, progression);
  // Set before any step of the search; jouer switches it off.
  partie.etat_.grille.simulation = true;
  if (etat.tour == 0) {
    recherche.premierTour();
  } else {
    recherche.recolter();
    recherche.placements();
    // Token moves are considered from turn 2 on, and only if the player's `deplacements` allows
    // them; on turn 1 only placements are searched.
    if (etat.tour > 1 && etat.courant().deplacements) recherche.deplacements();
  }
  recherche.jouer();
}

}  // namespace ulvan
