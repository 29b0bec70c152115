// The three settlements of a throw (owners' fees, pot contributions, bet winnings) and the rows of
// their reports, in scan order.
#include <cstdio>

#include "engine/partie.h"

namespace vmrel {

namespace {

std::string quantite(int q) {
  // Sixteen characters hold any 32-bit int with its sign and terminator.
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%3d", q);
  return tampon;
}

std::string position(int colonne, int ligne) { return std::to_string(colonne) + "," + std::to_string(ligne); }

Bilan nouveauBilan(SorteBilan sorte, const PlateauJeu& plateau) {
  Bilan b;
  b.sorte = sorte;
  b.d1 = plateau.d1;
  b.d2 = plateau.d2;
  return b;
}

}  // namespace

// Credits each owner during the scan, square by square, and adds the same fees into the total the
// thrower pays at the end. An owner of several matching squares gets one credit and one row for
// each.
Bilan Partie::ReglerLancers(int lanceur) {
  Bilan bilan = nouveauBilan(SorteBilan::Lancers, plateau_);
  for (int c = 0; c < COTE; ++c)
    for (int l = 0; l < COTE; ++l) {
      const Case& k = plateau_.at(c, l);
      // Unowned squares and the thrower's own cost nothing. The owner is stored as index + 1,
      // hence the subtraction.
      if (k.genre() != GenreCase::Lancer || k.proprietaire == 0 || k.proprietaire - 1 == lanceur) continue;
      const int valeur = ValeurEvenementCase(plateau_, *k.type);
      if (valeur == 0) continue;
      score droit = k.type->prix();
      MultiplierMontant(droit, valeur);
      const int proprietaire = k.proprietaire - 1;
      CrediterJoueur(proprietaire, droit);
      AjouterBilan(joueurs_[proprietaire], droit, DroitsLancerRecus);
      AjouterMontant(bilan.total, droit);
      LigneBilan ligne;
      // The scan goes down each column in turn, unlike the row by row order of the board's line:
      // column 3, row 7 gives 37.
      ligne.ordreScan = c * COTE + l;
      ligne.colonne = c;
      ligne.ligne = l;
      ligne.image = k.type->image;
      ligne.pion = proprietaire;
      ligne.textes = {
          "", position(c, l), "", texteMontant(k.type->prix()), quantite(valeur), texteMontant(droit)};
      bilan.lignes.push_back(std::move(ligne));
    }
  if (options_.bilanLancers) dialogues_.montrerBilan(bilan);
  // The thrower pays once the report is closed.
  DebiterJoueur(lanceur, bilan.total);
  AjouterBilan(joueurs_[lanceur], bilan.total, DroitsLancerPayes);
  return bilan;
}

// Feeds every Cagnotte square, owned or not, without debiting any player. The total adds up this
// throw's contributions, the cumul the pots as they stand afterwards.
Bilan Partie::AlimenterCagnottes() {
  Bilan bilan = nouveauBilan(SorteBilan::Cagnottes, plateau_);
  for (int c = 0; c < COTE; ++c)
    for (int l = 0; l < COTE; ++l) {
      Case& k = plateau_.at(c, l);
      if (k.genre() != GenreCase::Cagnotte) continue;
      const int valeur = ValeurEvenementCase(plateau_, *k.type);
      score apport = k.type->prix();
      MultiplierMontant(apport, valeur);
      // The pot must grow before the test, the cumul and the row below, which all use its new
      // amount.
      AjouterMontant(k.cagnotte, apport);
      AjouterMontant(bilan.total, apport);
      // A pot that gets nothing this time is still listed while it holds money; only an empty one
      // is skipped.
      if (valeur == 0 && estNul(k.cagnotte)) continue;
      AjouterMontant(bilan.cumul, k.cagnotte);
      LigneBilan ligne;
      ligne.ordreScan = c * COTE + l;
      ligne.colonne = c;
      ligne.ligne = l;
      ligne.image = k.type->image;
      ligne.textes = {"", texteMontant(k.type->prix()), quantite(valeur), texteMontant(apport),
                      texteMontant(k.cagnotte)};
      bilan.lignes.push_back(std::move(ligne));
    }
  if (options_.bilanCagnottes) dialogues_.montrerBilan(bilan);
  return bilan;
}

// Pays only the thrower's own bets, over each event and each target player. The bets and their
// counts are read, not reset.
Bilan Partie::PayerParis(int lanceur) {
  Bilan bilan = nouveauBilan(SorteBilan::Paris, plateau_);
  for (int e = 0; e < NB_EVENEMENTS; ++e)
    for (int t = 0; t < NB_JOUEURS; ++t) {
      const Pari& p = paris_[e][lanceur][t];
      if (!p.actif || p.compte == 0) continue;
      const TypeCase& evenement = p.typeEvenement();
      // A copy, so the multiplication leaves the event's price alone.
      score gain = evenement.prix();
      MultiplierMontant(gain, p.compte);
      AjouterMontant(bilan.total, gain);
      LigneBilan ligne;
      // Event first, then target: event 4 on player 2 gives 4 * 6 + 2 = 26.
      ligne.ordreScan = e * NB_JOUEURS + t;
      ligne.evenement = e;
      ligne.cible = t;
      ligne.image = evenement.image;
      ligne.pion = t;
      ligne.textes = {"", "", texteMontant(evenement.prix()), quantite(p.compte), texteMontant(gain)};
      bilan.lignes.push_back(std::move(ligne));
    }
  if (options_.bilanParis) dialogues_.montrerBilan(bilan);
  // The thrower is credited once the report is closed.
  CrediterJoueur(lanceur, bilan.total);
  AjouterBilan(joueurs_[lanceur], bilan.total, GainsParis);
  return bilan;
}

}  // namespace vmrel
