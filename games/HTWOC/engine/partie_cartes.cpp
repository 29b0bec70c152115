// The effects of the 32 cards.
#include "engine/partie.h"

namespace htwoc {

namespace {
// Square named by the cards that carry "%s".
int caseNommee(int carte) {
  // These squares repeat the targets used in effetCarte (card 20 shows the name of square 11 and
  // moves to 11), so a change on one side must be made on the other. The result -1 tells
  // AppliqueCarte that the text has nothing to fill in.
  switch (carte) {
    case 12:
      return 1;
    case 16:
      return 15;
    case 20:
      return 11;
    case 26:
      return 24;
    case 27:
      return 39;
    default:
      return -1;
  }
}
}  // namespace

// The amount enters cartesPayees before the debit is tried, so a player who goes bankrupt here
// still has the whole sum recorded. The pot is fed only after a debit that succeeded, and only
// when bit 2 of creditPG is set.
void Partie::payerCarte(int j, int32_t montant) {
  Joueur& J = joueurEnJeu(j);
  cumuler(J.cartesPayees, montant);
  if (!Debite(j, montant, 0)) {
    Faillite(j);
    return;
  }
  if (e_.options.creditPG & 2) alimenterCagnotte(montant);
}

// The total grows by what Credite returns, not by the amount asked for.
void Partie::recevoirCarte(int j, int32_t montant) {
  cumuler(joueurEnJeu(j).cartesRecues, Credite(j, montant));
}

// For card 22, three houses and two hotels cost 3 × 2500 + 2 × 10000 = 27500.
void Partie::reparations(int32_t parMaison, int32_t parHotel) {
  const int j = e_.courant;
  const Joueur& J = joueurEnJeu(j);
  const int32_t total = hotels(J, e_.plateau) * parHotel + maisons(J, e_.plateau) * parMaison;
  if (total == 0) {
    annoncer(t().sansConstruction, t().sansConstruction.texte);
    // Both repair cards, 22 and 30, lie in pack 1, so the replacement comes from the same pack and
    // can lead back here.
    if (e_.options.creditPG & 16) AppliqueCarte(1);
    return;
  }
  annoncer(t().totalReparations, remplir(t().totalReparations.texte, {total}));
  payerCarte(j, total);
}

void Partie::AppliqueCarte(int paquet) {
  e_.cartes.paquetCourant = paquet;
  e_.cartes.carteCourante = e_.cartes.TireCarte(paquet);
  // Cards are numbered across both packs, sixteen to each: card 4 of pack 1 is 1 × 16 + 4 = 20.
  const int carte = paquet * CARTES_PAR_PAQUET + e_.cartes.carteCourante;
  const int nommee = caseNommee(carte);
  const std::string modele = t().cartes[static_cast<size_t>(carte)];
  dialogues_.afficherCarte(paquet, e_.cartes.carteCourante,
                           nommee >= 0 ? remplir(modele, {e_.plateau.nomCase(nommee)}) : modele);
  effetCarte(paquet, carte);
}

void Partie::effetCarte(int paquet, int carte) {
  (void)paquet;
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  // ArriveeCase has to follow the move, since it deals with the square the pawn now stands on.
  auto avancer = [&](int cible) {
    DeplacePion(j, cible, +1, false, 40);
    ArriveeCase();
  };
  switch (carte) {
    case 0:
    case 17:
      AllerPrison();
      break;
    case 1:
      for (int k = 0; k < e_.nbJoueurs; ++k) {
        if (k == j || joueurEnJeu(k).enFaillite) continue;
        if (Debite(k, 1000, j + 1)) {
          // Payer and receiver both book 1000 - rendu, so their totals agree: with
          // produitLiquidation at 0 and reglerCreancier returning 600, rendu is 400 and each side
          // records 600.
          const int32_t rendu = 1000 - joueurEnJeu(k).produitLiquidation - reglerCreancier(k, j, 1000);
          cumuler(joueurEnJeu(k).cartesPayees, 1000 - rendu);
          cumuler(J.cartesRecues, 1000 - rendu);
        } else {
          cumuler(joueurEnJeu(k).cartesPayees, 1000);
          Faillite(k);
        }
      }
      break;
    case 2:
      recevoirCarte(j, 20000);
      break;
    case 3:
      recevoirCarte(j, 5000);
      break;
    case 4:
      recevoirCarte(j, 2000);
      break;
    case 5:
    case 7:
      payerCarte(j, 5000);
      break;
    case 6: {
      bool payer;
      if (J.automate) {
        payer = alea_.Random(2) == 0;
        const Annonce& a = payer ? t().choixPayer : t().choixTirer;
        annoncerAuto(j, a, remplir(a.texte, {J.nom}));
      } else {
        payer = dialogues_.choisirAmende(j);
      }
      if (payer)
        payerCarte(j, 1000);
      else
        AppliqueCarte(1);
      break;
    }
    case 8:
      payerCarte(j, 10000);
      break;
    case 9:
    case 21:
      avancer(0);
      break;
    case 10:
      recevoirCarte(j, 2500);
      break;
    case 11:
      recevoirCarte(j, 10000);
      break;
    case 12:
      DeplacePion(j, 1, -1, false, 40);
      ArriveeCase();
      break;
    case 13:
      recevoirCarte(j, 1000);
      break;
    case 14:
      recevoirCarte(j, 10000);
      break;
    case 15:
    case 31: {
      // Integer division gives the pack: 15 / 16 = 0 and 31 / 16 = 1. The flag in sortieDetenue
      // and the player's bit must change together, because a position where they disagree is
      // refused on loading.
      const int p = carte / CARTES_PAR_PAQUET;
      e_.cartes.sortieDetenue[static_cast<size_t>(p)] = true;
      J.cartesSortie |= 1 << p;
      break;
    }
    case 16:
      avancer(15);
      break;
    case 18:
      payerCarte(j, 1500);
      break;
    case 19:
      payerCarte(j, 2000);
      break;
    case 20:
      avancer(11);
      break;
    case 22:
      reparations(2500, 10000);
      break;
    case 23:
      recevoirCarte(j, 5000);
      break;
    case 24:
      payerCarte(j, 15000);
      break;
    case 25:
      // Adding 37 modulo 40 is three squares back without a negative value: from square 1, 38 % 40
      // = 38.
      DeplacePion(j, (J.caseActuelle + 37) % NB_CASES, -1, false);
      ArriveeCase();
      break;
    case 26:
      avancer(24);
      break;
    case 27:
      avancer(39);
      break;
    case 28:
      recevoirCarte(j, 15000);
      break;
    case 29:
      recevoirCarte(j, 10000);
      break;
    case 30:
      reparations(4000, 11500);
      break;
    default:
      break;
  }
}

}  // namespace htwoc
