// Money: debit with liquidation, bankruptcy, mortgages, buildings, auctions, a human's operations.
#include <algorithm>

#include "engine/partie.h"

namespace htwoc {

// Measures cash plus goods handed over in kind against the debt being settled. The liquidation
// loops retest it between sales, so they stop as soon as the debt is met. It relies on montantDu
// and produitLiquidation, which Debite sets before it calls Liquidations.
bool Partie::couvert(int j) const {
  const Joueur& J = joueurEnJeu(j);
  return J.especes + J.produitLiquidation >= J.montantDu;
}

// Player j is a 0-based index, while creancier is a 1-based player number with 0 for the bank.
// With enough cash the amount is simply taken; otherwise rounds of liquidation follow. A false
// return takes nothing from the cash, but whatever was sold or mortgaged on the way stays sold or
// mortgaged.
bool Partie::Debite(int j, int32_t montant, int creancier) {
  Joueur& J = joueurEnJeu(j);
  J.produitLiquidation = 0;
  J.creancier = creancier;
  if (montant <= J.especes) {
    J.especes -= montant;
    if (creancier == 0) signalerPaiement(j, PAIEMENT_BANQUE, montant);
    return true;
  }
  annoncer(t().pasAssez, remplir(t().pasAssez.texte, {J.nom}), Style::Exclamation);
  // This snapshot lets later tests tell cash raised by liquidation, especes - especesAvant, from
  // cash held at the start.
  J.especesAvant = J.especes;
  J.montantDu = montant;
  bool paye = false;
  for (;;) {
    if (Liquidations(j)) {
      paye = montant <= J.especes + J.produitLiquidation;
      // An automatic player gets a single round, since liquidationsAutomate already repeats its
      // own passes. A human still short is asked next: yes gives up, no opens another round.
      if (paye || J.automate) break;
      const int32_t manque = montant - J.especes - J.produitLiquidation;
      if (question(t().manqueSur, remplir(t().manqueSur.texte, {manque}), t().manqueSur.titre)) break;
    } else {
      annoncer(t().plusDeLiquidation, t().plusDeLiquidation.texte);
      paye = montant <= J.especes + J.produitLiquidation;
      break;
    }
  }
  if (paye) {
    // Example: 3000 in cash, 10000 due, 4000 raised by mortgages and a property worth 3500 handed
    // over. Cash is then 7000, and 7000 + 3500 - 10000 leaves 500.
    J.especes += J.produitLiquidation - montant;
    // What was given in kind is not paid in cash; a creditor player is paid by the caller.
    if (creancier == 0) signalerPaiement(j, PAIEMENT_BANQUE, montant - J.produitLiquidation);
  } else {
    annoncer(t().pasAssezLiquide, remplir(t().pasAssezLiquide.texte, {montant}));
    // The gap is stored as a negative number: 3000 in hand for 10000 due gives -7000.
    J.manque = J.especes - montant;
  }
  return paye;
}

// One round of liquidation: the get-out cards first, then the dialogue for a human or
// liquidationsAutomate for an automatic player. Returns true if either step did something, which
// tells Debite to check the debt again.
bool Partie::Liquidations(int j) {
  Joueur& J = joueurEnJeu(j);
  bool fait = false;
  for (int paquet = 0; paquet < 2; ++paquet) {
    if (!(J.cartesSortie & (1 << paquet)) || couvert(j)) continue;
    // With a player as creditor the card counts for 5000 in kind, and is skipped if that would
    // take the proceeds raised since the snapshot above the debt. With nothing raised yet, a debt
    // of 4000 keeps the card and a debt of 5000 lets it go.
    if (J.creancier != 0 && J.especes + J.produitLiquidation + 5000 - J.especesAvant > J.montantDu) continue;
    bool vendre;
    if (J.automate) {
      vendre = RisqueFaible(j);
      annoncerAuto(j, vendre ? t().vendsCarte : t().vendsPasCarte,
                   vendre ? t().vendsCarte.texte : t().vendsPasCarte.texte);
    } else {
      vendre = question(t().questionVenteCarte, t().questionVenteCarte.texte);
    }
    if (!vendre) continue;
    fait = true;
    // The bank takes the card back and pays cash, so especes rises. A player creditor receives the
    // card itself, so its value goes to produitLiquidation and no cash moves.
    if (J.creancier == 0) {
      rendreCarteSortie(j, paquet);
      Credite(j, 5000);
    } else {
      J.cartesSortie &= ~(1 << paquet);
      joueurEnJeu(J.creancier - 1).cartesSortie |= 1 << paquet;
      J.produitLiquidation += 5000;
    }
  }
  // The call stands first on purpose: with fait on the left, a sold card would short-circuit the
  // dialogue and it would not open.
  if (!J.automate) return dialogues_.liquider(j) || fait;
  return liquidationsAutomate(j) || fait;
}

// Gives up unbuilt squares first, by transfer or mortgage, and sells buildings only if that leaves
// the debt uncovered. Each loop tests couvert before the next square.
bool Partie::liquidationsAutomate(int j) {
  Joueur& J = joueurEnJeu(j);
  Plateau& P = e_.plateau;
  bool fait = false;
  auto passeCases = [&] {
    bool change = false;
    // Squares whose group lacks the most for j go first, so complete groups are touched last. The
    // count is read afresh for each square because a transfer changes it for the rest of the
    // group.
    for (int m = 3; m >= 0; --m)
      for (int c = 1; c < NB_CASES && !couvert(j); ++c) {
        const Parcours& p = P[c];
        if (!p.achetable() || p.proprietaire != j + 1 || p.hypotheque || p.constructions > 0) continue;
        if (!P.Cessible(c, j) || P.CasesManquantes(c, j) != m) continue;
        const int manqueCreancier = P.CasesManquantes(c, J.creancier - 1);
        // The ceiling drops as the debt grows and as the creditor gets nearer to completing the
        // group. Example: debt 50000, group of 3, m = 2, creditor lacking 1, dearest price 10000:
        // 200000 - 50000 - (9 - 2 - 2) * 10000 = 100000.
        const int64_t plafond =
            200000LL - J.montantDu -
            static_cast<int64_t>(3 * p.tailleGroupe - m - 2 * manqueCreancier) * P.PrixMaxGroupe(c);
        const std::string nom = P.nomCase(c);
        // A transfer counts at full price and gives no change, so the price must fit within the
        // debt along with what was already raised. With 20000 due and 6000 raised, a square at
        // 14000 can go; a dearer one is mortgaged for half its price.
        if (J.especes + J.produitLiquidation + p.prix - J.especesAvant <= J.montantDu &&
            nature(J, P) <= plafond) {
          P.MajArrivees(c, j + 1, J.creancier);
          P[c].proprietaire = J.creancier;
          J.produitLiquidation += p.prix;
          annoncerAuto(j, t().liquidePropriete,
                       remplir(t().liquidePropriete.texte, {J.nom, nom, nomProprietaire(J.creancier)}), c);
        } else {
          (void)Hypotheque(c, j);
          annoncerAuto(j, t().hypotheque, remplir(t().hypotheque.texte, {J.nom, nom, p.prix / 2}), c);
        }
        change = fait = true;
      }
    return change;
  };
  // A transfer raises the missing count of the group's other squares, perhaps to a value of m
  // already passed, so another pass is needed to reach them. This ends because a square handled
  // once is either no longer j's or mortgaged, and is not picked again.
  while (passeCases()) {
  }
  bool vendu = false;
  // Going down level by level takes one building from each square at the highest level before
  // touching the next, which keeps groups even.
  for (int b = HOTEL; b >= 1; --b)
    for (int c = 1; c < NB_CASES && !couvert(j); ++c) {
      const Parcours& p = P[c];
      if (p.genre != Genre::Rue || p.proprietaire != j + 1 || p.constructions != b) continue;
      // A hotel sold leaves four houses on the square, so with a limited stock four must be
      // available.
      if (e_.options.constructionsLimitees() && b == HOTEL && P.MaisonsDisponibles() < 4) continue;
      const int32_t prix = Plateau::valeurVenteConstruction(c);
      const Annonce& a = b == HOTEL ? t().vendHotel : t().vendMaison;
      VendConstruction(c, j);
      annoncerAuto(j, a, remplir(a.texte, {J.nom, P.nomCase(c), prix}), c);
      vendu = fait = true;
    }
  // Squares just cleared of their last building can now be transferred or mortgaged, which the
  // first passes refused.
  if (vendu && !couvert(j)) passeCases();
  return fait;
}

// Winds up player j in favour of the creditor recorded by his last Debite: a player inherits
// squares and cards, whereas the bank takes them back and may auction the squares.
void Partie::Faillite(int j) {
  Joueur& J = joueurEnJeu(j);
  Plateau& P = e_.plateau;
  annoncer(t().faillite, remplir(t().faillite.texte, {J.nom}), Style::Exclamation);
  // Must be set before the squares are dealt with, because VenteEncheres leaves out bankrupt
  // players when it draws up the bidders.
  J.enFaillite = true;
  e_.nbFaillites += 1;
  const int creancier = J.creancier;
  if (creancier == 0 && e_.options.avecEncheres)
    annoncer(t().encheresFaillite, remplir(t().encheresFaillite.texte, {J.nom}));
  int32_t solde = 0, valeurHeritee = 0;
  for (int c = 0; c < NB_CASES; ++c) {
    if (!P[c].achetable() || P[c].proprietaire != j + 1) continue;
    solde += P[c].constructions * Plateau::valeurVenteConstruction(c);
    P[c].constructions = 0;
    if (creancier != 0) {
      P.MajArrivees(c, j + 1, creancier);
      P[c].proprietaire = creancier;
      // A mortgaged square is inherited at half price and costs the heir a twentieth of the price.
      // At 20000 it adds 10000 to the inherited value and takes 1000 off solde, to which buildings
      // add their sale value.
      valeurHeritee += P[c].prix / (1 + (P[c].hypotheque ? 1 : 0));
      if (P[c].hypotheque) solde -= P[c].prix / 20;
    } else {
      // Mortgage and owner are cleared before the auction, which treats the square as the bank's.
      // If nobody buys, it stays with the bank.
      P[c].hypotheque = false;
      // Given back to the bank without touching the arrival places, as the rules always did.
      P[c].proprietaire = 0;
      if (e_.options.avecEncheres) VenteEncheres(c);
    }
  }
  for (int paquet = 0; paquet < 2; ++paquet) {
    if (!(J.cartesSortie & (1 << paquet))) continue;
    if (creancier != 0)
      joueurEnJeu(creancier - 1).cartesSortie |= 1 << paquet;
    else
      e_.cartes.sortieDetenue[static_cast<size_t>(paquet)] = false;
  }
  J.cartesSortie = 0;
  if (creancier != 0) {
    const int k = creancier - 1;
    if (valeurHeritee > 0)
      annoncer(t().heriteProprietes,
               remplir(t().heriteProprietes.texte, {joueurEnJeu(k).nom, J.nom, valeurHeritee}));
    if (solde > 0) {
      annoncer(t().heriteArgent, remplir(t().heriteArgent.texte, {joueurEnJeu(k).nom, J.nom, solde}));
      Credite(k, solde);
    } else if (solde < 0) {
      annoncer(t().doitPayer, remplir(t().doitPayer.texte, {joueurEnJeu(k).nom, J.nom, -solde}));
      // The heir may fail in turn. Debite has just set his creditor to the bank, so this nested
      // bankruptcy passes nothing on to another player.
      if (!Debite(k, -solde, 0)) Faillite(k);
    }
  }
  signalerPaiement(j, PAIEMENT_BANQUE, J.especes);
  J.especes = 0;
  // Places are handed out from a counter going down, so those out earlier get higher numbers. An
  // heir who fell in the nested call has already taken his, ahead of j.
  J.placeFinale = e_.compteurPlaces;
  e_.compteurPlaces -= 1;
  RecordsFinDePartie(j);
}

// Second half of a payment between players, to be called after a successful Debite and before the
// payer's next one, which resets produitLiquidation. If 10000 was due and 3500 went in kind, 6500
// is credited; should Credite accept only 6000, the other 500 returns to the payer.
int32_t Partie::reglerCreancier(int payeur, int beneficiaire, int32_t montant) {
  Joueur& P = joueurEnJeu(payeur);
  const int32_t du = montant - P.produitLiquidation;
  const int32_t recu = Credite(beneficiaire, du, payeur);
  // No more than what he paid a moment ago: it fits in his cash.
  P.especes += du - recu;
  return recu;
}

// Returns 0 when done and 1 when refused, on a built or already mortgaged square. Ownership is not
// checked here, so callers test it first.
int32_t Partie::Hypotheque(int c, int j) {
  Parcours& p = e_.plateau[c];
  if (p.constructions > 0 || p.hypotheque) return 1;
  Credite(j, p.prix / 2);
  p.hypotheque = true;
  return 0;
}

void Partie::AjouteConstruction(int c) { e_.plateau[c].constructions += 1; }

// Does nothing on a bare square. The even-building rule and the house stock are left to the
// callers.
void Partie::VendConstruction(int c, int j) {
  Parcours& p = e_.plateau[c];
  if (p.constructions == 0) return;
  Credite(j, Plateau::valeurVenteConstruction(c));
  p.constructions -= 1;
}

// ---------------------------------------------------------------------------------------------
// A human's operations

bool Partie::operationPossible(ModeOperation mode, int c, int j) const {
  // The single rule book for square operations: the search and the human operations below both go
  // through it, and it changes nothing.
  const Plateau& P = e_.plateau;
  const Parcours& p = P[c];
  if (!p.achetable()) return false;
  auto groupeAuJoueur = [&] {
    std::array<int, 4> g{};
    const int n = P.casesDuGroupe(c, g);
    for (int i = 0; i < n; ++i) {
      const Parcours& q = P[g[static_cast<size_t>(i)]];
      if (q.proprietaire != j + 1 || q.hypotheque) return false;
    }
    return true;
  };
  // Finds the lowest or highest building level in the group. With levels 2, 2 and 1, only the
  // square at 1 may be built on and only those at 2 may sell.
  auto extreme = [&](bool plusPetit) {
    std::array<int, 4> g{};
    const int n = P.casesDuGroupe(c, g);
    int v = p.constructions;
    for (int i = 0; i < n; ++i) {
      const int b = P[g[static_cast<size_t>(i)]].constructions;
      v = plusPetit ? std::min(v, b) : std::max(v, b);
    }
    return v;
  };
  switch (mode) {
    case ModeOperation::Consultation:
      return true;
    case ModeOperation::Construction:
      return p.genre == Genre::Rue && p.proprietaire == j + 1 && p.constructions < HOTEL &&
             P.ConstructionPossible(c, e_.options.constructionsLimitees()) && groupeAuJoueur() &&
             p.constructions == extreme(true);
    case ModeOperation::Achat:
      return p.proprietaire != 0 && p.proprietaire != j + 1 && !p.hypotheque && p.constructions == 0 &&
             P.Cessible(c, p.proprietaire - 1);
    case ModeOperation::Hypotheque:
      return p.proprietaire == j + 1 && !p.hypotheque && P.Cessible(c, j);
    case ModeOperation::LeveeHypotheque:
      return p.proprietaire == j + 1 && p.hypotheque;
    case ModeOperation::VenteConstruction:
      return p.genre == Genre::Rue && p.proprietaire == j + 1 && p.constructions > 0 &&
             (!e_.options.constructionsLimitees() || p.constructions < HOTEL ||
              P.MaisonsDisponibles() >= 4) &&
             groupeAuJoueur() && p.constructions == extreme(false);
    // The full price must fit in what is still missing: with 10000 due and 3000 in cash, a square
    // worth up to 7000 can be handed over.
    case ModeOperation::Liquidation: {
      const Joueur& J = joueurEnJeu(j);
      return p.proprietaire == j + 1 && !p.hypotheque && P.Cessible(c, j) &&
             J.especes + J.produitLiquidation + p.prix <= J.montantDu;
    }
  }
  return false;
}

// Walks the board in a circle from c, forwards or backwards by the sign of sens, and stops at the
// first square allowing the operation. c is both input and result, and names a match only when the
// return is true.
bool Partie::RechercheCase(int& c, int sens, bool departInclus, ModeOperation mode, int j) const {
  const int pas = sens < 0 ? -1 : 1;
  // The double modulo also brings negative values onto the board: -1 becomes NB_CASES - 1.
  c = ((c % NB_CASES) + NB_CASES) % NB_CASES;
  if (departInclus && operationPossible(mode, c, j)) return true;
  // Start excluded, the start square is the last one tested: a lone candidate is found again.
  for (int n = departInclus ? 1 : 0; n < NB_CASES; ++n) {
    c = (c + pas + NB_CASES) % NB_CASES;
    if (operationPossible(mode, c, j)) return true;
  }
  return false;
}

bool Partie::construire(int c, int j) {
  if (!operationPossible(ModeOperation::Construction, c, j)) return false;
  const int32_t cout = Plateau::coutConstruction(c);
  annoncer(t().coutConstruction, remplir(t().coutConstruction.texte, {cout}));
  if (!Debite(j, cout, 0)) {
    annoncer(t().constructionAnnulee, t().constructionAnnulee.texte, Style::Exclamation);
    return false;
  }
  // Checked again after the payment, because raising the money may have cost the player a square
  // of this very group. The price is then refunded.
  if (!e_.plateau.GroupeEntier(c) || e_.plateau[c].proprietaire != j + 1) {
    annoncer(t().groupeIncomplet, t().groupeIncomplet.texte, Style::Exclamation);
    Credite(j, cout);
    return false;
  }
  AjouteConstruction(c);
  annoncer(t().nouveauLoyer, remplir(t().nouveauLoyer.texte, {e_.plateau.Loyer(c, 7)}));
  return true;
}

bool Partie::leverHypotheque(int c, int j) {
  if (!operationPossible(ModeOperation::LeveeHypotheque, c, j)) return false;
  // That is 55% of the price, the half lent plus a tenth of it: a square at 20000 brought 10000
  // and costs 11000 to free.
  const int32_t cout = e_.plateau[c].prix * 11 / 20;
  annoncer(t().coutLevee, remplir(t().coutLevee.texte, {cout}));
  if (!Debite(j, cout, 0)) {
    annoncer(t().leveeAnnulee, t().leveeAnnulee.texte, Style::Exclamation);
    return false;
  }
  // No second ownership check is made: a mortgaged square is refused by
  // ModeOperation::Liquidation, so liquiderPropriete cannot hand it over during the payment.
  e_.plateau[c].hypotheque = false;
  return true;
}

void Partie::rapportLiquidation(int j) {
  const Joueur& J = joueurEnJeu(j);
  if (J.especes + J.produitLiquidation < J.montantDu)
    annoncer(t().manqueLiquidation,
             remplir(t().manqueLiquidation.texte, {J.montantDu - J.especes - J.produitLiquidation}));
  else
    annoncer(t().assezLiquide, remplir(t().assezLiquide.texte, {J.montantDu}));
}

bool Partie::hypothequer(int c, int j) {
  if (!operationPossible(ModeOperation::Hypotheque, c, j)) return false;
  (void)Hypotheque(c, j);
  rapportLiquidation(j);
  return true;
}

bool Partie::vendreConstruction(int c, int j) {
  if (!operationPossible(ModeOperation::VenteConstruction, c, j)) return false;
  VendConstruction(c, j);
  rapportLiquidation(j);
  return true;
}

// Hands a square to the creditor, or to the bank when creancier is 0. Unlike hypothequer it adds
// no cash: the full price goes to produitLiquidation, so it makes sense only while a Debite is
// under way.
bool Partie::liquiderPropriete(int c, int j) {
  if (!operationPossible(ModeOperation::Liquidation, c, j)) return false;
  Joueur& J = joueurEnJeu(j);
  e_.plateau.MajArrivees(c, j + 1, J.creancier);
  e_.plateau[c].proprietaire = J.creancier;
  J.produitLiquidation += e_.plateau[c].prix;
  rapportLiquidation(j);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Auctions

void Partie::VenteEncheres(int c) {
  Plateau& P = e_.plateau;
  const std::string nom = P.nomCase(c);
  const int32_t ouverture = P[c].prix / 2;
  // The best price starts at the opening, half the list price, and a bid must be strictly above it
  // to lead.
  int32_t meilleure = ouverture;
  int meilleur = -1;
  std::array<int32_t, NB_JOUEURS_MAX> offres{};
  annoncer(t().miseEnVente, remplir(t().miseEnVente.texte, {nom}), Style::Information, c);
  const int n = e_.nbJoueurs;
  std::array<int, NB_JOUEURS_MAX> ordre{};
  int nbOrdre = 0;
  // Bidding follows turn order from the current player, without the bankrupt ones.
  for (int k = 0; k < n; ++k) {
    const int j = (e_.courant + k) % n;
    if (!joueurEnJeu(j).enFaillite) ordre[static_cast<size_t>(nbOrdre++)] = j;
  }
  if (nbOrdre == 0) return;
  const int dernier = ordre[static_cast<size_t>(nbOrdre - 1)];
  bool change = true;
  while (change) {
    change = false;
    bool releve = false;
    for (int k = 0; k < nbOrdre; ++k) {
      const int j = ordre[static_cast<size_t>(k)];
      // The last bidder is not asked to outbid himself when he leads and nobody has raised during
      // this pass.
      if (j == dernier && !releve && meilleur == j) continue;
      Joueur& J = joueurEnJeu(j);
      int32_t offre = 0;
      if (J.automate) {
        const int32_t limite = PrixAutomate(j, c, 0, 1);
        if (limite < meilleure || offres[static_cast<size_t>(j)] == meilleure) continue;
        // Moves a quarter of the way from the best bid to the limit, rounded down to 50: best
        // 10000 and limit 14000 give 44000 / 200 * 50 = 11000. With a limit of 10100 the result is
        // still 10000, which does not lead.
        const int32_t nouvelle = static_cast<int32_t>((3LL * meilleure + limite) / 200 * 50);
        if (nouvelle > J.especes) continue;
        offre = nouvelle;
        offres[static_cast<size_t>(j)] = offre;
        annoncerAuto(j, t().offreAutomate, remplir(t().offreAutomate.texte, {J.nom, nom, offre}), c);
      } else {
        offres[static_cast<size_t>(j)] = std::max(offres[static_cast<size_t>(j)], ouverture);
        for (;;) {
          if (!question(t().questionOffre, remplir(t().questionOffre.texte, {J.nom, nom}))) break;
          annoncer(t().offreHumain,
                   remplir(t().offreHumain.texte, {J.nom, nom, offres[static_cast<size_t>(j)]}));
          const int32_t prix = dialogues_.demanderPrix(j, offres[static_cast<size_t>(j)], nom);
          if (prix <= 0) break;
          // A failed password check returns to the question instead of losing the player's turn to
          // bid.
          if (!ControleMotDePasse(j, false, remplir(t().proposition, {nom, prix}))) {
            annoncer(t().propositionAnnulee, t().propositionAnnulee.texte);
            continue;
          }
          if (prix <= offres[static_cast<size_t>(j)]) {
            annoncer(t().propositionIgnoree, t().propositionIgnoree.texte);
          } else {
            offres[static_cast<size_t>(j)] = prix;
            offre = prix;
          }
          break;
        }
      }
      if (offre > meilleure) {
        // The first player of a pass opening the bidding does not by itself call another pass.
        if (!(k == 0 && meilleure == ouverture)) change = true;
        meilleure = offre;
        meilleur = j;
        releve = true;
      }
    }
  }
  if (meilleur < 0) {
    annoncer(t().personneNAchete, remplir(t().personneNAchete.texte, {nom}));
    return;
  }
  int acheteur = meilleur;
  int32_t prix = meilleure;
  annoncer(t().adjuge, remplir(t().adjuge.texte, {nom, joueurEnJeu(acheteur).nom, prix}), Style::Information,
           c);
  // Payment may fail without making the bidder bankrupt; the square is then offered to another
  // bidder at that bidder's own recorded price.
  for (;;) {
    if (Debite(acheteur, prix, 0)) {
      P.MajArrivees(c, 0, acheteur + 1);
      P[c].proprietaire = acheteur + 1;
      return;
    }
    // Clearing the offer keeps a bidder who could not pay from being chosen again, so the
    // candidates run out.
    offres[static_cast<size_t>(acheteur)] = 0;
    annoncer(t().venteNonReglee, t().venteNonReglee.texte);
    int suivant = -1;
    for (int k = 1; k < n; ++k) {
      const int j = (acheteur + k) % n;
      if (!joueurEnJeu(j).enFaillite && offres[static_cast<size_t>(j)] >= ouverture) suivant = j;
    }
    if (suivant < 0) {
      annoncer(t().personneNAchete, remplir(t().personneNAchete.texte, {nom}));
      return;
    }
    acheteur = suivant;
    prix = offres[static_cast<size_t>(suivant)];
  }
}

}  // namespace htwoc
