// The property dialogs.
#include "ui/operations_f.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/edition.h"
#include "ui/zone_plateau.h"

namespace htwoc {

namespace {

using M = Partie::ModeOperation;

// This must agree with the number that TFormPlateau::contexteAide gives for "InfoPrp", since F1
// goes through that table and the card's own button uses this constant.
constexpr int AIDE_INFOPRP = 305;

// The object name is the label's only handle: valeur() and champ() look it up by that name, so it
// must be unique within the card.
QLabel* nouvelleValeur(QWidget* parent, const QString& nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(70);
  return l;
}

}  // namespace

// A street gets a square in its group's colour, a station a green disc marked "G", and every other
// kind of square the yellow disc marked "C". Callers should therefore pass property squares only.
QPixmap iconeGroupe(const Plateau& plateau, int c) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  const Parcours& q = plateau[c];
  if (q.genre == Genre::Rue) {
    p.setBrush(couleurGroupe(plateau.groupeRue(c)));
    p.drawRect(2, 2, 27, 27);
  } else {
    p.setBrush(q.genre == Genre::Gare ? QColor(0, 160, 0) : QColor(255, 255, 128));
    p.drawEllipse(2, 2, 27, 27);
    p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter,
               q.genre == Genre::Gare ? QStringLiteral("G") : QStringLiteral("C"));
  }
  return pm;
}

// Builds the card's widgets once; remplir() then writes the values of the current square into them
// each time the card moves. The texts and the game are kept by reference and must outlive the
// dialog.
TFormInfoPrp::TFormInfoPrp(QWidget* parent, const TextesFenetres& tu, Partie& partie, int caseJeu, int joueur,
                           Partie::ModeOperation mode, const QString& titre, int fermeture,
                           ServicesProprietes services)
    : QDialog(parent),
      tu_(tu),
      partie_(partie),
      caseJeu_(caseJeu),
      joueur_(joueur),
      mode_(mode),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("InfoPrp"));
  const int m = static_cast<int>(mode);
  // The caller's title is used only for consultation; each operation takes its title from the
  // table indexed by the mode's numeric value, so the enumeration and that table must stay in the
  // same order.
  setWindowTitle(mode == M::Consultation ? titre : tu.titresModes[static_cast<size_t>(m)]);
  auto* v = new QVBoxLayout(this);
  auto* tete = new QHBoxLayout;
  icone_ = new QLabel(this);
  icone_->setFixedSize(32, 32);
  tete->addWidget(icone_);
  auto* nom = new QLabel(this);
  nom->setObjectName(QStringLiteral("nom"));
  QFont gras = nom->font();
  gras.setBold(true);
  nom->setFont(gras);
  nom->setWordWrap(true);
  tete->addWidget(nom, 1);
  tete->addWidget(new QLabel(tu.prixEtiquette, this));
  tete->addWidget(nouvelleValeur(this, QStringLiteral("prix")));
  v->addLayout(tete);

  auto* fits = new QGroupBox(tu.fits, this);
  auto* g = new QGridLayout(fits);
  // Six rows are made because a street shows six rents. Stations and companies use fewer, and
  // remplir() blanks the remainder.
  for (int i = 0; i < 6; ++i) {
    auto* e = new QLabel(fits);
    etiquettesLoyers_.push_back(e);
    g->addWidget(e, i, 0);
    g->addWidget(nouvelleValeur(fits, QStringLiteral("loyer%1").arg(i)), i, 1);
  }
  v->addWidget(fits);

  auto* bas = new QHBoxLayout;
  auto* ipoteca = new QGroupBox(tu.ipoteca, this);
  auto* gi = new QGridLayout(ipoteca);
  gi->addWidget(new QLabel(tu.valeurIpoteca, ipoteca), 0, 0);
  gi->addWidget(nouvelleValeur(ipoteca, QStringLiteral("hypotheque")), 0, 1);
  gi->addWidget(new QLabel(tu.levadaIpoteca, ipoteca), 1, 0);
  gi->addWidget(nouvelleValeur(ipoteca, QStringLiteral("levee")), 1, 1);
  bas->addWidget(ipoteca);
  auto* construccion = new QGroupBox(tu.pretzConstruccion, this);
  auto* gc = new QGridLayout(construccion);
  gc->addWidget(new QLabel(tu.cromparCons, construccion), 0, 0);
  gc->addWidget(nouvelleValeur(construccion, QStringLiteral("coutConstruction")), 0, 1);
  gc->addWidget(new QLabel(tu.vendreConsEtiquette, construccion), 1, 0);
  gc->addWidget(nouvelleValeur(construccion, QStringLiteral("venteConstruction")), 1, 1);
  bas->addWidget(construccion);
  v->addLayout(bas);

  auto* etat = new QGridLayout;
  const std::array<std::pair<QString, QString>, 4> lignes{
      {{tu.proprietariEtiquette, QStringLiteral("proprietaire")},
       {tu.gropeComplet, QStringLiteral("groupeEntier")},
       {tu.construccionsEtiquette, QStringLiteral("constructions")},
       {tu.ipotecadaEtiquette, QStringLiteral("hypothequee")}}};
  // Each pair joins a visible caption to the object name that remplir() later uses to find the
  // value label, so renaming one here means renaming it there too.
  for (int i = 0; i < 4; ++i) {
    etat->addWidget(new QLabel(lignes[static_cast<size_t>(i)].first, this), i, 0);
    etat->addWidget(nouvelleValeur(this, lignes[static_cast<size_t>(i)].second), i, 1);
  }
  v->addLayout(etat);

  auto* boutons = new QHBoxLayout;
  finir_ = new QPushButton(tu.finir, this);
  finir_->setObjectName(QStringLiteral("finir"));
  avant_ = new QPushButton(QStringLiteral("&<"), this);
  avant_->setObjectName(QStringLiteral("avant"));
  apres_ = new QPushButton(QStringLiteral("&>"), this);
  apres_->setObjectName(QStringLiteral("apres"));
  action_ = new QPushButton(this);
  action_->setObjectName(QStringLiteral("ok"));
  action_->setDefault(true);
  auto* aide = new QPushButton(tu.ajuda, this);
  aide->setObjectName(QStringLiteral("aide"));
  for (QPushButton* b : {finir_, avant_, apres_, action_, aide}) {
    // Push buttons in a dialog are auto-default from the start, which would let Enter trigger
    // whichever one has the focus. Only the action button keeps that role.
    if (b != action_) b->setAutoDefault(false);
    boutons->addWidget(b);
  }
  v->addLayout(boutons);
  // In consultation the action button itself just closes the card, so a second closing button
  // would be redundant.
  finir_->setVisible(mode != M::Consultation);
  connect(finir_, &QPushButton::clicked, this, &QDialog::reject);
  connect(avant_, &QPushButton::clicked, this, [this] { aller(-1); });
  connect(apres_, &QPushButton::clicked, this, [this] { aller(+1); });
  connect(action_, &QPushButton::clicked, this, &TFormInfoPrp::agir);
  connect(aide, &QPushButton::clicked, this, [this] {
    if (services_.aide) services_.aide(this, AIDE_INFOPRP);
  });
  // All labels must exist by now, because remplir() looks them up by name and uses the result
  // without a null test.
  remplir();
  action_->setFocus();
  surligner(caseJeu_);
  // The timer closes the card through accept() and never runs agir(), so an automatic close
  // carries out no operation. Zero closes it as soon as events are processed.
  if (fermeture >= 0) QTimer::singleShot(fermeture, this, &QDialog::accept);
}

// Whichever way the card goes away, the board is left without a highlighted square.
TFormInfoPrp::~TFormInfoPrp() { surligner(-1); }

// The service is optional: an empty function means there is no board to highlight, and the call
// does nothing.
void TFormInfoPrp::surligner(int caseJeu) {
  if (services_.miseEnValeur) services_.miseEnValeur(caseJeu);
}

QLabel* TFormInfoPrp::valeur(const QString& nom) { return findChild<QLabel*>(nom); }

// Unlike valeur(), an unknown name is tolerated here and gives an empty string.
QString TFormInfoPrp::champ(const QString& nom) const {
  const QLabel* l = findChild<QLabel*>(nom);
  return l ? l->text() : QString();
}

// Rewrites every field from the state of the game, so it has to run again after each move to
// another square and after each operation. Fields that do not apply to the kind of square are set
// to empty text, otherwise the previous square's values would remain.
void TFormInfoPrp::remplir() {
  const Plateau& P = partie_.plateau();
  const Parcours& q = P[caseJeu_];
  const int32_t prix = q.prix;
  icone_->setPixmap(iconeGroupe(P, caseJeu_));
  valeur(QStringLiteral("nom"))->setText(QString::fromStdString(P.nomCase(caseJeu_)));
  valeur(QStringLiteral("prix"))->setText(QString::number(prix));
  for (size_t i = 0; i < 6; ++i) {
    QString etiquette, montant;
    if (q.genre == Genre::Rue) {
      etiquette = tu_.lignesRue[i];
      montant = QString::number(donneesRue(q.parametre).loyers[i]);
    } else if (q.genre == Genre::Gare && i < 4) {
      etiquette = tu_.lignesGare[i];
      // Station rents double with each station: 2500, 5000, 10000, 20000 for i from 0 to 3.
      montant = QString::number(2500 << i);
    } else if (q.genre == Genre::Compagnie && i < 2) {
      etiquette = tu_.lignesCompagnie[i];
      montant = tu_.valeursCompagnie[i];
    }
    etiquettesLoyers_[i]->setText(etiquette);
    valeur(QStringLiteral("loyer%1").arg(i))->setText(montant);
  }
  valeur(QStringLiteral("hypotheque"))->setText(QString::number(prix / 2));
  // Lifting a mortgage costs its value plus ten percent, in integer arithmetic: a price of 6000
  // gives 3000 for the mortgage and 6000 * 11 / 20 = 3300 to lift it. The same formula appears
  // below for the button and must stay identical.
  valeur(QStringLiteral("levee"))->setText(QString::number(prix * 11 / 20));
  const bool rue = q.genre == Genre::Rue;
  valeur(QStringLiteral("coutConstruction"))
      ->setText(rue ? QString::number(Plateau::coutConstruction(caseJeu_)) : QString());
  valeur(QStringLiteral("venteConstruction"))
      ->setText(rue ? QString::number(Plateau::valeurVenteConstruction(caseJeu_)) : QString());
  // Owner 0 is the bank and owner n is player n - 1, hence the subtraction before the player is
  // looked up.
  valeur(QStringLiteral("proprietaire"))
      ->setText(q.proprietaire == 0 ? tu_.laBanca
                                    : QString::fromStdString(partie_.joueur(q.proprietaire - 1).nom));
  valeur(QStringLiteral("groupeEntier"))->setText(P.GroupeEntier(caseJeu_) ? tu_.ouiCarte : tu_.nonCarte);
  // The rent captions double as names for the building level, so the count is held within 0 to 5
  // to stay inside that table.
  valeur(QStringLiteral("constructions"))
      ->setText(rue ? tu_.lignesRue[static_cast<size_t>(std::clamp(q.constructions, 0, 5))] : tu_.impossibli);
  valeur(QStringLiteral("hypothequee"))->setText(q.hypotheque ? tu_.ouiCarte : tu_.nonCarte);
  int32_t montant = 0;
  // Picks the amount shown on the action button. It is for display only: agir() calls the game
  // without passing it, except that a purchase obtains its own price.
  switch (mode_) {
    case M::Construction:
      montant = Plateau::coutConstruction(caseJeu_);
      break;
    case M::Achat:
    case M::Liquidation:
      montant = prix;
      break;
    case M::Hypotheque:
      montant = prix / 2;
      break;
    case M::LeveeHypotheque:
      montant = prix * 11 / 20;
      break;
    case M::VenteConstruction:
      montant = Plateau::valeurVenteConstruction(caseJeu_);
      break;
    case M::Consultation:
      break;
  }
  QString texte = tu_.actionsModes[static_cast<size_t>(mode_)];
  // A square owned by another player has no fixed price, so the text is cut at its first space and
  // loses its amount. For the bank's squares and the other operations, the amount fills the text's
  // placeholder.
  if (mode_ == M::Achat && q.proprietaire != 0) {
    texte = texte.left(texte.indexOf(QLatin1Char(' ')));  // the price is negotiated
  } else if (mode_ != M::Consultation) {
    texte = texte.arg(montant);
  }
  action_->setText(texte);
}

// Moves the card to another square that suits the current mode, backwards for -1 and forwards for
// +1. The search updates caseJeu_ itself; its result is ignored because the card is refreshed
// whether or not it moved.
void TFormInfoPrp::aller(int sens) {
  surligner(-1);
  (void)partie_.RechercheCase(caseJeu_, sens, false, mode_, joueur_);
  surligner(caseJeu_);
  remplir();
}

// Carries out the operation on the shown square, then looks for another square where the same
// operation is possible. The card closes when there is none; otherwise it shows that square and is
// ready for the next click.
void TFormInfoPrp::agir() {
  if (mode_ == M::Consultation) {
    accept();
    return;
  }
  // The price request can run its own event loop, so the buttons are disabled first to keep a
  // second click from starting another operation or moving the card in the middle of this one.
  for (QPushButton* b : {finir_, avant_, apres_, action_}) b->setEnabled(false);
  const int c = caseJeu_;
  switch (mode_) {
    case M::Construction:
      partie_.construire(c, joueur_);
      break;
    case M::Achat: {
      // The square's listed price is offered as the default proposal. Without a price service the
      // amount is 0, the same value as a cancelled proposal, and it is still passed on to
      // acheterPropriete().
      const int prix = services_.prix
                           ? services_.prix(joueur_, partie_.plateau()[c].prix, partie_.plateau().nomCase(c))
                           : 0;
      partie_.acheterPropriete(joueur_, c, prix);
      break;
    }
    case M::Hypotheque:
      partie_.hypothequer(c, joueur_);
      break;
    case M::LeveeHypotheque:
      partie_.leverHypotheque(c, joueur_);
      break;
    case M::VenteConstruction:
      partie_.vendreConstruction(c, joueur_);
      break;
    case M::Liquidation:
      partie_.liquiderPropriete(c, joueur_);
      break;
    case M::Consultation:
      break;
  }
  // The operation may have changed the owner, the buildings or the mortgage, so the window behind
  // the card is repainted.
  if (parentWidget()) parentWidget()->update();
  surligner(-1);
  // On success caseJeu_ already holds the new square, which is why highlighting and refilling
  // follow the search.
  if (!partie_.RechercheCase(caseJeu_, +1, true, mode_, joueur_)) {
    accept();
    return;
  }
  surligner(caseJeu_);
  remplir();
  // Enabling has to come before setFocus(), since a disabled button cannot take the keyboard
  // focus.
  for (QPushButton* b : {finir_, avant_, apres_, action_}) b->setEnabled(true);
  action_->setFocus();
}

// ---------------------------------------------------------------------------------------------

TFormChoixOperation::TFormChoixOperation(QWidget* parent, const QString& cle, const QString& titre,
                                         const QString& question, const std::vector<Bouton>& boutons,
                                         int codeFocus, int codeEchap, const QString& texteAide,
                                         std::function<void(QWidget*)> aide)
    : QDialog(parent), codeEchap_(codeEchap) {
  // The key serves as the window's identity: the board window uses the object name to restore the
  // position and to choose the help context.
  setObjectName(cle);
  setWindowTitle(titre);
  auto* v = new QVBoxLayout(this);
  if (!question.isEmpty()) {
    auto* q = new QLabel(question, this);
    q->setAlignment(Qt::AlignCenter);
    v->addWidget(q);
  }
  for (const Bouton& b : boutons) {
    auto* p = new QPushButton(b.texte, this);
    p->setObjectName(b.nom);
    p->setEnabled(b.actif);
    // With auto-default off, Enter goes to the button chosen by codeFocus instead of to whichever
    // was last focused.
    p->setAutoDefault(false);
    v->addWidget(p);
    boutons_.emplace_back(b.code, p);
    // The code is copied because b refers to the caller's list, which may be gone by the time the
    // button is clicked. Passing it to done() makes it the result of exec().
    const int code = b.code;
    connect(p, &QPushButton::clicked, this, [this, code] { done(code); });
  }
  auto* a = new QPushButton(texteAide, this);
  a->setObjectName(QStringLiteral("aide"));
  a->setAutoDefault(false);
  v->addWidget(a);
  connect(a, &QPushButton::clicked, this, [this, aide] {
    if (aide) aide(this);
  });
  // A code that matches no button leaves the menu without a default button or an explicit focus.
  if (QPushButton* f = bouton(codeFocus)) {
    f->setDefault(true);
    f->setFocus();
  }
}

// Returns the first button registered with this code, or null when there is none, so callers must
// test the result.
QPushButton* TFormChoixOperation::bouton(int code) const {
  for (const auto& [c, b] : boutons_)
    if (c == code) return b;
  return nullptr;
}

// QDialog sends both Esc and the window's close button here, so either one returns codeEchap_
// instead of the usual Rejected value, which could be mistaken for a menu code.
void TFormChoixOperation::reject() { done(codeEchap_); }

}  // namespace htwoc
