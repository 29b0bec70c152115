// The computer players' decisions: prison safety, prices, purchases, requests, lifting, building.
#include <algorithm>
#include <cmath>

#include "engine/partie.h"

namespace htwoc {

namespace {
// Adds up the rents of squares owned by the other players, as a measure of how dear the board is
// for j. Bank squares and his own count for nothing.
int32_t loyersAdverses(const EtatJeu& e, int j) {
  int32_t somme = 0;
  for (int c = 0; c < NB_CASES; ++c) {
    const Parcours& p = e.plateau[c];
    if (p.achetable() && p.proprietaire != 0 && p.proprietaire != j + 1) somme += e.plateau.Loyer(c, 7);
  }
  return somme;
}
}  // namespace

// True while the adverse rents total 60000 or less. Liquidations uses it to let an automatic
// player sell a get-out card.
bool Partie::RisqueFaible(int j) const { return 20000 + loyersAdverses(e_, j) <= 80000; }

// The card loses value as adverse rents rise. No rents give 80000 / 20001 * 1250, rounded to 5000;
// rents of 60000 give 1250. The last step rounds down to a multiple of 50.
int32_t Partie::PrixCarteSortie(int j) const {
  const double s = 20001.0 + loyersAdverses(e_, j);
  const auto prix = static_cast<int32_t>(80000.0 / s * 1250.0 + 0.5);
  return prix / 50 * 50;
}

// Buys only if the cash could also pay for the rest of the group at its dearest price. With 3
// squares missing, this one at 10000 and a maximum of 12000, 2 * 12000 + 10000 = 34000 is needed.
bool Partie::DecisionAchat(int j, int c) const {
  const Plateau& P = e_.plateau;
  const int64_t besoin = static_cast<int64_t>(P.CasesManquantes(c, j) - 1) * P.PrixMaxGroupe(c) + P[c].prix;
  return besoin <= joueurEnJeu(j).especes;
}

// Values square c for player j, as a buyer when mode is 1 and as a seller when it is 0. autre is
// the other party's 1-based number, or 0 when there is none, as in an auction.
int32_t Partie::PrixAutomate(int j, int c, int autre, int mode) const {
  const Plateau& P = e_.plateau;
  const int emplacement = Plateau::emplacementArrivee(c);
  int n = 0;
  // Counts the players with an arrival place for this group; together with j's own place it sets
  // the bonus below.
  for (int k = 0; k < NB_JOUEURS_MAX; ++k)
    if (P.arrivee(emplacement, k) > 0) ++n;
  const int r = P.arrivee(emplacement, j);
  const int64_t prix = P[c].prix;
  const auto& coef = e_.options.coefAV;
  auto indice = [](int manque) { return static_cast<size_t>(std::clamp(manque, 0, 4)); };
  // The first index picks the buyer's or seller's coefficients and the second how many squares are
  // missing. The other party's factor is read from the opposite row.
  const int64_t base = prix + coef[mode == 1 ? 0 : 1][indice(P.CasesManquantes(c, j))] * prix / 10;
  const int64_t f = autre == 0 ? 10 : coef[mode == 1 ? 1 : 0][indice(P.CasesManquantes(c, autre - 1))];
  // Example without another party: price 10000 and coefficient 2 give base 12000, and f = 10
  // doubles it to 24000. With n = 3 and r = 1 the bonus is 2 * 10% of the price, so 26000. The
  // last to arrive, r = n, gets no bonus.
  const int64_t resultat = base + f * base / 10 + (r > 0 ? prix * (n - r) * 10 / 100 : 0);
  return static_cast<int32_t>(std::clamp<int64_t>(resultat, INT32_MIN, INT32_MAX));
}

// The seller announces his limit before comparing, so a refused buyer knows what would have been
// enough. An offer equal to the limit is accepted.
bool Partie::AccepteVente(int vendeur, int c, int acheteur, int32_t offre) {
  const int32_t limite = PrixAutomate(vendeur, c, acheteur + 1, 0);
  annoncerAuto(vendeur, t().venteSeulement,
               remplir(t().venteSeulement.texte, {joueurEnJeu(vendeur).nom, e_.plateau.nomCase(c), limite}),
               c);
  return limite <= offre;
}

bool Partie::AccepteVenteCarte(int vendeur, int32_t offre) {
  const int32_t limite = PrixCarteSortie(vendeur);
  annoncerAuto(vendeur, t().venteCarteSeulement,
               remplir(t().venteCarteSeulement.texte, {joueurEnJeu(vendeur).nom, limite}));
  return limite <= offre;
}

// Restrains only automatic players asking a human. The quotient of the policy by 4 decides: 0
// forbids, 2 or more allows, and 1 consults the requests already made, with the remainder setting
// how strictly.
bool Partie::DemandeAutorisee(int demandeur, int cible, int genre, int c) const {
  const Joueur& D = joueurEnJeu(demandeur);
  if (joueurEnJeu(cible).automate || !D.automate) return true;
  const int politique = e_.options.dmdAchAuto;
  if (politique / 4 == 0) return false;
  if (politique / 4 >= 2) return true;
  const int b = politique % 4;
  // For a card, only bit 2 of the remainder matters: unset, each seller can be asked once; set,
  // one request to anybody uses up the right.
  if (genre == 1) {
    if (!(b & 2)) return !D.demandesCarte[static_cast<size_t>(cible)];
    return std::none_of(D.demandesCarte.begin(), D.demandesCarte.end(), [](bool v) { return v; });
  }
  const bool p = D.demandesPropriete[static_cast<size_t>(cible)];
  const bool pEtoile =
      std::any_of(D.demandesPropriete.begin(), D.demandesPropriete.end(), [](bool v) { return v; });
  const bool q = D.demandesCase[static_cast<size_t>(c)];
  const bool qEtoile = std::any_of(D.demandesCase.begin(), D.demandesCase.end(), [](bool v) { return v; });
  // Bit 1 extends the memory from this square to any square, and bit 2 from this owner to any
  // owner. So a policy of 6 gives b = 2, where a square already asked for is refused once any
  // owner has been approached; b = 3 allows a single request in all.
  switch (b) {
    case 0:
      return !(p && q);
    case 1:
      return !(p && qEtoile);
    case 2:
      return !(pEtoile && q);
    default:
      return !(pEtoile && qEtoile);
  }
}

// The seller's answer to a proposal, with the messages on both sides.
bool Partie::transactionAcceptee(int vendeur, int acheteur, int32_t prix, const std::string& proposition,
                                 bool parAutomate, int c) {
  // Only obtains the answer: no money, card or square moves here. After a true return the caller
  // still has to run Debite, the transfer and reglerCreancier. A negative c means that a card is
  // being sold.
  const Joueur& V = joueurEnJeu(vendeur);
  if (!V.automate && !V.motDePasse.vide()) annoncer(t().mdpPrix, remplir(t().mdpPrix.texte, {V.nom, prix}));
  bool accepte;
  if (V.automate)
    accepte = c >= 0 ? AccepteVente(vendeur, c, acheteur, prix) : AccepteVenteCarte(vendeur, prix);
  else
    accepte = ControleMotDePasse(vendeur, false, proposition);
  (void)parAutomate;
  if (!accepte) {
    annoncer(t().transactionRefusee, t().transactionRefusee.texte, Style::Exclamation);
    return false;
  }
  if (V.motDePasse.vide() || V.automate)
    annoncer(t().accepteSansMdp, remplir(t().accepteSansMdp.texte, {V.nom, prix}));
  else
    annoncer(t().accepteAvecMdp, t().accepteAvecMdp.texte);
  return true;
}

void Partie::acheterCartesAutomate() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  // Holds the cards each seller had when last approached, so he is approached again only if his
  // holding has changed.
  std::array<int, NB_JOUEURS_MAX> vus{};
  for (;;) {
    int vendeur = -1;
    for (int k = 0; k < e_.nbJoueurs && vendeur < 0; ++k)
      if (k != j && !joueurEnJeu(k).enFaillite && joueurEnJeu(k).cartesSortie != 0 &&
          joueurEnJeu(k).cartesSortie != vus[static_cast<size_t>(k)])
        vendeur = k;
    if (vendeur < 0 || joueurEnJeu(vendeur).automate) return;
    Joueur& V = joueurEnJeu(vendeur);
    // Recorded before any of the continue statements; otherwise a refused request would pick the
    // same seller again without end.
    vus[static_cast<size_t>(vendeur)] = V.cartesSortie;
    if (!DemandeAutorisee(j, vendeur, 1, 0)) continue;
    if (e_.options.dmdAchAuto / 4 == 1) J.demandesCarte[static_cast<size_t>(vendeur)] = true;
    const int32_t prix = PrixCarteSortie(j);
    // Such a low price is reached only once adverse rents pass about 380000.
    if (prix < 250) continue;
    annoncerAuto(j, t().veutCarte, remplir(t().veutCarte.texte, {J.nom, V.nom, prix}));
    if (!transactionAcceptee(vendeur, j, prix, remplir(t().propositionCarte, {prix}), true, -1)) continue;
    if (!Debite(j, prix, vendeur + 1)) {
      annoncer(t().achatAnnule2, t().achatAnnule2.texte, Style::Exclamation);
      continue;
    }
    // Chosen after Debite, since paying may have handed the buyer's own cards to the seller. A
    // seller holding both, value 3, gives up bit 1 and keeps 2; that differs from the recorded 3,
    // so he may be asked for the second.
    const int carte = V.cartesSortie == 2 ? 2 : 1;
    V.cartesSortie &= ~carte;
    J.cartesSortie |= carte;
    reglerCreancier(j, vendeur, prix);
  }
}

void Partie::acheterProprietesAutomate() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  Plateau& P = e_.plateau;
  if ((e_.options.achatsSiToutVendu & 1) && !P.ToutVendu()) return;
  auto candidate = [&](int c) {
    const Parcours& p = P[c];
    return p.achetable() && p.proprietaire != 0 && p.proprietaire != j + 1 && p.constructions == 0 &&
           !p.hypotheque && P.Cessible(c, p.proprietaire - 1);
  };
  bool existe = false;
  for (int c = 1; c < NB_CASES && !existe; ++c) existe = candidate(c) && P.Cessible(c, j);
  if (!existe) return;
  // Tries first the squares that would complete a group, then those leaving one or two still
  // missing. The count is live, so a purchase affects the squares examined after it.
  for (int m = 1; m <= 3; ++m)
    for (int c = 1; c < NB_CASES; ++c) {
      if (J.enFaillite || !candidate(c)) continue;
      const int manque = P.CasesManquantes(c, j);
      // The second test drops groups where the player owns nothing: in a group of 3 with 3
      // missing, no offer is made.
      if (manque != m || manque >= P[c].tailleGroupe) continue;
      const int proprio = P[c].proprietaire - 1;
      const int32_t prix = PrixAutomate(j, c, proprio + 1, 1);
      // The price must be in hand, so an automatic player does not liquidate anything to make this
      // kind of purchase.
      if (prix > J.especes || !DemandeAutorisee(j, proprio, 0, c)) continue;
      // Noted before the answer is known, so a refused request counts too. Only policies 4 to 7
      // read these marks, and only for human owners.
      if (e_.options.dmdAchAuto / 4 == 1 && !joueurEnJeu(proprio).automate) {
        J.demandesPropriete[static_cast<size_t>(proprio)] = true;
        J.demandesCase[static_cast<size_t>(c)] = true;
      }
      const std::string nom = P.nomCase(c);
      annoncerAuto(j, t().veutPropriete, remplir(t().veutPropriete.texte, {J.nom, nom, prix}), c);
      dialogues_.afficherPropriete(c, t().titreAchatParticulier);
      if (!transactionAcceptee(proprio, j, prix, remplir(t().proposition, {nom, prix}), true, c)) continue;
      if (!Debite(j, prix, proprio + 1)) {
        annoncer(t().achatAnnule2, t().achatAnnule2.texte, Style::Exclamation);
        continue;
      }
      reglerCreancier(j, proprio, prix);
      e_.dernierGroupeAchete = Plateau::emplacementArrivee(c);
      P.MajArrivees(c, proprio + 1, j + 1);
      P[c].proprietaire = j + 1;
    }
}

void Partie::AchatsParticuliersAutomate() {
  acheterCartesAutomate();
  // Checked because the squares are sought only by a player still in the game after the cards.
  if (!joueurEnJeu(e_.courant).enFaillite) acheterProprietesAutomate();
}

// Purchase at a price already chosen by the buyer. Consent comes first, then payment, and the
// square changes hands last, so a refusal or a failed payment leaves it with its owner.
bool Partie::acheterPropriete(int acheteur, int c, int32_t prix) {
  if (!operationPossible(ModeOperation::Achat, c, acheteur)) return false;
  if (prix <= 0) {
    // The buyer gave up at the price: said like a failed payment.
    annoncer(t().achatAnnule2, t().achatAnnule2.texte, Style::Exclamation);
    return false;
  }
  Plateau& P = e_.plateau;
  // Read before the transfer, because the payment to the seller and the arrival update both need
  // the former owner.
  const int proprio = P[c].proprietaire - 1;
  if (!transactionAcceptee(proprio, acheteur, prix, remplir(t().proposition, {P.nomCase(c), prix}), false, c))
    return false;
  if (!Debite(acheteur, prix, proprio + 1)) {
    annoncer(t().achatAnnule2, t().achatAnnule2.texte, Style::Exclamation);
    return false;
  }
  reglerCreancier(acheteur, proprio, prix);
  e_.dernierGroupeAchete = Plateau::emplacementArrivee(c);
  P.MajArrivees(c, proprio + 1, acheteur + 1);
  P[c].proprietaire = acheteur + 1;
  return true;
}

// Card counterpart of acheterPropriete. It refuses silently when the seller is the buyer, is
// bankrupt or has no card, or when the price is not positive.
bool Partie::acheterCarteSortie(int acheteur, int vendeur, int32_t prix) {
  Joueur& A = joueurEnJeu(acheteur);
  Joueur& V = joueurEnJeu(vendeur);
  if (acheteur == vendeur || V.cartesSortie == 0 || V.enFaillite || prix <= 0) return false;
  if (!transactionAcceptee(vendeur, acheteur, prix, remplir(t().propositionCarte, {prix}), false, -1))
    return false;
  if (!Debite(acheteur, prix, vendeur + 1)) {
    annoncer(t().achatAnnule2, t().achatAnnule2.texte, Style::Exclamation);
    return false;
  }
  const int carte = V.cartesSortie == 2 ? 2 : 1;
  V.cartesSortie &= ~carte;
  A.cartesSortie |= carte;
  reglerCreancier(acheteur, vendeur, prix);
  return true;
}

void Partie::leverHypothequesAutomate() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  Plateau& P = e_.plateau;
  bool hypotheques = false;
  for (int c = 0; c < NB_CASES; ++c) hypotheques |= P[c].proprietaire == j + 1 && P[c].hypotheque;
  if (!hypotheques) return;
  annoncerAuto(j, t().rechercheLevees, remplir(t().rechercheLevees.texte, {J.nom}));
  // Mortgages in complete groups are lifted first, then those in groups with more and more squares
  // missing.
  for (int m = 0; m <= 3; ++m)
    for (int c = 0; c < NB_CASES; ++c) {
      const Parcours& p = P[c];
      if (!p.achetable() || p.proprietaire != j + 1 || !p.hypotheque || P.CasesManquantes(c, j) != m)
        continue;
      const int32_t cout = p.prix * 11 / 20;
      // Spends at most half the cash on each lifting, measured afresh every time: a cost of 11000
      // needs 22000 in hand. Debite therefore finds the money without liquidation.
      if (2 * cout > J.especes) continue;
      if (!Debite(j, cout, 0)) continue;
      annoncerAuto(j, t().leveHypotheque, remplir(t().leveHypotheque.texte, {J.nom, P.nomCase(c), cout}), c);
      P[c].hypotheque = false;
    }
}

void Partie::construireAutomate() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  Plateau& P = e_.plateau;
  const bool limitees = e_.options.constructionsLimitees();
  // Only with this edition setting is a limited stock checked before each building. Otherwise it
  // is consulted just once, when deciding whether to start.
  const bool stockAChaqueFois = limitees && edition_.stockAChaqueConstruction;
  auto totalGroupe = [&](int g, int& taille) {
    const int premiere = Plateau::premiereRueDuGroupe(g);
    taille = donneesRue(premiere).taille;
    int total = 0;
    for (int k = 0; k < taille; ++k) total += P[Plateau::caseDeRue(premiere + k)].constructions;
    return total;
  };
  auto groupeAMoi = [&](int g) {
    const int c = Plateau::caseDeRue(Plateau::premiereRueDuGroupe(g));
    return P[c].proprietaire == j + 1 && P.GroupeEntier(c);
  };
  bool ouverture = false;
  for (int g = 1; g <= 8 && !ouverture; ++g) {
    int taille = 0;
    const int total = totalGroupe(g, taille);
    if (!groupeAMoi(g) || total >= 5 * taille) continue;
    // Below four houses per street on average, some street still needs a house; from there on,
    // only hotels can be added.
    ouverture = !limitees || (total < 4 * taille ? P.MaisonsDisponibles() > 0 : P.HotelsDisponibles() > 0);
  }
  if (!ouverture) return;
  annoncerAuto(j, t().rechercheConstructions, remplir(t().rechercheConstructions.texte, {J.nom}));
  // A group is served when its building total equals passe, so the least built groups come first.
  // A group of 3 and one of 2, both bare and with enough money, reach 3 and 2 in pass 0; the
  // second is served again in pass 2, the first in pass 3. The last useful total is 14, one short
  // of three hotels.
  for (int passe = 0; passe < 15; ++passe)
    for (int g = 1; g <= 8; ++g) {
      int taille = 0;
      if (!groupeAMoi(g) || totalGroupe(g, taille) >= 5 * taille || totalGroupe(g, taille) != passe) continue;
      const int premiere = Plateau::premiereRueDuGroupe(g);
      for (int essai = 0; essai < taille; ++essai) {
        // Picks the least built street, the first one on a tie, which keeps the group even.
        int c = Plateau::caseDeRue(premiere);
        for (int k = 1; k < taille; ++k) {
          const int ck = Plateau::caseDeRue(premiere + k);
          if (P[ck].constructions < P[c].constructions) c = ck;
        }
        if (P[c].constructions >= HOTEL) continue;
        if (stockAChaqueFois &&
            !(P[c].constructions < 4 ? P.MaisonsDisponibles() > 0 : P.HotelsDisponibles() > 0))
          continue;
        const int32_t cout = Plateau::coutConstruction(c);
        // As with mortgages, a building may take no more than half the cash at hand.
        if (2 * cout > J.especes) continue;
        if (!Debite(j, cout, 0)) continue;
        AjouteConstruction(c);
        annoncerAuto(j, t().bastit, remplir(t().bastit.texte, {J.nom, P.nomCase(c), cout}), c);
        annoncer(t().nouveauLoyer, remplir(t().nouveauLoyer.texte, {P.Loyer(c, 7)}), Style::Information, c);
      }
    }
}

// Mortgages come first; building has to make do with the cash that is left.
void Partie::OperationsFinTourAutomate() {
  leverHypothequesAutomate();
  construireAutomate();
}

// Tells whether an operation can be offered to player j. The square found in c is thrown away;
// only its existence counts, and either starting choice covers the whole board.
bool Partie::operationTourPossible(OperationTour op, int j) const {
  using O = OperationTour;
  int c = 0;
  switch (op) {
    case O::Construction:
    case O::LeveeHypotheque:
      return !joueurEnJeu(j).automate && RechercheCase(c, +1, false, modeDe(op), j);
    case O::Hypotheque:
    case O::Liquidation:
    case O::VenteConstruction:
      return RechercheCase(c, +1, true, modeDe(op), j);
    case O::AchatPropriete:
      return achatProprietePossible(j);
    case O::AchatCarteSortie:
      return achatCarteSortiePossible(j);
    case O::Fin:
    case O::Interruption:
    case O::Chargement:
    case O::Sauvegarde:
      return true;
  }
  return false;
}

Partie::ModeOperation Partie::modeDe(OperationTour op) {
  using O = OperationTour;
  using M = ModeOperation;
  switch (op) {
    case O::Hypotheque:
      return M::Hypotheque;
    case O::Liquidation:
      return M::Liquidation;
    case O::VenteConstruction:
      return M::VenteConstruction;
    case O::Construction:
      return M::Construction;
    case O::LeveeHypotheque:
      return M::LeveeHypotheque;
    case O::AchatPropriete:
      return M::Achat;
    // Operations that concern no square fall back to consultation, which accepts every purchasable
    // square.
    default:
      return M::Consultation;
  }
}

bool Partie::achatProprietePossible(int joueur) const {
  int c = 0;
  return this->joueurEnJeu(joueur).peutAcheter &&
         (!(e_.options.achatsSiToutVendu & 1) || e_.plateau.ToutVendu()) &&
         RechercheCase(c, +1, false, ModeOperation::Achat, joueur);
}

bool Partie::achatCarteSortiePossible(int joueur) const {
  for (int k = 0; k < e_.nbJoueurs; ++k)
    if (k != joueur && !this->joueurEnJeu(k).enFaillite && this->joueurEnJeu(k).cartesSortie != 0)
      return true;
  return false;
}

// Each call returns the next seller to approach, or -1 when none is left. The caller must keep the
// same vues array between calls and start it at zero. A seller comes back only if his cards have
// changed, for instance from 3 to 2 after a sale.
int Partie::vendeurCarteSortie(int acheteur, std::array<int, NB_JOUEURS_MAX>& vues) const {
  for (int k = 0; k < e_.nbJoueurs; ++k) {
    const Joueur& J = joueurEnJeu(k);
    if (k != acheteur && !J.enFaillite && J.cartesSortie != 0 &&
        J.cartesSortie != vues[static_cast<size_t>(k)]) {
      vues[static_cast<size_t>(k)] = J.cartesSortie;
      return k;
    }
  }
  return -1;
}

}  // namespace htwoc
