// The game object: new problems, the solve command, statistics and the information texts.
#include "engine/partie.h"

#include "core/format.h"
#include "engine/grille_cibles.h"
#include "engine/ligne_commande.h"
#include "engine/plaques.h"
#include "engine/statistiques.h"

namespace tallivan {

// Carries a problem from its definition to its solution and its place in the statistics. Defining,
// drawing or proposing a problem clears the previous one here, then sets how it was obtained and
// whether it is to be counted. The search works on the shared state in the recorded order, and the
// browsing and text methods read the result from that same state. A solve counts in the statistics
// only while stats_a_faire is raised, which a draw or a proposal does and a problem given whole
// does not.
void Partie::reinitialiser() {
  etat.solution_courante = 0;
  etat.cible = 0;
  affichage.reinitialiser();
  etat.plaques.fill(0);
  etat.nb_solutions.fill(0);
  etat.solutions.clear();
  etat.effacerJoueur();
}

// A tile that is still hidden blocks the problem even if its value is set, and 0 marks an empty
// slot.
bool Partie::problemeComplet() const {
  for (size_t i = 0; i < NB_PLAQUES; ++i)
    if (affichage.plaque_cachee[i] || etat.plaques[i] == 0) return false;
  return etat.cible >= 101 && etat.cible <= 999;
}

commun::Resultat Partie::definirProbleme(const std::array<int64_t, NB_PLAQUES>& plaques, int64_t cible) {
  for (int64_t v : plaques)
    if (!plaqueValide(v)) return commun::Resultat::Echec("Plaque incorrecte (de 1 à 10, 25, 50, 75 ou 100).");
  if (cible < 101 || cible > 999)
    return commun::Resultat::Echec("Résultat à trouver incorrect (de 101 à 999).");
  // Both checks come before this reset, so a refusal leaves the current problem alone. The reset
  // zeroes etat.plaques before the copy below, so `plaques` must not be a reference to that same
  // array.
  reinitialiser();
  ordre_solutions = 0;
  stats_a_faire = false;
  affichage.type_tirage = 0;
  etat.plaques = plaques;
  affichage.plaque_cachee.fill(0);
  etat.cible = cible;
  return {};
}

commun::Resultat Partie::definirProblemeLigneCommande(const std::vector<std::string>& arguments) {
  ProblemeLigneCommande probleme;
  const commun::Resultat lecture = lireProblemeLigneCommande(arguments, probleme);
  if (!lecture) {
    // Only the accepted tiles are written, each in its own slot, and the rest of the state is left
    // as it was. With 3 7 12 and four more arguments, 3 and 7 are shown and 12 stops the storing.
    for (size_t i = 0; i < NB_PLAQUES; ++i)
      if (probleme.plaqueLue[i]) {
        etat.plaques[i] = probleme.plaques[i];
        affichage.plaque_cachee[i] = 0;
      }
    return lecture;
  }
  // Tiles may repeat beyond the pool here, which definirProbleme accepts (it checks values only).
  return definirProbleme(probleme.plaques, probleme.cible);
}

void Partie::commencerTirage(commun::Aleatoire& alea) {
  ordre_solutions = 0;
  reinitialiser();
  etat.classement.classer_plaques(etat.plaques, false);
  animation.demarrer(alea);
  affichage.type_tirage = TYPE_TIRE_AU_SORT;
  // Stays raised until majStatistiques lowers it.
  stats_a_faire = true;
}

animation_tirage::Evenement Partie::avancerTirage(commun::Aleatoire& alea) {
  return animation.avancer(etat.plaques, etat.cible, affichage, alea);
}

void Partie::commencerProposition() {
  ordre_solutions = 0;
  reinitialiser();
  etat.classement.classer_plaques(etat.plaques, false);
  affichage.type_tirage = TYPE_PROPOSE;
  stats_a_faire = true;
}

commun::Resultat Partie::changerOrdre(int ordre) {
  if (ordre != 1 && ordre != 2) return commun::Resultat::Echec("Ordre des solutions inconnu.");
  // Only records the choice: the solutions already listed keep their order until rechercher runs
  // again.
  ordre_solutions = static_cast<uint8_t>(ordre);
  return {};
}

bool Partie::montrerPremiereUtilisant(int nbPlaquesVoulu) {
  const int i = premiereSolutionUtilisant(nbPlaquesVoulu);
  if (i < 0) return false;
  etat.solution_courante = i;
  return true;
}

void Partie::liberer() {
  // The browsed index is not reset, but solutionAffichee and textePosition both cope with an empty
  // list.
  etat.solutions.clear();
  etat.situation_joueur.reset();
}

std::string Partie::rechercher(const commun::Horloge& horloge) {
  // The default is stored, so later solves of this problem keep order 1 until changerOrdre is
  // called.
  if (ordre_solutions == 0) ordre_solutions = 1;
  etat.modeTri = ordre_solutions;
  RechercherSolutions(etat, horloge);
  return texteStatut();
}

std::string Partie::texteStatut() const {
  // Reads "12 bon(s) compte(s), ..." when the target was reached and "12 compte(s), ..." when it
  // was not.
  return commun::formater("%u %scompte(s), %u calculs en %u ms.",
                          {static_cast<long>(etat.solutions.size()), etat.trouve ? "bon(s) " : "",
                           etat.nb_calculs, etat.temps_total});
}

std::string Partie::textePosition() const {
  if (etat.solutions.empty()) return {};
  return commun::formater("%d/%d", {etat.solution_courante + 1, static_cast<long>(etat.solutions.size())});
}

const Solution* Partie::solutionAffichee() const {
  // The pointer returned leads into the solution list, so it must not be kept past a new search, a
  // reset or liberer.
  const int i = etat.solution_courante;
  if (i < 0 || i >= static_cast<int>(etat.solutions.size())) return nullptr;
  return &etat.solutions[static_cast<size_t>(i)];
}

commun::Resultat Partie::majStatistiques(commun::FichierIni& ini) {
  if (!stats_a_faire) return {};
  // Lowered before the file is touched, so solving the same problem again, for instance in the
  // other order, does not count it twice.
  stats_a_faire = false;
  // Re-read first: another copy of the program may have counted problems meanwhile.
  (void)ini.charger();
  Statistiques s = Statistiques::lire(ini);
  s.ajouter(etat, affichage.type_tirage);
  s.ecrire(ini);
  return ini.enregistrer();
}

// The list is scanned as it is sorted, so the answer depends on the order of the last solve.
// Entries without a calculation are passed over.
int Partie::premiereSolutionUtilisant(int nbPlaquesVoulu) const {
  for (size_t i = 0; i < etat.solutions.size(); ++i)
    if (etat.solutions[i].calcul && etat.solutions[i].calcul->nb_plaques() == nbPlaquesVoulu)
      return static_cast<int>(i);
  return -1;
}

// `ordre` is taken from the caller, not from the mode stored in the search state.
std::vector<std::pair<std::string, std::string>> textesInformations(const etat_recherche& etat, int ordre) {
  std::vector<std::pair<std::string, std::string>> t;
  auto nombre = [](int64_t v) { return std::to_string(v); };
  t.emplace_back("LabelTpsTotal", nombre(etat.temps_total));
  t.emplace_back("LabelTpsPrmSol", nombre(etat.temps_premiere_solution));
  t.emplace_back("LabelOrdre", ordre == 2 ? "Du plus tordu au plus simple" : "Du plus simple au plus tordu");
  // PLUS_GRAND in `meilleur` stands for a search with no single target, so no best result is
  // given.
  if (etat.meilleur == PLUS_GRAND) {
    t.emplace_back("LabelBut", "Tous");
    t.emplace_back("LabelMeilleursRes", "-");
  } else {
    t.emplace_back("LabelBut", nombre(etat.cible));
    // When the target is missed, the two nearest results are both shown if they differ, for
    // example "951, 953", and a single value otherwise.
    if (etat.trouve)
      t.emplace_back("LabelMeilleursRes", nombre(etat.cible));
    else if (etat.inferieur == etat.superieur)
      t.emplace_back("LabelMeilleursRes", nombre(etat.meilleur));
    else
      t.emplace_back("LabelMeilleursRes", nombre(etat.inferieur) + ", " + nombre(etat.superieur));
  }
  if (!etat.joueurACalcule()) {
    t.emplace_back("LabelTpsSaisie", "-");
    t.emplace_back("LabelPosSolM", "-");
    t.emplace_back("LabelPosPossM", "-");
  } else {
    t.emplace_back("LabelTpsSaisie", nombre(etat.temps_joueur));
    // The rank counts from 0, so rank 2 among 15 solutions shows as "3/15". It has a meaning only
    // when the player reached the target.
    t.emplace_back("LabelPosSolM", etat.resultat_joueur == etat.cible ? nombre(rang_calcul_joueur(etat) + 1) +
                                                                            "/" + nombre(etat.nb_solutions[0])
                                                                      : "-");
    t.emplace_back("LabelPosPossM", nombre(etat.nb_meilleurs + 1) + "/" + nombre(etat.nb_calculs));
  }
  t.emplace_back("LabelNbCalculs", nombre(etat.nb_calculs));
  t.emplace_back("LabelNbSolutions", nombre(etat.nb_solutions[0]));
  // Slot 0 is the overall count, so the solutions with k tiles are in slot k - 1: four tiles read
  // slot 3.
  for (int k = 2; k <= 6; ++k)
    t.emplace_back("LabelNbSol" + std::to_string(k) + "Plq",
                   nombre(etat.nb_solutions[static_cast<size_t>(k - 1)]));
  // Here the slots start at two tiles, without a total in front.
  t.emplace_back("Statut", commun::formater("2:%u 3:%u 4:%u 5:%u 6:%u",
                                            {etat.nb_calculs_niveau[0], etat.nb_calculs_niveau[1],
                                             etat.nb_calculs_niveau[2], etat.nb_calculs_niveau[3],
                                             etat.nb_calculs_niveau[4]}));
  return t;
}

}  // namespace tallivan
