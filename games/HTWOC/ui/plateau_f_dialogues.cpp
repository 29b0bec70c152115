// The board window's answers to the engine's questions: messages, dice, passwords, prices, cards, and
// the property operations of a turn (liquidation, purchases between players, end-of-turn operations).
#include "ui/plateau_f.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include "engine/edition.h"
#include "ui/dialogues_tour.h"
#include "ui/operations_f.h"
#include "ui/zone_plateau.h"

namespace htwoc {

namespace {
// Gives the buttons of the choice dialogs their result number; the callers cast what exec()
// returns back to an OperationTour, so the same numbering serves in both directions.
int code(Partie::OperationTour op) { return static_cast<int>(op); }
}  // namespace

// Blocks until the dialog closes. The square named by the message stays highlighted for just that
// time, and -1 clears it before the answer is read.
Reponse TFormPlateau::message(const Message& m) {
  zone_->definirMiseEnValeur(m.caseMiseEnValeur);
  zone_->update();
  // The callback lets the dialog ask at any moment whether a pawn is moving; deplacementPion
  // raises that flag for the length of its animation.
  TFormMessage d(this, tu_, m, delaiFermeture(partie_->options(), m.automate),
                 [this] { return pionEnMouvement_; });
  // The help context is copied, while d is held by reference: the dialog needs itself as the
  // parent of the help window, and it outlives its own exec().
  d.definirAide([this, &d, contexte = m.aide] { aide(&d, contexte); });
  d.exec();
  zone_->definirMiseEnValeur(-1);
  zone_->update();
  return d.reponse();
}

void TFormPlateau::lancerDes(int joueur, LancerDes& lancer) {
  zone_->update();
  TFormDes d(this, tu_, lancer, partie_->joueur(joueur).nom, partie_->options().delaiInfo);
  d.exec();
}

// A cancelled entry gives nullopt, which stays distinct from an empty password that was accepted.
std::optional<std::string> TFormPlateau::saisirMotDePasse(int joueur, ModeMotDePasse mode) {
  TFormMotDePasse d(this, tu_, partie_->joueur(joueur).nom, mode);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.saisie().toStdString();
}

// Cancelling gives 0, so a caller cannot tell it from an accepted price of 0; achatCartesSortie
// treats both as no offer.
int TFormPlateau::demanderPrix(int joueur, int defaut, const std::string& objet) {
  TFormPrix d(this, tu_, partie_->joueur(joueur).nom, defaut, objet);
  return d.exec() == QDialog::Accepted ? d.prix() : 0;
}

// The result of exec() is ignored: the choice is read from the dialog however it was closed.
bool TFormPlateau::choisirAmende(int) {
  TFormChoixCdc d(this, tu_);
  d.exec();
  return d.payer();
}

void TFormPlateau::afficherCarte(int paquet, int, const std::string& texte) {
  // The player whose turn it is decides, and only while the game loop runs; a card shown outside
  // the loop is treated as shown to a human.
  const bool automate = partie_->joueur(partie_->etat().courant).automate && boucleEnCours_;
  TFormCarte d(this, tu_, paquet, texte, delaiFermeture(partie_->options(), automate));
  d.exec();
}

void TFormPlateau::afficherPropriete(int caseJeu, const std::string& titre) {
  const bool proprietesActives = actProprietesEvolution_->isEnabled();
  actProprietesEvolution_->setEnabled(false);  // no consultation over an operation in progress
  // Puts back the earlier state instead of simply enabling the action. If this card opens while
  // liquider has already disabled the action, false is saved and false is restored, so the outer
  // operation stays protected. The guard also covers early returns.
  const auto remettre = qScopeGuard([&] { actProprietesEvolution_->setEnabled(proprietesActives); });
  const bool automate = partie_->joueur(partie_->etat().courant).automate && boucleEnCours_;
  TFormInfoPrp d(this, tu_, *partie_, caseJeu, partie_->etat().courant, Partie::ModeOperation::Consultation,
                 QString::fromStdString(titre), delaiFermeture(partie_->options(), automate),
                 servicesProprietes());
  d.exec();
}

// The callbacks capture this window, so they must not be called once it is destroyed. The
// highlight callback only sets the square and requests no repaint itself.
ServicesProprietes TFormPlateau::servicesProprietes() {
  ServicesProprietes s;
  s.prix = [this](int joueur, int defaut, const std::string& objet) {
    return demanderPrix(joueur, defaut, objet);
  };
  s.miseEnValeur = [this](int caseJeu) { zone_->definirMiseEnValeur(caseJeu); };
  s.aide = [this](QWidget* parent, int contexte) { aide(parent, contexte); };
  return s;
}

// The card in an operation mode, from the first square after the start where the mode is possible.
void TFormPlateau::operationProprietes(int joueur, Partie::ModeOperation mode) {
  int c = 0;
  // With no suitable square, no card opens and the caller simply carries on.
  if (!partie_->RechercheCase(c, +1, false, mode, joueur)) return;
  TFormInfoPrp d(this, tu_, *partie_, c, joueur, mode, {}, -1, servicesProprietes());
  d.exec();
  zone_->update();
}

// Returns false only when nothing could be done on entry. If a mortgage is the sole possibility,
// choosing it sets fait, and the next pass, finding nothing left, returns true. Choosing the end
// button also returns true, even with no operation done.
bool TFormPlateau::liquider(int joueur) {
  const bool proprietesActives = actProprietesEvolution_->isEnabled();
  actProprietesEvolution_->setEnabled(false);  // no consultation over an operation in progress
  const auto remettre = qScopeGuard([&] { actProprietesEvolution_->setEnabled(proprietesActives); });
  using O = Partie::OperationTour;
  bool fait = false;
  // The possibilities are asked again on every pass, because an operation just done can open or
  // close others.
  for (;;) {
    auto possible = [&](O op) { return partie_->operationTourPossible(op, joueur); };
    const bool hyp = possible(O::Hypotheque), liq = possible(O::Liquidation),
               vente = possible(O::VenteConstruction);
    if (!hyp && !liq && !vente) return fait;
    TFormChoixOperation d(
        this, QStringLiteral("OpLiq"), tu_.titreOpLiq, {},
        {{tu_.messaEnIpoteca, code(O::Hypotheque), hyp, QStringLiteral("hypotheque")},
         {tu_.liquidacionProprietats, code(O::Liquidation), liq, QStringLiteral("liquidation")},
         {tu_.vendaConstruccions, code(O::VenteConstruction), vente, QStringLiteral("vente")},
         {tu_.finLiquidacions, 1, true, QStringLiteral("fin")}},
        1, 1, tu_.ajuda, [this](QWidget* d) { aide(d, 309); });
    const int r = d.exec();
    if (r == 1) return true;
    // Set as soon as an operation is chosen, whether or not its card led to a change.
    fait = true;
    operationProprietes(joueur, Partie::modeDe(static_cast<O>(r)));
  }
}

// Offers the two kinds of purchase until neither is possible or the player ends; any code other
// than the two purchases also ends it.
void TFormPlateau::achatsParticuliers(int joueur) {
  const bool proprietesActives = actProprietesEvolution_->isEnabled();
  actProprietesEvolution_->setEnabled(false);  // no consultation over an operation in progress
  const auto remettre = qScopeGuard([&] { actProprietesEvolution_->setEnabled(proprietesActives); });
  using O = Partie::OperationTour;
  for (;;) {
    const bool proprietes = partie_->operationTourPossible(O::AchatPropriete, joueur);
    const bool cartes = partie_->operationTourPossible(O::AchatCarteSortie, joueur);
    if (!proprietes && !cartes) return;
    TFormChoixOperation d(
        this, QStringLiteral("OpAchAPart"), tu_.titreOpAchAPart, tu_.questionOpAchAPart,
        {{tu_.crompaProprietats, code(O::AchatPropriete), proprietes, QStringLiteral("proprietes")},
         {tu_.crompaCartas, code(O::AchatCarteSortie), cartes, QStringLiteral("cartes")},
         {tu_.seguidaJocAchats, code(O::Fin), true, QStringLiteral("fin")}},
        0, 0, tu_.ajuda, [this](QWidget* d) { aide(d, 307); });
    const auto r = static_cast<O>(d.exec());
    if (r == O::AchatPropriete)
      operationProprietes(joueur, Partie::modeDe(r));
    else if (r == O::AchatCarteSortie)
      achatCartesSortie(joueur);
    else
      return;
  }
}

// Each other holder of a jail card is offered a price in turn; one who holds both is offered again.
void TFormPlateau::achatCartesSortie(int acheteur) {
  // Declared outside the loop so that the search for sellers keeps its per-player record from one
  // offer to the next; a fresh array on each pass would lose it.
  std::array<int, NB_JOUEURS_MAX> vues{};
  for (;;) {
    const int vendeur = partie_->vendeurCarteSortie(acheteur, vues);
    if (vendeur < 0) return;
    const QString nomAcheteur = QString::fromStdString(partie_->joueur(acheteur).nom);
    const QString nomVendeur = QString::fromStdString(partie_->joueur(vendeur).nom);
    Message m;
    m.titre = std::string(tu_.titreCarteSortie);
    // The two-argument form replaces both names in one pass, so a "%2" inside the buyer's name is
    // left as it is.
    m.texte = QString::fromUtf8(tu_.prixCarteSortie).arg(nomAcheteur, nomVendeur).toStdString();
    m.aide = 248;
    messageSur(this, m);
    const int prix = demanderPrix(acheteur, 5000, std::string(tu_.objetCarteSortie));
    if (prix > 0) {
      m.texte = QString::fromUtf8(tu_.offreCarteSortie).arg(nomAcheteur, nomVendeur).arg(prix).toStdString();
      m.aide = 247;
      messageSur(this, m);
      // The message before this only announces the offer: its reply is not read, and the engine
      // receives the buyer, the seller and the price.
      partie_->acheterCarteSortie(acheteur, vendeur, prix);
    } else {
      const Annonce& a = partie_->t().achatAnnule2;
      messageSur(this, Message{a.titre, a.texte, a.aide, Style::Exclamation});
    }
    zone_->update();
  }
}

// Keeps the menu open through property operations, saves and failed loads. It leaves with Suite
// when the turn ends, and with Interruption after a successful load or a stop. A bankrupt player
// gets no menu.
FinDeTour TFormPlateau::operationsFinTour(int joueur) {
  if (partie_->joueur(joueur).enFaillite) return FinDeTour::Suite;
  const bool automate = partie_->joueur(joueur).automate;
  using O = Partie::OperationTour;
  zone_->update();
  const bool proprietesActives = actProprietesEvolution_->isEnabled();
  actProprietesEvolution_->setEnabled(false);  // no consultation over an operation in progress
  const auto remettre = qScopeGuard([&] { actProprietesEvolution_->setEnabled(proprietesActives); });
  for (;;) {
    auto possible = [&](O op) { return partie_->operationTourPossible(op, joueur); };
    TFormChoixOperation d(
        this, QStringLiteral("OpAchats"), tu_.titreOpAchats, tu_.questionOpAchats,
        {{tu_.construccion, code(O::Construction), possible(O::Construction), QStringLiteral("construction")},
         {tu_.levadaIpotecaBouton, code(O::LeveeHypotheque), possible(O::LeveeHypotheque),
          QStringLiteral("levee")},
         {tu_.sauvagarda, code(O::Sauvegarde), true, QStringLiteral("sauvegarde")},
         {tu_.cargament, code(O::Chargement), true, QStringLiteral("chargement")},
         {tu_.seguidaJoc, code(O::Fin), true, QStringLiteral("fin")},
         {tu_.interrupcionJoc, code(O::Interruption), true, QStringLiteral("interrompre")}},
        0, 2, tu_.ajuda, [this](QWidget* d) { aide(d, 308); });
    // On a computer's turn the menu answers by itself after the message delay.
    const int delai = partie_->options().delaiInfo;
    // With a delay of 0 the menu waits for a click even on a computer's turn. Each pass builds a
    // new dialog and so starts a new delay. Making d the timer's context cancels the call if the
    // dialog is gone first, and the engine's choice is asked for only when the delay expires.
    if (automate && boucleEnCours_ && delai != 0)
      QTimer::singleShot(delai, &d, [this, &d] { d.done(code(partie_->finTourAutomate())); });
    const auto r = static_cast<O>(d.exec());
    switch (r) {
      case O::Construction:
      case O::LeveeHypotheque:
        operationProprietes(joueur, Partie::modeDe(r));
        break;
      case O::Sauvegarde:
        enregistrerSous();
        break;
      case O::Chargement: {
        const QString nom = choisirPartie(false);
        // An empty name means that no file was chosen; this leaves the switch and the menu is
        // shown again.
        if (nom.isEmpty()) break;
        auto ouvert = ouvrirPartie(nom.toStdString());
        const Textes& t = partie_->t();
        if (!ouvert) {
          informer(QString::fromUtf8(t.titreChargement), QString::fromStdString(ouvert.erreur()),
                   Style::Exclamation);
          break;  // the end-of-turn menu stays
        }
        // The turn in progress belongs to the game from before the load, so it is stopped rather
        // than continued.
        return FinDeTour::Interruption;
      }
      case O::Fin:
        return FinDeTour::Suite;
      // Catches the interrupt button and every code not handled above.
      default:
        return FinDeTour::Interruption;
    }
    zone_->update();
  }
}

// Moves the pawn one square per timer tick and returns only on arrival. The local event loop keeps
// the window painting and responding meanwhile.
void TFormPlateau::deplacementPion(int joueur, int depart, int cible, int pas, int intervalleMs) {
  if (pas != 1 && pas != -1) return;  // to prison: the whole way at once
  pionEnMouvement_ = true;
  int caseJeu = depart;
  zone_->definirAnimation(joueur, caseJeu);
  QEventLoop boucle;
  QTimer timer;
  connect(&timer, &QTimer::timeout, &boucle, [&] {
    // NB_CASES is added before the modulo because % keeps the sign in C++: stepping back from
    // square 0 gives NB_CASES - 1, not -1.
    caseJeu = (caseJeu + pas + NB_CASES) % NB_CASES;
    zone_->definirAnimation(joueur, caseJeu);
    if (partie_->options().son) QApplication::beep();
    if (caseJeu == cible) boucle.quit();
  });
  // A negative interval is raised to 0, which makes the timer fire as soon as the event queue is
  // empty.
  timer.start(std::max(intervalleMs, 0));
  // When start and target are equal the loop must not run: the first tick would already leave the
  // target, and the pawn would circle the whole board before stopping.
  if (caseJeu != cible) boucle.exec();
  zone_->finirAnimation();
  pionEnMouvement_ = false;
  zone_->update();
}

void TFormPlateau::afficherRecords() { montrerRecords(); }

}  // namespace htwoc
