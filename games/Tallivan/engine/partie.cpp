// The game object: new problems, the solve command, statistics and the information texts.
#include "engine/partie.h"

#include "core/format.h"
#include "engine/grille_cibles.h"
#include "engine/statistiques.h"

namespace tallivan {

void Partie::reinitialiser() {
  etat.solution_courante = 0;
  etat.cible = 0;
  affichage.reinitialiser();
  etat.plaques.fill(0);
  etat.nb_solutions.fill(0);
  etat.solutions.clear();
  etat.effacerJoueur();
}

bool Partie::problemeComplet() const {
  for (size_t i = 0; i < NB_PLAQUES; ++i)
    if (affichage.plaque_cachee[i] || etat.plaques[i] == 0) return false;
  return etat.cible >= 101 && etat.cible <= 999;
}

std::string Partie::rechercher(int ordre, const commun::Horloge& horloge) {
  ordre_solutions = static_cast<uint8_t>(ordre);
  etat.modeTri = ordre_solutions;
  RechercherSolutions(etat, horloge);
  return texteStatut();
}

std::string Partie::texteStatut() const {
  return commun::formater("%u %scompte(s), %u calculs en %u ms.",
                          {static_cast<long>(etat.solutions.size()), etat.trouve ? "bon(s) " : "",
                           etat.nb_calculs, etat.temps_total});
}

std::string Partie::textePosition() const {
  if (etat.solutions.empty()) return {};
  return commun::formater("%d/%d", {etat.solution_courante + 1, static_cast<long>(etat.solutions.size())});
}

const Solution* Partie::solutionAffichee() const {
  const int i = etat.solution_courante;
  if (i < 0 || i >= static_cast<int>(etat.solutions.size())) return nullptr;
  return &etat.solutions[static_cast<size_t>(i)];
}

commun::Resultat Partie::majStatistiques(commun::FichierIni& ini) {
  if (!stats_a_faire) return {};
  stats_a_faire = false;
  // Re-read first: another copy of the program may have counted problems meanwhile.
  (void)ini.charger();
  Statistiques s = Statistiques::lire(ini);
  s.ajouter(etat, affichage.type_tirage);
  s.ecrire(ini);
  return ini.enregistrer();
}

int Partie::premiereSolutionUtilisant(int nbPlaquesVoulu) const {
  for (size_t i = 0; i < etat.solutions.size(); ++i)
    if (etat.solutions[i].calcul && etat.solutions[i].calcul->nb_plaques() == nbPlaquesVoulu) return static_cast<int>(i);
  return -1;
}

std::vector<std::pair<std::string, std::string>> textesInformations(const etat_recherche& etat, int ordre) {
  std::vector<std::pair<std::string, std::string>> t;
  auto nombre = [](int64_t v) { return std::to_string(v); };
  t.emplace_back("LabelTpsTotal", nombre(etat.temps_total));
  t.emplace_back("LabelTpsPrmSol", nombre(etat.temps_premiere_solution));
  t.emplace_back("LabelOrdre", ordre == 2 ? "Du plus tordu au plus simple" : "Du plus simple au plus tordu");
  if (etat.meilleur == PLUS_GRAND) {
    t.emplace_back("LabelBut", "Tous");
    t.emplace_back("LabelMeilleursRes", "-");
  } else {
    t.emplace_back("LabelBut", nombre(etat.cible));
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
    t.emplace_back("LabelPosSolM", etat.resultat_joueur == etat.cible
                                       ? nombre(rang_calcul_joueur(etat) + 1) + "/" + nombre(etat.nb_solutions[0])
                                       : "-");
    t.emplace_back("LabelPosPossM", nombre(etat.nb_meilleurs + 1) + "/" + nombre(etat.nb_calculs));
  }
  t.emplace_back("LabelNbCalculs", nombre(etat.nb_calculs));
  t.emplace_back("LabelNbSolutions", nombre(etat.nb_solutions[0]));
  for (int k = 2; k <= 6; ++k)
    t.emplace_back("LabelNbSol" + std::to_string(k) + "Plq", nombre(etat.nb_solutions[static_cast<size_t>(k - 1)]));
  t.emplace_back("Statut", commun::formater("2:%u 3:%u 4:%u 5:%u 6:%u",
                                            {etat.nb_calculs_niveau[0], etat.nb_calculs_niveau[1], etat.nb_calculs_niveau[2],
                                             etat.nb_calculs_niveau[3], etat.nb_calculs_niveau[4]}));
  return t;
}

}  // namespace tallivan
