/*
 * Runs the game: sets up the players, the board and the bets, then plays one throw per call of
 * lancer(). A throw settles who plays, moves him, adds his dice to the bets placed on him, makes
 * the settlements, applies the square reached and, except on a replay, opens the bet choice. The
 * steps communicate through the current player, the dice kept on the board and the player records,
 * so their order matters. The generator and the dialogues are held by reference and must outlive
 * the game.
 */
#include "engine/partie.h"

#include <algorithm>

namespace vmrel {

Partie::Partie(commun::Aleatoire& alea, Dialogues& dialogues) : alea_(alea), dialogues_(dialogues) {
  for (int i = 0; i < NB_JOUEURS; ++i) InitialiserJoueur(joueurs_[i], i);
  for (int e = 0; e < NB_EVENEMENTS; ++e)
    for (int b = 0; b < NB_JOUEURS; ++b)
      for (int t = 0; t < NB_JOUEURS; ++t) {
        Pari& p = paris_[e][b][t];
        // A number unique to each bet: event 2, bettor 1, target 3 give 72 + 6 + 3 = 81.
        p.position = e * 36 + b * 6 + t;
        p.evenement = e;
        p.parieur = b;
        p.cible = t;
      }
}

// Four players may play 300 / 3 = 100 turns, six players 60. The test also keeps a single player
// from causing a division by zero.
int Partie::toursMax(int nbJoueurs) {
  return nbJoueurs < 2 ? TOURS_TOTAL_MAX : TOURS_TOTAL_MAX / (nbJoueurs - 1);
}

score Partie::prixLancer(int nbJoueurs, int nbTours) {
  score prix = PrixBaseLancer;
  // Four players over 20 turns pay 3 x 20 = 60 hundredths of the base price. The max keeps the
  // factor from going negative when there are no players.
  MultiplierDiviserMontant(prix, std::max(nbJoueurs - 1, 0) * nbTours, 100);
  return prix;
}

DefinitionJoueurs Partie::definition() const {
  DefinitionJoueurs def;
  for (int i = 0; i < NB_JOUEURS; ++i) {
    def.noms[i] = joueurs_[i].nom;
    def.presents[i] = joueurs_[i].present;
    def.automates[i] = joueurs_[i].automate;
  }
  def.nbTours = nbTours_;
  return def;
}

commun::Resultat Partie::verifierNombres(int nbJoueurs, int nbTours) {
  if (nbJoueurs < 2) return commun::Resultat::Echec("Il faut au moins deux joueurs pour jouer.");
  if (nbTours < TOURS_MIN || nbTours > toursMax(nbJoueurs))
    return commun::Resultat::Echec("Le nombre de tours doit aller de " + std::to_string(TOURS_MIN) + " à " +
                                   std::to_string(toursMax(nbJoueurs)) + ".");
  return {};
}

commun::Resultat Partie::nouvellePartie(const DefinitionJoueurs& def) {
  const int nb = static_cast<int>(std::count(def.presents.begin(), def.presents.end(), true));
  // Checked before the first write, which is what lets a refusal leave the current game intact.
  if (auto r = verifierNombres(nb, def.nbTours); !r) return r;
  for (int i = 0; i < NB_JOUEURS; ++i) {
    joueurs_[i].present = def.presents[i];
    joueurs_[i].automate = def.automates[i];
    joueurs_[i].nom = nomLimite(def.noms[i]);
  }
  nbJoueurs_ = nb;
  nbTours_ = def.nbTours;
  // One before the first seat: the first JoueurSuivant() steps to seat 0, or past it if its player
  // is absent, and so brings the turn from 0 to 1.
  indexOrdre_ = -1;
  tour_ = 0;
  decalageHistorique_ = 0;
  departsBisRepetita_.reset();
  rejoue_ = false;
  // Direction, row, column: a scripted generator must supply its values in this order, though
  // GenererPlateau() takes them in another.
  const int direction = alea_.Random(8);
  const int ligne = alea_.Random(COTE);
  const int colonne = alea_.Random(COTE);
  GenererPlateau(plateau_, colonne, ligne, direction);
  for (FicheJoueur& j : joueurs_) {
    ReinitialiserJoueur(j);
    if (j.present) ajouterMontant(j.argent, UNITES_DEPART, 0);
  }
  for (auto& parEvenement : paris_)
    for (auto& parParieur : parEvenement)
      for (Pari& p : parParieur) {
        p.compte = 0;
        p.actif = false;
      }
  etat_ = EtatPartie::EnCours;
  return {};
}

commun::Resultat Partie::redefinirJoueurs(const DefinitionJoueurs& def) {
  int nb = 0;
  // Counts the players still in the game, not those the definition marks present. The new count
  // and turns also change the price given by prixAchatLancer().
  for (const FicheJoueur& j : joueurs_) nb += j.present;
  if (auto r = verifierNombres(nb, def.nbTours); !r) return r;
  for (int i = 0; i < NB_JOUEURS; ++i) {
    if (!joueurs_[i].present) continue;
    joueurs_[i].automate = def.automates[i];
    joueurs_[i].nom = nomLimite(def.noms[i]);
  }
  nbJoueurs_ = nb;
  nbTours_ = def.nbTours;
  return {};
}

void Partie::echangerOrdre() {
  const int i = alea_.Random(NB_JOUEURS);
  int j = alea_.Random(NB_JOUEURS);
  // A generator that keeps giving the same position must not hold the about box forever.
  for (int essais = 0; j == i && essais < 64; ++essais) j = alea_.Random(NB_JOUEURS);
  // The next position, wrapping from the last to the first, guarantees two different places to
  // swap.
  if (j == i) j = (i + 1) % NB_JOUEURS;
  std::swap(plateau_.ordre[i], plateau_.ordre[j]);
}

// nouvellePartie() does not clear this flag, so a new game does not allow a second shuffle.
bool Partie::commencerMelangeOrdre() {
  if (ordreMelange_) return false;
  ordreMelange_ = true;
  return true;
}

void Partie::fixerOrdre() {
  // `place` is the inverse of `ordre`: if ordre[2] is 4, then place[4] becomes 2.
  for (int i = 0; i < NB_JOUEURS; ++i) plateau_.place[plateau_.ordre[i]] = i;
}

void Partie::avancerTour() {
  ++tour_;
  // Past 100 turns the history drops its oldest turn, for every player alike.
  if (tour_ - decalageHistorique_ >= TAILLE_HISTORIQUE) {
    // At turn 100 with no shift yet, the entries move down by one and the shift becomes 1, so the
    // turn is written at 100 - 1 = 99, the last entry.
    for (FicheJoueur& j : joueurs_) {
      std::copy(j.historique.begin() + 1, j.historique.end(), j.historique.begin());
      j.historique.back() = 0;
    }
    ++decalageHistorique_;
  }
}

// Closes the outgoing player's turn and finds the next one present. The initial check also
// guarantees that the search loop ends.
bool Partie::JoueurSuivant() {
  if (std::none_of(joueurs_.begin(), joueurs_.end(), [](const FicheJoueur& j) { return j.present; }))
    return false;
  // Written before the seat moves on, because avancerTour() may change both the turn and the shift
  // that make up this index.
  joueurs_[courant_].historique[tour_ - decalageHistorique_] = joueurs_[courant_].argent.unites / 1000u;
  indexOrdre_ = (indexOrdre_ + 1) % NB_JOUEURS;
  while (!joueurs_[plateau_.ordre[indexOrdre_]].present) {
    // Passing seat 0 counts a turn even when its player is out. If seats 0 and 1 are empty, going
    // from the last seat to seat 2 advances the turn once, here; if seat 0 is occupied, the test
    // after the loop does it.
    if (indexOrdre_ == 0) avancerTour();
    indexOrdre_ = (indexOrdre_ + 1) % NB_JOUEURS;
  }
  if (indexOrdre_ == 0) avancerTour();
  courant_ = plateau_.ordre[indexOrdre_];
  viderCellulesTour(joueurs_[courant_]);
  dialogues_.informer("C'est à " + joueurs_[courant_].nom + " de jouer.");
  return true;
}

bool Partie::DebiterJoueur(int joueur, const score& montant) {
  FicheJoueur& j = joueurs_[joueur];
  // A debit he cannot cover takes whatever he has left and puts him out. Callers still hold a
  // valid record, since players are flagged absent and not removed.
  if (RetirerMontant(j.argent, montant)) return true;
  j.argent = {};
  j.present = false;
  dialogues_.informer(j.nom + ", vous êtes hors-jeu !");
  return false;
}

void Partie::CrediterJoueur(int joueur, const score& montant) {
  AjouterMontant(joueurs_[joueur].argent, montant);
}

// The thrower is the target here, and every bettor's active bets on him gather points, his own
// included. Dice 3 and 6 add 9 to a bet on event 10 (the sum) and 1 to one on event 20 (product
// 18).
void Partie::CompterParis(int lanceur) {
  for (int e = 0; e < NB_EVENEMENTS; ++e) {
    const int valeur = ValeurEvenement(e, plateau_.d1, plateau_.d2);
    for (int b = 0; b < NB_JOUEURS; ++b) {
      Pari& p = paris_[e][b][lanceur];
      // A bettor out of the game never chooses again; his count stops at the largest rather than wrap.
      if (p.actif) p.compte = p.compte > INT32_MAX - valeur ? INT32_MAX : p.compte + valeur;
    }
  }
}

void Partie::tirerDes() {
  plateau_.d1 = alea_.Random(10);
  plateau_.d2 = alea_.Random(10);
  dialogues_.montrerDes(plateau_.d1, plateau_.d2);
}

void Partie::deplacer(bool rejoue) {
  FicheJoueur& j = joueurs_[courant_];
  // The first throw places the player directly, without asking for a direction: dice 4 and 7 put
  // him on column 4, row 7.
  if (!j.surPlateau()) {
    departsBisRepetita_.reset();
    tirerDes();
    j.colonne = plateau_.d1;
    j.ligne = plateau_.d2;
    return;
  }
  // The kind of the square being left, read before the move, decides how this move is made.
  const GenreCase genre = plateau_.at(j.colonne, j.ligne).genre();
  // A replay from a Bis repetita square repeats the last move, when there is one to repeat.
  const bool repete = rejoue && genre == GenreCase::BisRepetita && j.codeDirection >= 0;
  // Recorded before moving, so that lancer() recognizes the square if the chain returns to it. Any
  // other move starts a new chain.
  if (repete)
    departsBisRepetita_.set(static_cast<size_t>(j.ligne * COTE + j.colonne));
  else
    departsBisRepetita_.reset();
  if (!repete) {
    // On such a square the dice are drawn first and the player chooses knowing them; elsewhere he
    // commits himself before the draw. In both cases an answer outside the valid codes keeps his
    // earlier one.
    const bool choixApres = genre == GenreCase::ChoixDeplacement;
    if (!choixApres) {
      const int code = dialogues_.choisirDirection(courant_);
      if (code >= 0 && code < NB_CODES_DEPLACEMENT) j.codeDirection = code;
    }
    tirerDes();
    if (choixApres) {
      const int code = dialogues_.choisirPlacement(courant_, plateau_.d1, plateau_.d2);
      if (code >= 0 && code < NB_CODES_DEPLACEMENT) j.codeDirection = code;
    }
  }
  // A repeat reaches this point without a draw or a question: it uses the dice still on the board
  // and the player's last code.
  const auto [colonne, ligne] = CaseCible(j.colonne, j.ligne, j.codeDirection, plateau_.d1, plateau_.d2);
  j.colonne = colonne;
  j.ligne = ligne;
}

void Partie::acheterLancer(Case& caseLancer) {
  FicheJoueur& j = joueurs_[courant_];
  const score prix = prixAchatLancer();
  bool demander = true;
  if (options_.modeDemandeAchat == AchatJamaisDemande) demander = false;
  // Strictly past the middle: in a game of 20 turns the question starts at turn 11, and before
  // that the purchase is automatic.
  if (options_.modeDemandeAchat == AchatDemandeDeuxiemeMoitie) demander = 2 * tour_ > nbTours_;
  bool achete;
  if (demander) {
    achete = dialogues_.demanderAchat(j.nom + ",\nvoulez-vous acheter la case de type " +
                                      std::string(nomGenre(GenreCase::Lancer)) + "\n\n" +
                                      caseLancer.type->nom + "\n\npour " + texteMontantCourt(prix) + " ?");
  } else {
    // Having exactly the price is enough to buy.
    achete = !estInferieur(j.argent, prix);
  }
  if (!achete) return;
  // Bought even when he cannot pay: the debit then puts him out, and the square stays his.
  caseLancer.proprietaire = courant_ + 1;
  DebiterJoueur(courant_, prix);
  AjouterBilan(j, prix, AchatLancer);
}

// Applies the square just reached. Replay squares do nothing here: lancer() looks at them on its
// next call to decide whether the same player throws again.
void Partie::appliquerCase() {
  FicheJoueur& j = joueurs_[courant_];
  if (!j.surPlateau()) return;
  Case& c = plateau_.at(j.colonne, j.ligne);
  const GenreCase genre = c.genre();
  if (genre == GenreCase::Lancer) {
    if (c.proprietaire == 0) acheterLancer(c);
    return;
  }
  if (genre != GenreCase::Chute && genre != GenreCase::Cagnotte && genre != GenreCase::Fortune) return;
  // The amount is fixed before the dialog opens, so the sum shown is the sum then moved.
  ResultatCase resultat{c.colonne, c.ligne, c.type, MontantCase(plateau_, c)};
  dialogues_.montrerResultatCase(resultat);
  const score& total = resultat.montant.total;
  if (genre == GenreCase::Chute) {
    DebiterJoueur(courant_, total);
    AjouterBilan(j, total, ChutePayee);
  } else if (genre == GenreCase::Cagnotte) {
    CrediterJoueur(courant_, total);
    AjouterBilan(j, total, PartCagnotte);
    if (!RetirerMontant(c.cagnotte, total)) c.cagnotte = {};  // a share never exceeds its pot
  } else {
    CrediterJoueur(courant_, total);
    AjouterBilan(j, total, FortuneEncaissee);
  }
}

ChoixParis Partie::ouvrirChoixParis() {
  ChoixParis propose;
  for (int t = 0; t < NB_JOUEURS; ++t)
    for (int e = 0; e < NB_EVENEMENTS; ++e) {
      Pari& p = paris_[e][courant_][t];
      if (!p.actif) continue;
      // The counts restart even if the player then declines to bet; his earlier bets stay active.
      p.compte = 0;
      propose.evenements.set(e);
      propose.cibles.set(t);
    }
  return propose;
}

// Every event is bought on every target: 3 events on 2 targets cost 6 unit prices, 836755 units
// and 92 hundredths.
score Partie::coutParis(int nbEvenements, int nbCibles) {
  score cout = PrixUnitairePari;
  MultiplierMontant(cout, nbEvenements);
  MultiplierMontant(cout, nbCibles);
  return cout;
}

bool Partie::pariPermis(const score& cout) const {
  // The strict comparison means a permitted bet leaves the bettor some money, so the debit in
  // parier() cannot put him out.
  return !estNul(cout) && estInferieur(cout, joueurs_[courant_].argent);
}

bool Partie::parier(const ChoixParis& choix) {
  ChoixParis retenu = choix;
  for (int t = 0; t < NB_JOUEURS; ++t) {
    bool dejaVise = false;
    for (int e = 0; e < NB_EVENEMENTS; ++e) dejaVise = dejaVise || paris_[e][courant_][t].actif;
    // An absent target is dropped before the cost is computed, so he is not charged for it. One he
    // already bets on may stay, even if that player is out.
    if (!joueurs_[t].present && !dejaVise) retenu.cibles.reset(t);
  }
  const score cout =
      coutParis(static_cast<int>(retenu.evenements.count()), static_cast<int>(retenu.cibles.count()));
  if (!pariPermis(cout)) return false;
  DebiterJoueur(courant_, cout);
  AjouterBilan(joueurs_[courant_], cout, AchatParis);
  // The new choice replaces the old one: pairs left out are switched off, and those kept have been
  // paid for again in the full cost. A refusal above leaves the old bets running.
  for (int e = 0; e < NB_EVENEMENTS; ++e)
    for (int t = 0; t < NB_JOUEURS; ++t)
      paris_[e][courant_][t].actif = retenu.evenements[e] && retenu.cibles[t];
  return true;
}

void Partie::choisirParis() {
  const ChoixParis propose = ouvrirChoixParis();
  ChoixParis choix = propose;
  if (dialogues_.choisirParis(propose, choix)) parier(choix);
}

bool Partie::lancer() {
  if (etat_ != EtatPartie::EnCours) return false;
  // The player of the previous throw: the square he stopped on decides whether he plays again, so
  // it is read before JoueurSuivant() changes courant_.
  const FicheJoueur& actuel = joueurs_[courant_];
  const GenreCase genre =
      actuel.surPlateau() ? plateau_.at(actuel.colonne, actuel.ligne).genre() : GenreCase::ND;
  // A Bis repetita repeat that comes back to where the chain already repeated from (dice 0, 0, or a
  // move that cycles between such squares) would replay for ever: the turn passes instead.
  const bool boucleBis = genre == GenreCase::BisRepetita &&
                         departsBisRepetita_.test(static_cast<size_t>(actuel.ligne * COTE + actuel.colonne));
  // A player put out on his last throw does not replay, whatever his square.
  rejoue_ =
      actuel.present && (genre == GenreCase::Relance || (genre == GenreCase::BisRepetita && !boucleBis));
  if (!rejoue_ && !JoueurSuivant()) {
    etat_ = EtatPartie::Finie;
    dialogues_.informer("Plus aucun joueur n'est en jeu : la partie est finie.");
    return false;
  }
  deplacer(rejoue_);
  // Taken afresh, since courant_ may now designate another player than `actuel`.
  const FicheJoueur& j = joueurs_[courant_];
  dialogues_.caseAtteinte(j.colonne, j.ligne);
  // Counting comes first so that this throw's points are in the bets when PayerParis() runs; the
  // square's own effect comes after the settlements.
  CompterParis(courant_);
  ReglerLancers(courant_);
  AlimenterCagnottes();
  PayerParis(courant_);
  appliquerCase();
  if (!rejoue_) {
    choisirParis();
  } else {
    // No bet choice follows a replay to reset what was just paid: paid again at his next throw,
    // those points would be counted twice.
    for (auto& parEvenement : paris_)
      for (Pari& p : parEvenement[courant_])
        if (p.actif) p.compte = 0;
  }
  // Shown last, so that the balances include the bets just bought.
  if (options_.bilanTour) dialogues_.montrerBilanTour(courant_);
  if (options_.bilanJoueur) dialogues_.montrerBilanJoueur(courant_);
  return true;
}

std::string Partie::texte() const {
  std::string t = "tour " + std::to_string(tour_) + " joueur " + std::to_string(courant_) + " joueurs";
  for (const FicheJoueur& j : joueurs_) {
    t += " ";
    if (!j.present) {
      t += "-";
      continue;
    }
    // "hors" is a player in the game but not yet placed, as opposed to "-" for one who is out.
    t += j.surPlateau() ? std::to_string(j.colonne) + "," + std::to_string(j.ligne) : std::string("hors");
    t += ":" + texteMontantCourt(j.argent);
  }
  return t + " " + plateau_.texte();
}

}  // namespace vmrel
