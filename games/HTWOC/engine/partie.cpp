// The game loop, one turn, the landing rules, prison, the clock and passwords.
#include "engine/partie.h"

#include <algorithm>
#include <cstdio>

#include "engine/reglages.h"

namespace htwoc {

// The six players are built one by one because the default constructor would give each of them
// number 0 and the name of the default edition.
EtatJeu::EtatJeu(const Edition& edition)
    : plateau(edition), joueurs{Joueur(0, edition), Joueur(1, edition), Joueur(2, edition),
                                Joueur(3, edition), Joueur(4, edition), Joueur(5, edition)} {}

Partie::Partie(const Edition& edition, Dialogues& dialogues, commun::Aleatoire& alea,
               commun::Horloge& horloge, SourceSel& sel)
    : edition_(edition), dialogues_(dialogues), alea_(alea), horloge_(horloge), sel_(sel), e_(edition) {}

// ---------------------------------------------------------------------------------------------
// Messages

Reponse Partie::annoncer(const Annonce& a, std::string texte, Style style, int caseJeu, std::string titre) {
  Message m;
  m.titre = titre.empty() ? std::string(a.titre) : std::move(titre);
  m.texte = std::move(texte);
  m.aide = a.aide;
  m.style = style;
  // A message is marked automatic only while the loop runs and the current player is a computer;
  // the same player's messages outside the loop are not.
  m.automate = joueurEnJeu(e_.courant).automate && boucle_;
  m.caseMiseEnValeur = caseJeu;
  return dialogues_.message(m);
}

Reponse Partie::annoncerAuto(int j, const Annonce& a, std::string texte, int caseJeu) {
  (void)j;
  return annoncer(a, std::move(texte), Style::Information, caseJeu, t().automate);
}

bool Partie::question(const Annonce& a, std::string texte, std::string titre) {
  // Any answer other than Oui counts as a refusal.
  return annoncer(a, std::move(texte), Style::Question, -1, std::move(titre)) == Reponse::Oui;
}

// Owners are numbered from 1, with 0 for the bank, while players are indexed from 0: owner 3 is
// player 2.
std::string Partie::nomProprietaire(int proprietaire) const {
  return proprietaire == 0 ? std::string(t().banque) : joueurEnJeu(proprietaire - 1).nom;
}

// ---------------------------------------------------------------------------------------------
// New game and loop

void Partie::NouvellePartie(int nbJoueurs) {
  boucle_ = false;
  debutHorloge_.reset();
  pause_.reset();
  e_.rejoue = e_.envoyeEnPrison = false;
  e_.nbFaillites = 0;
  e_.dernierGroupeAchete = 0;
  e_.interruption = 0;
  e_.tourTermine = false;
  e_.nbJoueurs = std::clamp(nbJoueurs, 2, NB_JOUEURS_MAX);
  e_.courant = 0;
  e_.compteurPlaces = e_.nbJoueurs;
  e_.plateau.Reinitialise();
  e_.cartes.Reinitialise();
  // Resets all six records, including those beyond nbJoueurs. It also empties the passwords, so it
  // must come before the loop that asks for new ones.
  for (Joueur& j : e_.joueurs) j.Reinitialise();
  for (int j = 0; j < e_.nbJoueurs; ++j) {
    if (e_.options.achatsPrmTour) joueurEnJeu(j).peutAcheter = true;
    // A cancelled entry turns the option off, which also ends the questions for the players that
    // follow.
    if (e_.options.motsDePasse && !joueurEnJeu(j).automate && !DefinitMotDePasse(j))
      e_.options.motsDePasse = 0;
  }
}

// After a pause, debutHorloge_ still holds the start of the turn, so the length of the pause is
// taken off the player's time in advance. Start at 100, pause at 130, resume at 190: 60 is removed
// now, and a turn ending at 200 adds 100, which leaves the 40 seconds really played.
void Partie::demarrerBoucle() {
  const double maintenant_ = maintenant();
  if (pause_) {
    joueurEnJeu(e_.courant).tempsDeJeu -= maintenant_ - *pause_;
    pause_.reset();
  } else {
    debutHorloge_ = maintenant_;
  }
  e_.interruption = 0;
  boucle_ = true;
}

void Partie::arreterBoucle() {
  // Only an interruption freezes the clock. demarrerBoucle puts the flag back to 0, so it has to
  // be read before the next start.
  if (e_.interruption != 0) pause_ = maintenant();
  boucle_ = false;
}

// Plays at most one turn and says whether the loop may go on. tourTermine remembers, across an
// interruption, whether the current player has already played: if so, resuming passes the turn,
// otherwise it plays it.
EtatBoucle Partie::pasDeBoucle() {
  if (partieTerminee()) return EtatBoucle::Terminee;
  if (e_.interruption != 0) return EtatBoucle::Interrompue;
  if (e_.tourTermine) {
    // Resuming after an interruption at the end of a turn: the turn passes first.
    e_.tourTermine = false;
    if (!e_.rejoue) PasseAuJoueurSuivant();
  }
  if (!joueurEnJeu(e_.courant).enFaillite) {
    // TourDeJeu can replace the whole state by loading a game. A change in this counter reveals
    // it, and the rest of the step, meant for the old game, is skipped.
    const int chargements = chargements_;
    TourDeJeu();
    if (chargements_ != chargements) {
      // A game was loaded from the end-of-turn operations: it waits at the start of its own turn.
      e_.interruption = 1;
      return EtatBoucle::Interrompue;
    }
    if (e_.interruption != 0 && !e_.tourTermine) return EtatBoucle::Interrompue;  // turn not begun
  } else {
    // A bankrupt player stays in the rotation, but his turn is empty; clearing rejoue makes sure
    // it passes on.
    e_.rejoue = false;
  }
  e_.tourTermine = true;
  if (partieTerminee()) {
    for (int j = 0; j < e_.nbJoueurs; ++j)
      if (!joueurEnJeu(j).enFaillite) {
        joueurEnJeu(j).placeFinale = 1;
        // The winner becomes the current player before the announcement, because annoncer reads
        // the current player to decide whether the message is automatic.
        e_.courant = j;
        annoncer(t().gagne, remplir(t().gagne.texte, {joueurEnJeu(j).nom}));
        RecordsFinDePartie(j);
        break;
      }
    e_.tourTermine = false;
    return EtatBoucle::Terminee;
  }
  // tourTermine stays true here, so the next call passes the turn before anyone plays.
  if (e_.interruption != 0) return EtatBoucle::Interrompue;
  e_.tourTermine = false;
  if (!e_.rejoue) PasseAuJoueurSuivant();
  return EtatBoucle::Continue;
}

void Partie::BouclePartie() {
  demarrerBoucle();
  EtatBoucle etat = EtatBoucle::Continue;
  while (etat == EtatBoucle::Continue) {
    etat = pasDeBoucle();
    // Saves between turns only, once the next player has been designated. A failed save is ignored
    // and the game continues.
    if (etat == EtatBoucle::Continue && e_.options.svgAuto && !fichier_.empty()) (void)SauvePartie(fichier_);
  }
  arreterBoucle();
}

// ---------------------------------------------------------------------------------------------
// One turn

Partie::Saisie Partie::controlerSaisie(int j) {
  // Takes one entry per call. After a refusal TourDeJeu asks again, whereas ControleMotDePasse
  // treats it like a cancel.
  for (;;) {
    auto saisie = dialogues_.saisirMotDePasse(j, ModeMotDePasse::Controle);
    if (!saisie) return Saisie::Annulee;
    const bool bon = joueurEnJeu(j).motDePasse.verifier(*saisie);
    if (bon) return Saisie::Acceptee;
    annoncer(t().mdpFaux, t().mdpFaux.texte, Style::Exclamation);
    return Saisie::Refusee;
  }
}

// The window paces the roll and stops it; a throw it leaves rolling is fixed where it is.
void Partie::lancerDes() {
  const Joueur& J = joueurEnJeu(e_.courant);
  lancer_.commencer(J.automate, J.choisitDes, e_.options.delaiInfo);
  dialogues_.lancerDes(e_.courant, lancer_);
  lancer_.arreter();
  // The board keeps the latest throw; the prison test, the move, the rent and the replay rule all
  // read it from there.
  e_.plateau.de1 = lancer_.de1();
  e_.plateau.de2 = lancer_.de2();
}

void Partie::TourDeJeu() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  // rejoue still describes the previous turn here; it is computed again only after the landing.
  const Annonce& a = e_.rejoue ? t().tourRejoue : t().tourSuivant;
  annoncer(a, remplir(a.texte, {J.nom, e_.plateau.nomCase(J.caseActuelle)}), Style::Information,
           J.caseActuelle);

  // A computer holding a password is played by the program: only humans are asked for theirs.
  // Cancel leaves the game waiting at the start of this turn, where it can be saved or closed.
  if (!J.automate && !J.motDePasse.vide()) {
    for (;;) {
      const Saisie s = controlerSaisie(j);
      if (s == Saisie::Acceptee) break;
      if (s == Saisie::Annulee) {
        // Returns with tourTermine still false, so pasDeBoucle knows the turn has not begun and
        // the same player starts it again on resuming.
        e_.interruption = 1;
        return;
      }
    }
  }

  lancerDes();
  e_.envoyeEnPrison = false;
  bool bouge = true;
  if (J.enPrison) {
    J.toursEnPrison += 1;
    // A double frees the prisoner, and a second throw moves him. SortPrison sets the doubles to 0,
    // so the freeing double does not count towards the three that lead to prison.
    if (e_.plateau.de1 == e_.plateau.de2) {
      annoncer(t().sortieParDouble, t().sortieParDouble.texte);
      J.SortPrison();
      lancerDes();
    } else if (J.toursEnPrison < 3) {
      // On the first two turns leaving is optional, and the pawn does not move this turn even if
      // the player pays or gives up a card.
      if (J.cartesSortie)
        UtiliseCarte(false);
      else
        PayeCaution();
      bouge = false;
    } else if (J.cartesSortie == 0) {
      annoncer(t().cautionObligatoire, t().cautionObligatoire.texte);
      // On the third turn the bail is forced: a player who cannot pay it goes bankrupt, unlike in
      // PayeCaution, where he just stays in prison.
      if (Debite(j, CAUTION, 0)) {
        cumuler(J.cautionsPayees, CAUTION);
        if (e_.options.creditPG & 1) alimenterCagnotte(CAUTION);
      } else {
        Faillite(j);
        bouge = false;
      }
      J.SortPrison();
    } else {
      UtiliseCarte(true);
    }
  }
  if (bouge && !J.enPrison && !J.enFaillite) {
    // Counts doubles in a row; any other throw starts again from 0. The third one leads to prison
    // without the pawn first moving by the dice.
    J.doubles = e_.plateau.de1 == e_.plateau.de2 ? J.doubles + 1 : 0;
    if (J.doubles >= 3) {
      annoncer(t().troisiemeDouble, t().troisiemeDouble.texte);
      AllerPrison();
    } else {
      DeplacePion(j, (J.caseActuelle + e_.plateau.de1 + e_.plateau.de2) % NB_CASES, +1, false);
      ArriveeCase();
    }
  }

  if (!J.enFaillite) {
    if (J.automate) {
      annoncerAuto(j, t().rechercheAchats, remplir(t().rechercheAchats.texte, {J.nom}));
      AchatsParticuliersAutomate();
      if (J.peutAcheter && !J.enFaillite) OperationsFinTourAutomate();
    } else {
      dialogues_.achatsParticuliers(j);
    }
  }
  // Decided after the landing, which may have led to prison or bankruptcy. After leaving prison by
  // a double, the second throw is the one that counts, since it replaced the first on the board.
  e_.rejoue = e_.plateau.de1 == e_.plateau.de2 && !e_.envoyeEnPrison && !J.enFaillite;
  // From here a save records this player as the one who played last.
  e_.tourTermine = true;
  // For a computer in a running loop, the interruption option stops the game after the turn
  // without opening the end-of-turn dialogue.
  if (J.automate && e_.options.interruption && boucle_) {
    e_.interruption = 1;
  } else if (dialogues_.operationsFinTour(j) == FinDeTour::Interruption) {
    e_.interruption = 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Moves and landing

void Partie::DeplacePion(int j, int cible, int direction, bool versPrison, int diviseur) {
  Joueur& J = joueurEnJeu(j);
  J.departDeplacement = J.caseActuelle;
  J.cibleDeplacement = cible;
  int intervalle;
  if (versPrison) {
    // A move to prison is one single jump over the whole distance: from 30 to 10 with direction -1
    // the step is -20, and from 7 with direction +1 it is 3. Other moves advance by `direction` at
    // each step.
    J.pas = direction > 0 ? (cible + NB_CASES - J.caseActuelle) % NB_CASES : cible - J.caseActuelle;
    intervalle = e_.options.delai() / 40;
  } else {
    J.pas = direction;
    cumuler(J.arrets[static_cast<size_t>(cible)], 1, 0, MOT_MAX);
    intervalle = e_.options.delai() / diviseur;
  }
  dialogues_.deplacementPion(j, J.departDeplacement, cible, J.pas, intervalle);
  // A step of 0, as when the pawn is already on the prison square, would never move it in the loop
  // below.
  if (J.pas == 0) return;
  // The steps the window animates, done at once.
  int garde = 0;
  // The test comes after the step, so a target equal to the departure means a full lap. `garde`
  // limits the loop to NB_CASES steps if the target is never met.
  do {
    // The remainder of a negative number is negative in C++, hence the second addition: from
    // square 2 with a step of -3, -1 becomes NB_CASES - 1.
    J.caseActuelle = ((J.caseActuelle + J.pas) % NB_CASES + NB_CASES) % NB_CASES;
    cumuler(J.casesParcourues, J.pas, MOT_MIN, MOT_MAX);
    if (J.caseActuelle == 0) cumuler(J.tours, 1, 0, MOT_MAX);
  } while (J.caseActuelle != cible && ++garde < NB_CASES);
  // A target below the departure on a forward move means that the start was reached or passed. The
  // backward jump to prison has a negative step and therefore earns no salary.
  if (cible < J.departDeplacement && J.pas > 0) {
    const int32_t salaire = cible == 0 && e_.options.salaireDouble ? 2 * SALAIRE : SALAIRE;
    const Annonce& a = cible == 0 ? t().salaireArret : t().salairePasse;
    annoncer(a, remplir(a.texte, {salaire}));
    cumuler(J.salairesRecus, Credite(j, salaire));
    J.peutAcheter = true;
    // Recorded after the salary is credited, so the wealth of the lap includes it. Slot 0 keeps
    // the initial capital, and laps beyond the table are not recorded.
    if (J.tours >= 0 && J.tours < NB_HISTORIQUE)
      J.historique[static_cast<size_t>(J.tours)] = J.especes + nature(J, e_.plateau);
  }
}

void Partie::ArriveeCase() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  const int c = J.caseActuelle;
  const Parcours& p = e_.plateau[c];
  const std::string nom = e_.plateau.nomCase(c);
  annoncer(t().deplacement, remplir(t().deplacement.texte, {J.nom, nom}), Style::Information, c);
  switch (p.genre) {
    case Genre::Coin:
      if (p.parametre == 1) {
        int prisonnier = -1;
        // The first prisoner found is enough: AllerPrison frees the others whenever someone goes
        // in.
        for (int k = 0; k < e_.nbJoueurs && prisonnier < 0; ++k)
          if (joueurEnJeu(k).enPrison) prisonnier = k;
        if (prisonnier >= 0)
          annoncer(t().visitePrisonnier, remplir(t().visitePrisonnier.texte, {joueurEnJeu(prisonnier).nom}));
        else
          annoncer(t().visiteSimple, t().visiteSimple.texte);
      } else if (p.parametre == 2) {
        if (e_.plateau.cagnotte > 0) {
          // He takes what his cash can carry.
          const int32_t pot = e_.plateau.PrendCagnotte(MONTANT_MAX - J.especes);
          annoncer(t().pargueGratuit, remplir(t().pargueGratuit.texte, {pot}));
          cumuler(J.cagnotteRecue, Credite(j, pot, PAIEMENT_CAGNOTTE));
        } else {
          annoncer(t().pargueVide, t().pargueVide.texte);
        }
      } else if (p.parametre == 3) {
        annoncer(t().allerPrison, t().allerPrison.texte);
        AllerPrison();
      }
      break;
    case Genre::Rue:
    case Genre::Gare:
    case Genre::Compagnie:
      if (p.proprietaire == 0) {
        // Before he has the right to buy, normally earned by reaching or passing the start, the
        // property is neither offered nor put up for auction.
        if (!J.peutAcheter) break;
        dialogues_.afficherPropriete(c, t().titreAchatBanque);
        bool achat;
        if (J.automate) {
          achat = DecisionAchat(j, c);
          if (achat)
            annoncerAuto(j, t().achete, remplir(t().achete.texte, {J.nom, nom, p.prix}), c);
          else
            annoncerAuto(j, t().nAchetePas, remplir(t().nAchetePas.texte, {J.nom, nom}), c);
        } else {
          achat = question(t().questionAchat, remplir(t().questionAchat.texte, {nom, p.prix}));
        }
        if (achat) {
          // The price is debited first, and ownership changes only if that succeeds; otherwise the
          // property remains with the bank.
          if (Debite(j, p.prix, 0)) {
            e_.plateau.MajArrivees(c, 0, j + 1);
            e_.plateau[c].proprietaire = j + 1;
          } else {
            annoncer(t().achatAnnule, t().achatAnnule.texte, Style::Exclamation);
          }
        }
        // Reads the owner again after the attempt, so a refusal and a purchase that could not be
        // paid both lead to the auction.
        if (e_.plateau[c].proprietaire == 0 && e_.options.avecEncheres) VenteEncheres(c);
      } else if (p.proprietaire != j + 1 && !p.hypotheque) {
        dialogues_.afficherPropriete(c, t().titreLoyer);
        const int proprio = p.proprietaire - 1;
        const int32_t loyer = e_.plateau.Loyer(c, e_.plateau.de1 + e_.plateau.de2);
        annoncer(t().loyer, remplir(t().loyer.texte, {loyer, joueurEnJeu(proprio).nom}), Style::Information,
                 c, J.automate ? t().automate : t().titreLoyer);
        if (Debite(j, loyer, proprio + 1)) {
          // An owner whose cash is at the limit takes part of it; the payer keeps the rest.
          const int32_t paye = loyer - J.produitLiquidation;
          // The difference is what the owner could not take. With a rent of 20000 and 5000 from
          // liquidation, `paye` is 15000; if reglerCreancier answers 12000, `rendu` is 3000 and
          // both statistics grow by 17000.
          const int32_t rendu = paye - reglerCreancier(j, proprio, loyer);
          cumuler(J.loyersPayes, loyer - rendu);
          cumuler(joueurEnJeu(proprio).loyersRecus, loyer - rendu);
        } else {
          // The statistics receive the whole rent even though the payer could not cover it, and
          // they are updated before Faillite runs.
          cumuler(J.loyersPayes, loyer);
          cumuler(joueurEnJeu(proprio).loyersRecus, loyer);
          Faillite(j);
        }
      }
      break;
    case Genre::Taxe: {
      // With this option, square 4 takes a tenth of the cash, counted on whole thousands: 150000
      // gives 15000, and 12345 gives 1200. Dividing first does the rounding.
      const int32_t montant = c == 4 && (e_.options.creditPG & 8) ? J.especes / 1000 * 100 : p.prix;
      annoncer(t().taxe, remplir(t().taxe.texte, {montant}), Style::Information, c, nom);
      // Counted before the debit, so the tax appears in the statistics even when it causes the
      // bankruptcy.
      cumuler(J.taxesPayees, montant);
      if (!Debite(j, montant, 0))
        Faillite(j);
      else if (e_.options.creditPG & 4)
        alimenterCagnotte(montant);
      break;
    }
    case Genre::Carte:
      annoncer(t().tireCarte, remplir(t().tireCarte.texte, {nom}), Style::Information, c, nom);
      AppliqueCarte(p.parametre);
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Prison

void Partie::AllerPrison() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  // Goes forward from squares 0 to 10 and backward from the others, so the jump never crosses the
  // start.
  DeplacePion(j, 10, J.caseActuelle < 11 ? +1 : -1, true);
  // Cancels the replay after a double. It remains set even if the player leaves prison at once by
  // the card or the bail offered below.
  e_.envoyeEnPrison = true;
  for (int k = 0; k < e_.nbJoueurs; ++k)
    if (k != j && joueurEnJeu(k).enPrison) {
      annoncer(t().sortPrison, remplir(t().sortPrison.texte, {joueurEnJeu(k).nom}));
      joueurEnJeu(k).SortPrison();
    }
  J.enPrison = true;
  J.toursEnPrison = 0;
  J.doubles = 0;
  if (J.cartesSortie)
    UtiliseCarte(false);
  else
    PayeCaution();
}

void Partie::PayeCaution() {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  bool payer;
  if (J.automate) {
    payer = RisqueFaible(j);
    annoncerAuto(j, payer ? t().paieCautionAuto : t().paiePasCautionAuto,
                 payer ? t().paieCautionAuto.texte : t().paiePasCautionAuto.texte);
  } else {
    payer = question(t().questionCaution, t().questionCaution.texte);
  }
  // The debit is attempted only after agreement. If it fails, the player stays in prison and no
  // bankruptcy is declared.
  if (payer && Debite(j, CAUTION, 0)) {
    cumuler(J.cautionsPayees, CAUTION);
    J.SortPrison();
    if (e_.options.creditPG & 1) alimenterCagnotte(CAUTION);
  }
}

void Partie::rendreCarteSortie(int j, int paquet) {
  // The player's bit and the deck's flag describe the same card, so both are cleared together.
  joueurEnJeu(j).cartesSortie &= ~(1 << paquet);
  e_.cartes.sortieDetenue[static_cast<size_t>(paquet)] = false;
}

void Partie::UtiliseCarte(bool obligatoire) {
  const int j = e_.courant;
  Joueur& J = joueurEnJeu(j);
  bool utiliser;
  if (obligatoire) {
    annoncer(t().carteObligatoire, t().carteObligatoire.texte);
    utiliser = true;
  } else if (J.automate) {
    utiliser = RisqueFaible(j);
    annoncerAuto(j, utiliser ? t().utiliserCarteAuto : t().garderCarteAuto,
                 utiliser ? t().utiliserCarteAuto.texte : t().garderCarteAuto.texte);
  } else {
    utiliser = question(t().questionCarte, t().questionCarte.texte);
  }
  if (!utiliser) return;
  // Deck 1 is chosen only when its card is the only one held. With both (mask 3), the card of deck
  // 0 goes first and the mask becomes 2.
  rendreCarteSortie(j, J.cartesSortie == 2 ? 1 : 0);
  J.SortPrison();
}

// ---------------------------------------------------------------------------------------------
// Clock

double Partie::maintenant() const { return static_cast<double>(horloge_.tickMs()) / 1000.0; }

double Partie::tempsEnCours() const {
  if (!debutHorloge_) return 0;
  // During a pause the elapsed time stays fixed at the moment of the pause.
  if (pause_) return *pause_ - *debutHorloge_;
  return boucle_ ? maintenant() - *debutHorloge_ : 0;
}

void Partie::PasseAuJoueurSuivant() {
  const double m = maintenant();
  if (pause_) {
    // The terms in m cancel out, leaving the time from the start of the turn to the pause: start
    // 100, pause 130, now 190 gives 90 - 60 = 30.
    if (debutHorloge_) joueurEnJeu(e_.courant).tempsDeJeu += (m - *debutHorloge_) - (m - *pause_);
    pause_.reset();
  } else if (debutHorloge_) {
    joueurEnJeu(e_.courant).tempsDeJeu += m - *debutHorloge_;
  }
  debutHorloge_ = m;
  // Bankrupt players are not skipped here; pasDeBoucle gives them an empty turn.
  e_.courant = (e_.courant + 1) % e_.nbJoueurs;
}

namespace {
std::string minutesSecondes(double secondes) {
  // Negative times show as zero and fractions are dropped: 125.9 seconds gives 2:05, with the
  // minutes padded to three places.
  const long s = secondes > 0 ? static_cast<long>(secondes) : 0;
  char texte[32];
  std::snprintf(texte, sizeof texte, "%3ld:%02ld", s / 60, s % 60);
  return texte;
}
}  // namespace

std::string Partie::TempsJoueur(int j) const {
  double s = joueurEnJeu(j).tempsDeJeu;
  // Right after a pause the stored time can be negative, because demarrerBoucle has already
  // removed the pause; adding the running time restores the correct total.
  if (j == e_.courant) s += tempsEnCours();
  return minutesSecondes(s);
}

std::string Partie::TempsDeJeu() const {
  double s = tempsEnCours();
  for (int j = 0; j < e_.nbJoueurs; ++j) s += joueurEnJeu(j).tempsDeJeu;
  return minutesSecondes(s);
}

// ---------------------------------------------------------------------------------------------
// Passwords

bool Partie::DefinitMotDePasse(int j) {
  for (;;) {
    auto premier = dialogues_.saisirMotDePasse(j, ModeMotDePasse::Definition);
    if (!premier) return false;
    auto second = dialogues_.saisirMotDePasse(j, ModeMotDePasse::Verification);
    if (!second) return false;
    // Two different entries, or an empty one the player does not confirm, lead to the same message
    // and a new start. A cancel at either entry leaves the existing password as it was.
    bool refuse = *premier != *second;
    if (!refuse && premier->empty()) refuse = !question(t().mdpVide, t().mdpVide.texte, t().mdpVide.titre);
    if (refuse) {
      annoncer(t().mdpDifferents, t().mdpDifferents.texte, Style::Exclamation);
      continue;
    }
    joueurEnJeu(j).motDePasse.definir(*premier, sel_);
    return true;
  }
}

bool Partie::ControleMotDePasse(int j, bool silencieux, const std::string& proposition) {
  const Joueur& J = joueurEnJeu(j);
  // When a password exists, entering it stands for consent, even in silent mode, and the
  // proposition is not shown. Without one, silent mode accepts at once.
  if (!J.motDePasse.vide()) return controlerSaisie(j) == Saisie::Acceptee;
  if (silencieux) return true;
  return question({"", t().confirmeProposition, 0}, remplir(t().confirmeProposition, {proposition}),
                  remplir(t().titreAcceptation, {J.nom}));
}

// ---------------------------------------------------------------------------------------------
// Records

void Partie::RecordsFinDePartie(int j) {
  const Joueur& J = joueurEnJeu(j);
  if (J.automate || fichierRecords_.empty()) return;
  Records records;
  // The table is loaded from disk before the comparison, so the new results are merged with the
  // records already in the file.
  if (auto r = records.ChargeRecords(fichierRecords_, edition_); !r) {
    // The game goes on; only this player's results are not recorded.
    Message echec;
    echec.titre = t().titreChargement;
    echec.texte = "\n" + r.erreur();
    echec.aide = 255;
    echec.style = Style::Exclamation;
    dialogues_.message(echec);
    return;
  }
  const int32_t biens = nature(J, e_.plateau);
  std::array<int32_t, NB_CATEGORIES> v{};
  v[RICHESSE] = J.especes + biens;
  v[PARCOURS] = J.casesParcourues;
  v[SOMME] = J.especes;
  v[NATURE] = biens;
  v[LOYERS_RECUS] = J.loyersRecus;
  v[LOYERS_PAYES] = J.loyersPayes;
  v[CAGNOTTE] = J.cagnotteRecue;
  v[PRISON] = J.cautionsPayees;
  v[CARTES_RECUES] = J.cartesRecues;
  v[CARTES_PAYEES] = J.cartesPayees;
  v[SALAIRES] = J.salairesRecus;
  v[TAXES] = J.taxesPayees;
  const std::string rapport = records.VerifRecords(J.nom, v, edition_);
  // An empty report means that no record was beaten, so the file is not rewritten.
  if (rapport.empty()) return;
  Message m;
  m.titre = t().titreRecords + J.nom;
  m.texte = rapport;
  m.style = Style::Exclamation;
  dialogues_.message(m);
  // The report is shown before the write. If writing fails, the error is announced and the records
  // table is not displayed.
  if (auto r = records.ecrire(fichierRecords_, edition_); !r) {
    Message echec;
    echec.titre = t().titreSauvegarde;
    echec.texte = "\n" + r.erreur();
    echec.aide = 249;
    echec.style = Style::Exclamation;
    dialogues_.message(echec);
    return;
  }
  dialogues_.afficherRecords();
}

void Partie::definirNoms(const Plateau& modele) {
  // Copies only the adjustable names; owners, buildings and the rest of the current board are
  // kept.
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i) nomReglable(e_.plateau, i) = nomReglable(modele, i);
}

}  // namespace htwoc
