// A game through a series.
#include "engine/partie.h"

namespace corvlw {

// Moves a game from level to level: the navigation holds the open level and the in-progress flag,
// the saved-game store keeps the entry a player can resume from, and the clock dates results. The
// player's name and the game number live here, and returning to the first level clears both, so a
// step that needs either must run before that return.
OuverturePremierNiveau Partie::ouvrirPremierNiveau() {
  numero_ = 0;
  nomJoueur_.clear();
  return nav_.ouvrirPremierNiveau();
}

commun::Resultat Partie::commencer() {
  if (nav_.CheminNiveau().empty())
    return commun::Resultat::Echec(
        "Vous devez avoir ouvert le premier niveau d'une série avant de commencer une nouvelle partie.");
  const niveau& n = nav_.courant();
  if (!case_libre(n, n.depart_x, n.depart_y))
    return commun::Resultat::Echec(
        "Impossible de commencer une nouvelle partie : ce niveau est incorrect. Le curseur doit être sur une "
        "case libre (position initiale du niveau).");
  nav_.commencerPartie();
  return {};
}

commun::Resultat Partie::arreter() {
  nav_.partieEnCours = false;
  return ouvrirPremierNiveau().resultat;
}

PlaceRecord Partie::candidatNiveau() const {
  const niveau& n = nav_.courant();
  return {nomJoueur_, n.score_niveau, n.delai, horloge_.maintenantDelphi()};
}

PlaceRecord Partie::candidatPartie() const {
  const niveau& n = nav_.courant();
  // Here the tie-break is the level number, where a level's own table uses the turn period.
  return {nomJoueur_, n.score_total, n.numero, horloge_.maintenantDelphi()};
}

FinDeNiveau Partie::terminerNiveau(bool modeEditeur, bool barreAtteinte) {
  commun::Resultat r;
  Suite suite;
  if (modeEditeur) {
    r = nav_.ouvrirNiveauCourant();
    suite = Suite::TestTermine;
  } else if (!barreAtteinte) {
    nav_.partieEnCours = false;
    // This must precede ouvrirPremierNiveau, which sets numero_ to 0: supprimer(0) removes
    // nothing, and the lost game would stay in the list.
    r = parties_.supprimer(numero_);
    // The first failure is kept, as a later result replaces r only while r is still a success.
    if (commun::Resultat o = ouvrirPremierNiveau().resultat; r) r = o;
    suite = Suite::FinDePartie;
  } else {
    const niveau& n = nav_.courant();
    PartieSauvee s{
        "", nav_.serie(), n.numero, n.score_total, nav_.CheminNiveau().string(), horloge_.maintenantDelphi(),
        0};
    // sauver fills in numero_ when it is 0, so the next won level replaces this entry. A failed
    // save is reported but does not stop the game.
    if (auto cle = parties_.sauver(nomJoueur_, numero_, s); !cle) r = cle.resultat();
    // The next level is opened only after everything about this one was read.
    if (const auto suivant = nav_.niveauSuivantPartie()) {
      if (commun::Resultat o = nav_.ouvrir(*suivant); r) r = o;
      suite = Suite::NiveauSuivant;
    } else {
      nav_.partieEnCours = false;
      // With no level left to resume at, the entry just saved is removed.
      if (commun::Resultat o = parties_.supprimer(numero_); r) r = o;
      suite = Suite::SerieReussie;
    }
  }
  return {suite, r};
}

commun::Resultat Partie::reprendre(const std::string& joueur, const std::string& cle) {
  const auto sauvee = parties_.charger(joueur, cle);
  if (!sauvee) return commun::Resultat::Echec("Impossible d'ouvrir les informations de la partie demandée !");
  if (commun::Resultat r = nav_.reprendreApres(sauvee->chemin, sauvee->serie, sauvee->niveau, sauvee->score);
      !r)
    return r;
  // Name and number change only once the navigation has succeeded.
  nomJoueur_ = joueur;
  numero_ = sauvee->numero;
  return {};
}

}  // namespace corvlw
