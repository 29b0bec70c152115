// The game object: new problems, the solve command, statistics and the information texts.
#include "engine/partie.h"

#include "core/format.h"
#include "engine/grille_cibles.h"
#include "engine/statistiques.h"

namespace tallivan {

void partie::reinitialiser() {
  etat.solution_courante = 0;
  etat.cible = 0;
  affichage.reinitialiser();
  etat.plaques.fill(0);
  etat.nb_solutions.fill(0);
  etat.solutions.clear();
  etat.effacer_joueur();
}

bool partie::probleme_complet() const {
  for (size_t i = 0; i < NB_PLAQUES; ++i)
    if (affichage.plaque_cachee[i] || etat.plaques[i] == 0) return false;
  return etat.cible >= 101 && etat.cible <= 999;
}

std::string partie::rechercher(int ordre, const commun::Horloge& horloge) {
  ordre_solutions = static_cast<uint8_t>(ordre);
  etat.ordre_solutions = ordre_solutions;
  cle = cle_plaques(etat.plaques);
  RechercherSolutions(etat, horloge);
  return texte_statut();
}

std::string partie::texte_statut() const {
  return commun::formater("%u %scompte(s), %u calculs en %u ms.",
                          {static_cast<long>(etat.solutions.size()), etat.trouve ? "bon(s) " : "",
                           etat.nb_calculs, etat.temps_total});
}

std::string partie::texte_position() const {
  if (etat.solutions.empty()) return {};
  return commun::formater("%d/%d", {etat.solution_courante + 1, static_cast<long>(etat.solutions.size())});
}

const solution* partie::solution_affichee() const {
  const int i = etat.solution_courante;
  if (i < 0 || i >= static_cast<int>(etat.solutions.size())) return nullptr;
  return &etat.solutions[static_cast<size_t>(i)];
}

bool partie::maj_statistiques(commun::FichierIni& ini, std::string* erreur) {
  if (!stats_a_faire) return true;
  stats_a_faire = false;
  // Re-read first: another copy of the program may have counted problems meanwhile.
  (void)ini.charger();
  statistiques s = statistiques::lire(ini);
  s.ajouter(etat, affichage.type_tirage);
  s.ecrire(ini);
  const commun::Resultat ecrit = ini.enregistrer();
  if (erreur) *erreur = ecrit.erreur();
  return ecrit.ok();
}

int partie::premiere_solution_utilisant(int n) const {
  for (size_t i = 0; i < etat.solutions.size(); ++i)
    if (etat.solutions[i].calcul && etat.solutions[i].calcul->nb_plaques() == n) return static_cast<int>(i);
  return -1;
}

std::vector<std::pair<std::string, std::string>> textes_informations(const etat_recherche& e, int ordre) {
  std::vector<std::pair<std::string, std::string>> t;
  auto nombre = [](int64_t v) { return std::to_string(v); };
  t.emplace_back("LabelTpsTotal", nombre(e.temps_total));
  t.emplace_back("LabelTpsPrmSol", nombre(e.temps_premiere_solution));
  t.emplace_back("LabelOrdre", ordre == 2 ? "Du plus tordu au plus simple" : "Du plus simple au plus tordu");
  if (e.meilleur == PLUS_GRAND) {
    t.emplace_back("LabelBut", "Tous");
    t.emplace_back("LabelMeilleursRes", "-");
  } else {
    t.emplace_back("LabelBut", nombre(e.cible));
    if (e.trouve)
      t.emplace_back("LabelMeilleursRes", nombre(e.cible));
    else if (e.inferieur == e.superieur)
      t.emplace_back("LabelMeilleursRes", nombre(e.meilleur));
    else
      t.emplace_back("LabelMeilleursRes", nombre(e.inferieur) + ", " + nombre(e.superieur));
  }
  if (!e.joueur_a_calcule()) {
    t.emplace_back("LabelTpsSaisie", "-");
    t.emplace_back("LabelPosSolM", "-");
    t.emplace_back("LabelPosPossM", "-");
  } else {
    t.emplace_back("LabelTpsSaisie", nombre(e.temps_joueur));
    t.emplace_back("LabelPosSolM", e.resultat_joueur == e.cible
                                       ? nombre(rang_calcul_joueur(e) + 1) + "/" + nombre(e.nb_solutions[0])
                                       : "-");
    t.emplace_back("LabelPosPossM", nombre(e.nb_meilleurs + 1) + "/" + nombre(e.nb_calculs));
  }
  t.emplace_back("LabelNbCalculs", nombre(e.nb_calculs));
  t.emplace_back("LabelNbSolutions", nombre(e.nb_solutions[0]));
  for (int k = 2; k <= 6; ++k)
    t.emplace_back("LabelNbSol" + std::to_string(k) + "Plq", nombre(e.nb_solutions[static_cast<size_t>(k - 1)]));
  t.emplace_back("Statut", commun::formater("2:%u 3:%u 4:%u 5:%u 6:%u",
                                            {e.nb_calculs_niveau[0], e.nb_calculs_niveau[1], e.nb_calculs_niveau[2],
                                             e.nb_calculs_niveau[3], e.nb_calculs_niveau[4]}));
  return t;
}

}  // namespace tallivan
