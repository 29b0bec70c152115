/*
 * Lets the player combine events and target players into a bet and shows its cost as buttons
 * change. The constructor builds the event and player buttons with one action each, then gathers
 * those actions into menus; showEvent loads the players' presence and the proposed bets. The
 * buttons hold the whole choice: each toggle leads to CalculerCoutParis, which counts them, shows
 * the price and asks partie_ whether the bet is allowed. choisir runs the dialog and copies the
 * buttons' state out only on acceptance.
 */
#include "ui/chxpar_f.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "engine/partie.h"
#include "ui/aide_contexte.h"
#include "ui/images.h"
#include "ui/textes.h"

namespace vmrel {

namespace {

// Tooltip and shortcut of an event beyond the digits; the tooltip spells out the key, so both must
// change together.
struct ToucheEvenement {
  const char* bulle;
  QKeyCombination touche;
};

// Events 10..25: their hints and keys.
const ToucheEvenement TOUCHES[NB_EVENEMENTS - 10] = {
    {"Somme des dés (Ctrl+S)", Qt::CTRL | Qt::Key_S},
    {"Ecart des dés (Ctrl+E)", Qt::CTRL | Qt::Key_E},
    {"Produit des dés (Ctrl+P)", Qt::CTRL | Qt::Key_P},
    {"Max divise Min (Ctrl+V)", Qt::CTRL | Qt::Key_V},
    {"Nombre de pairs (Ctrl+A)", Qt::CTRL | Qt::Key_A},
    {"Nombre d'impairs (Ctrl+I)", Qt::CTRL | Qt::Key_I},
    {"MaxMin (Ctrl+X)", Qt::CTRL | Qt::Key_X},
    {"MinMax (Ctrl+N)", Qt::CTRL | Qt::Key_N},
    {"Somme = 9 (Maj+Ctrl+S)", Qt::SHIFT | Qt::CTRL | Qt::Key_S},
    {"Ecart = 0 (Maj+Ctrl+E)", Qt::SHIFT | Qt::CTRL | Qt::Key_E},
    {"Produit = 18 (Maj+Ctrl+P)", Qt::SHIFT | Qt::CTRL | Qt::Key_P},
    {"Max = 2 Min (Maj+Ctrl+M)", Qt::SHIFT | Qt::CTRL | Qt::Key_M},
    {"Tous pairs (Maj+Ctrl+A)", Qt::SHIFT | Qt::CTRL | Qt::Key_A},
    {"Tous impairs (Maj+Ctrl+I)", Qt::SHIFT | Qt::CTRL | Qt::Key_I},
    {"MaxMin premier (Maj+Ctrl+X)", Qt::SHIFT | Qt::CTRL | Qt::Key_X},
    {"MinMax premier (Maj+Ctrl+N)", Qt::SHIFT | Qt::CTRL | Qt::Key_N},
};

// The first event of each row of buttons.
constexpr int RANGEES[7] = {0, 5, 10, 14, 18, 22, 26};

QString bulleGroupe(const char* groupe) {
  return QStringLiteral("Sélectionner/retirer tous les événements « %1 »").arg(QString::fromUtf8(groupe));
}

}  // namespace

// partie_ is used at each showing and each recount.
TfrmChoixParis::TfrmChoixParis(const Partie& partie, const ChoixParis& propose, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      partie_(partie),
      propose_(propose) {
  setObjectName(QStringLiteral("frmChoixParis"));
  setWindowTitle(QStringLiteral("Choix des Paris"));
  setStyleSheet(STYLE_BOUTON_ENFONCE);
  auto* pile = new QVBoxLayout(this);
  // The toggled signals connected in here end in CalculerCoutParis, which uses cout_ and parier_.
  // Both are created further down, so no button may be checked before then.
  pile->addWidget(creerEvenements());
  pile->addWidget(creerJoueurs());

  auto* total = new QHBoxLayout;
  total->addWidget(new QLabel(QStringLiteral("Total à débiter :"), this));
  cout_ = new QLabel(QStringLiteral("0,00"), this);
  cout_->setObjectName(QStringLiteral("LabelTotalDebit"));
  cout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cout_->setMinimumWidth(100);
  total->addWidget(cout_);
  total->addStretch();
  pile->addLayout(total);

  auto* boutons = new QHBoxLayout;
  parier_ = new QPushButton(QStringLiteral("Parier"), this);
  parier_->setObjectName(QStringLiteral("ButtonParier"));
  parier_->setToolTip(QStringLiteral("Parier sur les événements et joueurs sélectionnés (Entrée)"));
  parier_->setDefault(true);
  // Stays disabled until CalculerCoutParis finds the bet allowed.
  parier_->setEnabled(false);
  connect(parier_, &QPushButton::clicked, this, [this] {
    if (parier_->isEnabled()) accept();
  });
  auto* rien = new QPushButton(QStringLiteral("&Ne rien parier"), this);
  rien->setObjectName(QStringLiteral("ButtonRien"));
  rien->setToolTip(QStringLiteral("Ne rien parier et continuer"));
  // In a dialog, a push button with auto-default becomes the default while it has the focus;
  // turning that off keeps Enter on Parier.
  rien->setAutoDefault(false);
  // Rejecting makes choisir return false and leave the caller's choice as it was.
  connect(rien, &QPushButton::clicked, this, &QDialog::reject);
  boutons->addWidget(parier_);
  boutons->addWidget(rien);
  boutons->addWidget(creerBoutonAide(this, AideChoixParis));
  pile->addLayout(boutons);
  // Must come after both groups are built, since it reads the actions they stored.
  creerMenu();
  installerAideContextuelle(this, AideChoixParis);
}

// The popup: the events in four groups and the players, each item a button's key.
void TfrmChoixParis::creerMenu() {
  // The event and player actions are not added to the dialog directly. Qt reaches their shortcuts
  // through these menus, whose own actions are added to the dialog, so an action left out of a
  // menu would lose its key.
  auto* menuEvenements = new QMenu(QStringLiteral("E&vénements"), this);
  // Event numbers in display order; together the four lists name each event from 0 to 25 once.
  const struct {
    const char* titre;
    std::vector<int> evenements;
  } groupes[4] = {{"Chiffres (0-9) ...", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                  {"Pairs et Impairs ...", {14, 15, 22, 23}},
                  {"Max et Min ...", {13, 16, 17, 21, 24, 25}},
                  {"Somme, produit et écart ...", {10, 12, 11, 18, 20, 19}}};
  for (const auto& g : groupes) {
    QMenu* sousMenu = menuEvenements->addMenu(QString::fromUtf8(g.titre));
    for (int e : g.evenements) sousMenu->addAction(actionsEvenements_[e]);
  }
  addAction(menuEvenements->menuAction());
  auto* menuJoueurs = new QMenu(QStringLiteral("&Joueurs"), this);
  for (QAction* a : actionsJoueurs_) menuJoueurs->addAction(a);
  addAction(menuJoueurs->menuAction());
}

// Creates a button and an action for each event, then the group check boxes beside the rows.
QWidget* TfrmChoixParis::creerEvenements() {
  auto* groupe = new QGroupBox(QStringLiteral(" Sur quoi ? "), this);
  auto* grille = new QGridLayout(groupe);
  grille->setHorizontalSpacing(2);
  grille->setVerticalSpacing(2);
  for (int e = 0; e < NB_EVENEMENTS; ++e) {
    auto* b = new QToolButton(groupe);
    b->setObjectName(QStringLiteral("ToolButtonEvt%1").arg(e));
    b->setCheckable(true);
    b->setIcon(QIcon(imagePlateau(Evenements()[e].image)));
    b->setIconSize(QSize(32, 32));
    QKeyCombination touche;
    if (e < 10) {
      // Digit 0 takes F10, after F1 to F9 for digits 1 to 9: e = 0 gives f = 10 and so Key_F1 + 9.
      const int f = e == 0 ? 10 : e;
      b->setToolTip(QStringLiteral("Nombre de %1 (F%2)").arg(e).arg(f));
      touche = QKeyCombination(static_cast<Qt::Key>(Qt::Key_F1 + f - 1));
    } else {
      // TOUCHES starts at event 10, so event 18 reads entry 8, "Somme = 9".
      b->setToolTip(QString::fromUtf8(TOUCHES[e - 10].bulle));
      touche = TOUCHES[e - 10].touche;
    }
    // toggled, unlike clicked, also fires for changes made by code, so menu keys, group boxes and
    // showEvent all update the cost.
    connect(b, &QToolButton::toggled, this, &TfrmChoixParis::CalculerCoutParis);
    auto* action = new QAction(QString::fromStdString(Evenements()[e].nom), this);
    action->setShortcut(QKeySequence(touche));
    connect(action, &QAction::triggered, b, &QToolButton::toggle);
    actionsEvenements_[e] = action;
    evenements_[e] = b;
    // Finds the row whose range holds e. Event 12 stops at row 2, since 10 <= 12 < 14, and goes to
    // column 12 - 10 = 2. The closing 26 in RANGEES ends the search for event 25.
    int rangee = 0;
    while (e >= RANGEES[rangee + 1]) ++rangee;
    grille->addWidget(b, rangee, e - RANGEES[rangee]);
  }
  struct Groupe {
    const char* nom;
    const char* texte;
    int premier, dernier, rangee;
  };
  // First and last event, both included, then the grid row of the check box.
  const Groupe groupes[3] = {{"CheckBoxChiffres", "contient un chiffre donné", 0, 9, 0},
                             {"CheckBoxResultats", "résultat d'opération", 10, 13, 2},
                             {"CheckBoxResDonnes", "résultat d'opération donné", 18, 21, 4}};
  for (const Groupe& g : groupes) {
    auto* boite = new QCheckBox(groupe);
    boite->setObjectName(QString::fromLatin1(g.nom));
    boite->setToolTip(bulleGroupe(g.texte));
    // The lambda outlives this function and its groupes array, so it captures copies of the bounds
    // and not a reference to g.
    const int premier = g.premier, dernier = g.dernier;
    connect(boite, &QCheckBox::clicked, this,
            [this, boite, premier, dernier] { CheckBoxGroupeClick(boite, premier, dernier); });
    // Rows hold at most five buttons, in columns 0 to 4, so column 5 is free. The digits fill two
    // rows, hence their box spans two.
    grille->addWidget(boite, g.rangee, 5, g.premier == 0 ? 2 : 1, 1, Qt::AlignCenter);
  }
  auto* explication =
      new QLabel(QStringLiteral("Utilisez les cases à cocher pour choisir ou retirer un groupe."), groupe);
  explication->setWordWrap(true);
  grille->addWidget(explication, 6, 0, 1, 6);
  return groupe;
}

QWidget* TfrmChoixParis::creerJoueurs() {
  auto* groupe = new QGroupBox(QStringLiteral("Sur qui ? "), this);
  auto* ligne = new QHBoxLayout(groupe);
  ligne->setSpacing(2);
  for (int j = 0; j < NB_JOUEURS; ++j) {
    auto* b = new QToolButton(groupe);
    b->setObjectName(QStringLiteral("ToolButtonJoueur%1").arg(j + 1));
    b->setCheckable(true);
    // Who is in the game is read only in showEvent, which enables the present players.
    b->setEnabled(false);
    b->setIcon(QIcon(pionCentre(j)));
    b->setIconSize(QSize(24, 24));
    connect(b, &QToolButton::toggled, this, &TfrmChoixParis::CalculerCoutParis);
    // The function keys belong to the digit events: the players take Alt and their number.
    auto* action = new QAction(QStringLiteral("Joueur &%1").arg(j + 1), this);
    // Player index 0 answers to Alt+1, like the number in the object name.
    action->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + j)));
    connect(action, &QAction::triggered, b, [b] {
      // The action stays enabled even when the button is not, so this test keeps the key from
      // selecting an absent player.
      if (b->isEnabled()) b->toggle();
    });
    actionsJoueurs_[j] = action;
    joueurs_[j] = b;
    ligne->addWidget(b);
  }
  ligne->addSpacing(12);
  tous_ = new QCheckBox(QStringLiteral("Tous"), groupe);
  tous_->setObjectName(QStringLiteral("CheckBoxTous"));
  tous_->setToolTip(QStringLiteral("Sélectionner/retirer tous les joueurs"));
  connect(tous_, &QCheckBox::clicked, this, &TfrmChoixParis::CheckBoxTousClick);
  ligne->addWidget(tous_);
  ligne->addStretch();
  return groupe;
}

// Refreshes presence, names and choice from partie_ and propose_ at each showing, so changes made
// in the dialog earlier are not carried over.
void TfrmChoixParis::showEvent(QShowEvent* e) {
  for (int j = 0; j < NB_JOUEURS; ++j) {
    const FicheJoueur& fiche = partie_.joueur(j);
    joueurs_[j]->setEnabled(fiche.present);
    joueurs_[j]->setToolTip(
        fiche.present
            ? QStringLiteral("%1 (Alt+%2)").arg(QString::fromStdString(fiche.nom), QString::number(j + 1))
            : QString());
  }
  // The running bets show chosen; a target since put out of the game stays pressed, disabled.
  for (int j = 0; j < NB_JOUEURS; ++j) joueurs_[j]->setChecked(propose_.cibles[j]);
  for (int ev = 0; ev < NB_EVENEMENTS; ++ev) evenements_[ev]->setChecked(propose_.evenements[ev]);
  // toggled is emitted only when a state really changes. If the buttons already match the proposal
  // nothing has been computed, so the cost and permission are brought up to date here.
  CalculerCoutParis();
  QDialog::showEvent(e);
}

// isChecked adds 0 or 1 for each button.
int TfrmChoixParis::nombreEvenements() const {
  int n = 0;
  for (const QToolButton* b : evenements_) n += b->isChecked();
  return n;
}

// Counts pressed buttons even when disabled, so a target no longer in the game still weighs in the
// cost.
int TfrmChoixParis::nombreJoueurs() const {
  int n = 0;
  for (const QToolButton* b : joueurs_) n += b->isChecked();
  return n;
}

// Built from the buttons alone, which keep their state after the dialog closes; choisir depends on
// that.
ChoixParis TfrmChoixParis::choixCourant() const {
  ChoixParis c;
  for (int ev = 0; ev < NB_EVENEMENTS; ++ev) c.evenements[ev] = evenements_[ev]->isChecked();
  for (int j = 0; j < NB_JOUEURS; ++j) c.cibles[j] = joueurs_[j]->isChecked();
  return c;
}

QString TfrmChoixParis::texteCout() const { return cout_->text(); }

// The price depends only on the two counts: three events on two players ask for coutParis(3, 2),
// whichever they are.
void TfrmChoixParis::CalculerCoutParis() {
  const score cout = Partie::coutParis(nombreEvenements(), nombreJoueurs());
  cout_->setText(texteMontantAligne(cout));
  // partie_ alone decides whether this cost may be bet; the dialog adds no rule of its own for an
  // empty choice.
  parier_->setEnabled(partie_.pariPermis(cout));
}

// Gives events premier to dernier, both included, the box's new state, overriding single choices
// in that range. Nothing works the other way: toggling one event leaves the box as it is.
void TfrmChoixParis::CheckBoxGroupeClick(QCheckBox* boite, int premier, int dernier) {
  for (int ev = premier; ev <= dernier; ++ev) evenements_[ev]->setChecked(boite->isChecked());
}

void TfrmChoixParis::CheckBoxTousClick() {
  // Disabled buttons keep their state, so absent players are not added and a running bet on one is
  // not removed.
  for (QToolButton* b : joueurs_)
    if (b->isEnabled()) b->setChecked(tous_->isChecked());
}

// On false, `choix` is unchanged; on true it is replaced as a whole, not merged.
bool TfrmChoixParis::choisir(ChoixParis& choix) {
  if (exec() != QDialog::Accepted) return false;
  choix = choixCourant();
  return true;
}

}  // namespace vmrel
