// The heuristics editor: tabs per team, fields and groups, reset, copy, open, save and approval.
#include "ui/heurauto_f.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/chemins.h"
#include "engine/constantes.h"
#include "engine/partie.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "ui/dessin.h"

namespace trivane {

namespace {

// Lets the user edit the coefficients, degrees and tie-break choices of each team on one set of
// controls shared by the team tabs. FormShow copies the players' heuristics into travail_, indexed
// by team from 1; TabControlChanging stores the controls there when a tab is left, and
// TabControlChange loads those of the new one. valeurs_ holds the last accepted number of each
// field, and lireControles reads it instead of the texts, so terminerSaisie must run beforehand.
// The players receive the working copies only in ButtonOkClick.
const char* const LIBELLES[12] = {"",
                                  "A. Cases du déplacement (Nombre : 1-3)",
                                  "B. Distance de la ligne de départ (Cases : 1-10)",
                                  "C. Lignes de mire adverses engendrées (Nombre : 0-6)",
                                  "D. Lignes de mire adverses précédentes** (Nombre : 0-6)",
                                  "E. Segments engendrés (Nombre : 0-6)",
                                  "F. Segments précédents** (Nombre : 0-6)",
                                  "G. Cases segmentées engendrées (Nombre : 0-24)",
                                  "H. Cases segmentées précédentes** (Nombre : 0-24)",
                                  "I. Pions adverses capturés (Nombre : 0-9)",
                                  "J. Pions propres capturés** (Nombre : 0-3)",
                                  "K. Captures possibles du pion (Nombre : 0-10)"};

// Items of the tie-break groups, by mode. Modes 1 and 2 take the highest and the lowest numbers
// (the longest and the shortest move), so their texts say so.
const std::array<std::vector<const char*>, 4> MODES = {{
    {},
    {"Hasard", "Le plus grand numéro de pion ", "Le plus petit numéro de pion",
     "Le plus petit nb.possibilités/n°pion", "Le plus grand nb.possibilités/n°pion"},
    {"Hasard", "Suivant l'ordre 10h, 8h, 6h, 4h et 2h", "Suivant l'ordre 2h, 4h, 6h, 8h et 10h",
     "Le plus petit nb.possibilités/n°pion", "Le plus grand nb.possibilités/n°pion"},
    {"Hasard", "Nombre de case le plus grand", "Nombre de cases le plus petit"},
}};
// Indexed like MODES and choix_: 1 for the pawn, 2 for the direction, 3 for the number of cells.
// Entry 0 is a filler, and the three tables must keep the same order.
const char* const TITRES_MODES[4] = {"", " Pion ", " Direction ", " Nombre de cases "};

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Builds the controls, then fills them through FormShow, which needs all of them to exist. The
// widgets get a Qt parent that deletes them, so the member pointers own nothing.
TfrmHeuristiques::TfrmHeuristiques(TPartie& partie, QWidget* parent) : QDialog(parent), partie_(partie) {
  setObjectName(QStringLiteral("frmHeuristiques"));
  setWindowTitle(QStringLiteral("Heuristiques des automates"));
  // Customising the hints with only the title bar asks for a window without a close button, which
  // goes with closeEvent ignoring close requests.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* disposition = new QVBoxLayout(this);

  tabControl_ = new QTabBar(this);
  tabControl_->setObjectName(QStringLiteral("TabControl"));
  // The tab's position plus one is the team number, so the tabs must be added in team order;
  // FormShow adds the third when there are three players.
  tabControl_->addTab(iconeEquipe(1), QStringLiteral("&Bleus"));
  tabControl_->addTab(iconeEquipe(2), QStringLiteral("&Rouges"));
  disposition->addWidget(tabControl_);

  auto* ligneNom = new QHBoxLayout;
  auto* labelNom = new QLabel(QStringLiteral("&Nom de l'équipe :"), this);
  editNom_ = new QLineEdit(this);
  editNom_->setObjectName(QStringLiteral("EditNom"));
  labelNom->setBuddy(editNom_);
  ligneNom->addWidget(labelNom);
  ligneNom->addWidget(editNom_, 1);
  // Buttons appear from left to right in the order of the calls, since each call appends to
  // ligneNom.
  auto bouton = [&](const char* nom, const QIcon& icone, const QString& bulle) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setIcon(icone);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(bulle);
    ligneNom->addWidget(b);
    return b;
  };
  connect(bouton("BitBtnRaz", iconeBouton(Bouton::RemiseAZero),
                 QStringLiteral("Remettre à zéro tous les paramètres")),
          &QToolButton::clicked, this, &TfrmHeuristiques::BitBtnRazClick);
  connect(
      bouton("BitBtnOuvrir", iconeBouton(Bouton::Ouvrir), QStringLiteral("Ouvrir un fichier d'heuristiques")),
      &QToolButton::clicked, this, &TfrmHeuristiques::BitBtnOuvrirClick);
  connect(bouton("BitBtnEnregistrer", iconeBouton(Bouton::Enregistrer),
                 QStringLiteral("Enregistrer les heuristiques dans un fichier")),
          &QToolButton::clicked, this, &TfrmHeuristiques::BitBtnEnregistrerClick);
  // Created without picture or tooltip because both depend on the team shown; TabControlChange
  // fills them in.
  bitBtnAppliquer1_ = bouton("BitBtnAppliquer1", QIcon(), QString());
  bitBtnAppliquer2_ = bouton("BitBtnAppliquer2", QIcon(), QString());
  connect(bitBtnAppliquer1_, &QToolButton::clicked, this, [this] { BitBtnAppliquerClick(1); });
  connect(bitBtnAppliquer2_, &QToolButton::clicked, this, [this] { BitBtnAppliquerClick(2); });
  disposition->addLayout(ligneNom);
  checkBoxAppliquer_ = new QCheckBox(
      QStringLiteral("Appliquer automatiquement le coefficient du pion 1 aux autres pions"), this);
  checkBoxAppliquer_->setObjectName(QStringLiteral("CheckBoxAppliquer"));
  checkBoxAppliquer_->setChecked(true);
  disposition->addWidget(checkBoxAppliquer_);

  auto* grille = new QGridLayout;
  grille->setVerticalSpacing(1);
  grille->setHorizontalSpacing(4);
  grille->addWidget(new QLabel(QStringLiteral(" Fonctions de calculs (unité : min-max) "), this), 0, 0);
  grille->addWidget(new QLabel(QStringLiteral(" Degré "), this), 0, 1, Qt::AlignCenter);
  for (int p = 1; p <= NB_PIONS; ++p)
    grille->addWidget(new QLabel(QStringLiteral(" Pion %1 ").arg(p), this), 0, 1 + p, Qt::AlignCenter);
  for (int r = 1; r <= NB_CRITERES; ++r) {
    // LIBELLES has an empty entry 0 so that criterion r, its label and its grid row share one
    // number, row 0 being the headings.
    grille->addWidget(new QLabel(QString::fromUtf8(LIBELLES[r]), this), r, 0);
    auto* cadre = new QWidget(this);
    cadre->setObjectName(QStringLiteral("RadioGroup%1").arg(r, 2, 10, QChar('0')));
    auto* ligne = new QHBoxLayout(cadre);
    ligne->setContentsMargins(0, 0, 0, 0);
    auto* groupe = new QButtonGroup(this);
    for (int d = 0; d <= 3; ++d) {
      auto* radio = new QRadioButton(QString::number(d), cadre);
      // The button's id is the degree itself, so checkedId() can be stored directly and
      // button(degree) finds the radio again.
      groupe->addButton(radio, d);
      ligne->addWidget(radio);
    }
    // One radio is checked from the start because checkedId() returns -1 for a group with none
    // checked, and lireControles would store that as a degree.
    groupe->button(1)->setChecked(true);
    degres_[static_cast<size_t>(r)] = groupe;
    grille->addWidget(cadre, r, 1);
    for (int p = 1; p <= NB_PIONS; ++p) {
      // Fields are numbered row by row from 1, six to a row: criterion 3, pawn 2 gives 6 * 2 + 2 =
      // 14, named Edit14. lireControles, afficherControles and EditExit rely on the same formula.
      const int i = 6 * (r - 1) + p;
      auto* e = new QLineEdit(QStringLiteral("0"), this);
      e->setObjectName(QStringLiteral("Edit%1").arg(i, 2, 10, QChar('0')));
      // Seven digits show whole; longer numbers scroll in the field.
      e->setFixedWidth(64);
      e->setAlignment(Qt::AlignRight);
      // The filter is what links the field to EditEnter and EditExit; without it, leaving a field
      // would not check its text.
      e->installEventFilter(this);
      edits_[static_cast<size_t>(i)] = e;
      grille->addWidget(e, r, 1 + p);
    }
  }
  disposition->addLayout(grille);
  disposition->addWidget(new QLabel(QStringLiteral("(*) Situation avant le déplacement du pion"), this));
  disposition->addWidget(new QLabel(QStringLiteral("(**) Conséquence du départ du pion à déplacer"), this));

  auto* regles = new QGroupBox(QStringLiteral(" Règles de choix en cas d'égalité d'heuristique "), this);
  auto* ligneRegles = new QHBoxLayout(regles);
  for (int i = 1; i <= 3; ++i) {
    auto* boite = new QGroupBox(QString::fromUtf8(TITRES_MODES[i]), regles);
    boite->setObjectName(
        i == 1 ? QStringLiteral("RadioGroupPion")
               : (i == 2 ? QStringLiteral("RadioGroupDirection") : QStringLiteral("RadioGroupNbCases")));
    auto* colonne = new QVBoxLayout(boite);
    colonne->setContentsMargins(6, 2, 6, 2);
    colonne->setSpacing(0);
    auto* groupe = new QButtonGroup(this);
    const auto& items = MODES[static_cast<size_t>(i)];
    for (size_t m = 0; m < items.size(); ++m) {
      auto* radio = new QRadioButton(QString::fromUtf8(items[m]), boite);
      // The id is the position in MODES and is also the value kept in choix, so reordering the
      // texts changes the meaning of stored choices.
      groupe->addButton(radio, static_cast<int>(m));
      colonne->addWidget(radio);
    }
    colonne->addStretch();
    groupe->button(0)->setChecked(true);
    choix_[static_cast<size_t>(i)] = groupe;
    ligneRegles->addWidget(boite);
  }
  disposition->addWidget(regles);

  labelAvertissement_ = new QLabel(
      QStringLiteral("Dans la partie en cours, cette équipe n'est pas contrôlée par un automate."), this);
  labelAvertissement_->setObjectName(QStringLiteral("LabelAvertissement"));
  // Its line is kept while it is hidden: the dialog does not jump from one team to the next.
  QSizePolicy politique = labelAvertissement_->sizePolicy();
  politique.setRetainSizeWhenHidden(true);
  labelAvertissement_->setSizePolicy(politique);
  disposition->addWidget(labelAvertissement_);

  auto* boutons = new QHBoxLayout;
  statut_ = new QLabel(this);
  statut_->setObjectName(QStringLiteral("StatusBar"));
  statut_->setFrameShape(QFrame::Panel);
  statut_->setFrameShadow(QFrame::Sunken);
  boutons->addWidget(statut_, 1);
  // The doubled ampersand shows as a single one; the first marks V as the shortcut key.
  auto* ok = new QPushButton(QStringLiteral("&Vu && approuvé"), this);
  ok->setObjectName(QStringLiteral("ButtonOk"));
  // Enter in a field can trigger this button without the field losing the focus, which is one
  // reason why ButtonOkClick completes the pending entry itself.
  ok->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  connect(ok, &QPushButton::clicked, this, &TfrmHeuristiques::ButtonOkClick);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  disposition->addLayout(boutons);

  timer_ = new QTimer(this);
  timer_->setInterval(200);
  connect(timer_, &QTimer::timeout, this, &TfrmHeuristiques::TimerClignotementTimer);
  timer_->start();
  FormShow();
  // Connected after FormShow so that no tab signal can reach TabControlChanging during the filling
  // and store half-filled controls in travail_. On a tab change the old team must be stored before
  // the new one is loaded, since both use the same controls.
  connect(tabControl_, &QTabBar::currentChanged, this, [this] {
    TabControlChanging();
    TabControlChange();
  });
}

// Fields are stored from index 1, so entry 0 holds none; the null test covers it.
TfrmHeuristiques::~TfrmHeuristiques() {
  // No field may be checked once the dialog is being taken apart.
  for (QLineEdit* e : edits_)
    if (e) e->removeEventFilter(this);
}

QString TfrmHeuristiques::statut() const { return statut_->text(); }

void TfrmHeuristiques::afficherStatut(const QString& texte) { statut_->setText(texte); }

// To be run once per dialog: with three players, a second call would add another yellow tab.
// TabControlChange is called directly because the constructor has not connected the tab signal
// yet.
void TfrmHeuristiques::FormShow() {
  for (int t = 1; t <= partie_.NbJoueurs; ++t)
    travail_[static_cast<size_t>(t)] = heuristiquesDe(partie_.joueur(t));
  if (partie_.NbJoueurs == 3) tabControl_->addTab(iconeEquipe(3), QStringLiteral("&Jaunes"));
  bitBtnAppliquer2_->setVisible(partie_.NbJoueurs == 3);
  ongletCourant_ = 0;
  tabControl_->setCurrentIndex(0);
  TabControlChange();
}

// Gives the team that copy button 1 or 2 takes from, namely the two teams other than the one
// shown, in rising order. With the second tab shown, ongletCourant_ is 1, so tag 1 gives team 1
// and tag 2 gives team 3. Tag 2 matters only with three players, its button being hidden
// otherwise.
int TfrmHeuristiques::sourceRecopie(int tag) const {
  static const int Sources[4][3] = {{0, 0, 0}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  return Sources[ongletCourant_ + 1][tag];
}

void TfrmHeuristiques::TabControlChange() {
  const int t = tabControl_->currentIndex() + 1;
  // Updated before the loop below, because sourceRecopie works from ongletCourant_.
  ongletCourant_ = t - 1;
  // The range test comes first so that joueur is not asked for a team that is not playing.
  labelAvertissement_->setVisible(t <= partie_.NbJoueurs && !partie_.joueur(t).EstAutomate);
  editNom_->setText(NomsEquipes[static_cast<size_t>(t)]);
  for (int tag = 1; tag <= 2; ++tag) {
    const int s = sourceRecopie(tag);
    boutonAppliquer(tag)->setIcon(iconeRecopie(s, t));
    boutonAppliquer(tag)->setToolTip(QStringLiteral("Reprendre les heuristiques des ") +
                                     QString::fromUtf8(nomEquipe(s)));
  }
  afficherControles(travail_[static_cast<size_t>(t)]);
}

// When this runs the tab bar has already moved on, so the team being left is taken from
// ongletCourant_ and not from currentIndex(). Names go straight to NomsEquipes, outside travail_.
void TfrmHeuristiques::TabControlChanging() {
  terminerSaisie();
  const size_t t = static_cast<size_t>(ongletCourant_ + 1);
  NomsEquipes[t] = editNom_->text();
  travail_[t] = lireControles();
}

// Takes the numbers from valeurs_, not from the fields, so text still being typed is missed unless
// terminerSaisie has run.
THeuristiques TfrmHeuristiques::lireControles() const {
  THeuristiques h;
  for (size_t r = 1; r <= NB_CRITERES; ++r) {
    h.degres[r] = degres_[r]->checkedId();
    for (size_t p = 1; p <= NB_PIONS; ++p) h.coefficients[r][p] = valeurs_[6 * (r - 1) + p];
  }
  for (size_t i = 1; i <= 3; ++i) h.choix[i] = choix_[i]->checkedId();
  return h;
}

void TfrmHeuristiques::afficherControles(const THeuristiques& heuristiques) {
  for (size_t r = 1; r <= NB_CRITERES; ++r) {
    // button() returns null for an id outside the group, so the value is brought into range before
    // it is used: a degree of 7 checks 3. What lireControles reads back afterwards is the limited
    // value.
    degres_[r]->button(std::clamp(heuristiques.degres[r], 0, 3))->setChecked(true);
    for (size_t p = 1; p <= NB_PIONS; ++p) {
      const size_t i = 6 * (r - 1) + p;
      valeurs_[i] = heuristiques.coefficients[r][p];
      // Text and valeurs_ are set together; terminerSaisie takes any difference between them as an
      // unfinished entry.
      edits_[i]->setText(QString::number(valeurs_[i]));
    }
  }
  for (size_t i = 1; i <= 3; ++i) {
    // The groups differ in size: five items for the pawn and the direction, three for the number
    // of cells, so a choice of 4 in the last becomes 2.
    const int max = static_cast<int>(MODES[i].size()) - 1;
    choix_[i]->button(std::clamp(heuristiques.choix[i], 0, max))->setChecked(true);
  }
}

// Returns 0 for an object that is not one of the 66 fields, which is why numbering starts at 1;
// callers test for it.
int TfrmHeuristiques::numeroEdit(QObject* objet) const {
  for (int i = 1; i <= 66; ++i)
    if (edits_[static_cast<size_t>(i)] == objet) return i;
  return 0;
}

// The event is only watched: it always goes on to QDialog's filter, so the field still handles its
// own focus change. enVerification_ stops a focus loss caused by the warning in EditExit from
// starting a second check.
bool TfrmHeuristiques::eventFilter(QObject* objet, QEvent* e) {
  if (auto* edit = qobject_cast<QLineEdit*>(objet); edit && numeroEdit(objet) > 0) {
    if (e->type() == QEvent::FocusIn) EditEnter(edit);
    // Leaving the field for another control of the dialog completes it; the window losing the
    // focus (another window, a menu) does not.
    if (e->type() == QEvent::FocusOut && !enVerification_) {
      const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
      if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) EditExit(edit);
    }
  }
  return QDialog::eventFilter(objet, e);
}

void TfrmHeuristiques::EditEnter(QLineEdit* edit) {
  // The field's value is already held in valeurs_, kept in step with its text.
  editCourant_ = edit;
}

// Returns true when the text is accepted. Spaces around the number are dropped and the field is
// rewritten in plain form, so "007" becomes 7. Empty text, or a number too large for an int, fails
// like letters do: the last accepted value comes back and the field gets the focus again.
bool TfrmHeuristiques::EditExit(QLineEdit* edit) {
  const size_t i = static_cast<size_t>(numeroEdit(edit));
  if (i == 0) return true;
  bool ok = false;
  const int v = edit->text().trimmed().toInt(&ok, 10);
  if (!ok) {
    // Raised before the warning opens, because the message box takes the focus away, and lowered
    // only once the focus is back on the field.
    enVerification_ = true;
    commun::avertir(this, QStringLiteral("Valeur incorrecte. Vous devez entrer un nombre entier."),
                    QStringLiteral("Valeur incorrecte"));
    edit->setText(QString::number(valeurs_[i]));
    edit->setFocus();
    editCourant_ = edit;
    enVerification_ = false;
    return false;
  }
  valeurs_[i] = v;
  edit->setText(QString::number(v));
  // True for pawn 1 of each row: i = 13 gives 12 % 6 = 0, and the loop then fills fields 14 to 18,
  // the other five pawns of that criterion.
  if ((i - 1) % 6 == 0 && checkBoxAppliquer_->isChecked())
    for (size_t p = 1; p <= 5; ++p) {
      valeurs_[i + p] = v;
      edits_[i + p]->setText(QString::number(v));
    }
  return true;
}

// Needed because clicking a tool button or a tab does not by default take the focus from the
// field, so EditExit may not have run. The comparison avoids calling it when nothing is pending,
// which could otherwise spread an unchanged pawn 1 value over the row. After a refusal the field
// shows its last accepted value, so callers can go on.
void TfrmHeuristiques::terminerSaisie() {
  if (!editCourant_) return;
  const size_t i = static_cast<size_t>(numeroEdit(editCourant_));
  if (editCourant_->text() != QString::number(valeurs_[i])) EditExit(editCourant_);
}

void TfrmHeuristiques::BitBtnRazClick() {
  if (!commun::demanderOuiNon(
          this,
          QStringLiteral("Ceci remettra à zéro tous les paramètres de cette équipe.\n"
                         "Êtes-vous sûr(e) de vouloir REMETTRE À ZÉRO TOUS LES PARAMÈTRES ?"),
          QStringLiteral("Confirmation"), commun::TypeMessage::Avertissement))
    return;
  THeuristiques zero;  // exponents 0 too: everything back to zero
  // Changes only the controls; the zeros reach travail_ when the tab is left or the dialog
  // approved.
  afficherControles(zero);
}

// Copies the other team's name, numbers and choices into the controls. travail_[s] is current
// because the source is never the team shown, so its tab was stored when it was last left.
void TfrmHeuristiques::BitBtnAppliquerClick(int tag) {
  terminerSaisie();
  const size_t s = static_cast<size_t>(sourceRecopie(tag));
  editNom_->setText(NomsEquipes[s]);
  afficherControles(travail_[s]);
  afficherStatut(QStringLiteral("Recopie des heuristiques des ") +
                 QString::fromUtf8(nomEquipe(static_cast<int>(s))) + QStringLiteral(" effectuée."));
}

void TfrmHeuristiques::BitBtnOuvrirClick() {
  terminerSaisie();
  // Saved heuristics live in the write folder; those shipped with the game beside the program, one
  // click away in the dialog's side bar.
  const QString choisi =
      commun::choisirFichier(this, {commun::ModeFichier::Ouvrir,
                                    QStringLiteral("Ouvri un fichier d'heuristiques"),
                                    QStringLiteral("Fichiers d'heuristiques (*.has);;Tous fichiers (*)"),
                                    commun::dossierUtilisateur("Trivane"),
                                    {},
                                    QStringLiteral("has")});
  if (!choisi.isEmpty()) OuvrirFichier(choisi.toStdString());
}

// Loads the file into the controls of the team shown, without touching travail_ or the player.
// Every control stays as it was when reading fails, since the return comes before the first
// change.
void TfrmHeuristiques::OuvrirFichier(const std::filesystem::path& chemin) {
  const QString nom = QString::fromStdString(chemin.string());
  const auto lues = chargerFichierHeuristiques(chemin);
  if (!lues) {
    commun::signalerErreur(
        this,
        QStringLiteral("Impossible d'ouvrir le fichier ") + nom + QStringLiteral(" :\n") + q(lues.erreur()),
        QStringLiteral("Ouverture impossible"));
    return;
  }
  editNom_->setText(q(nomDepuisFichier(chemin)));
  afficherControles(lues->heuristiques);
  editCourant_ = nullptr;
  afficherStatut(QStringLiteral("Fichier ") + nom + QStringLiteral(" correctement ouvert."));
  // A file can be read and still carry a warning; its values are already displayed by then and
  // stay there.
  if (!lues->avertissement.empty())
    commun::avertir(this, q(lues->avertissement), QStringLiteral("Fichier d'heuristiques endommagé"));
}

void TfrmHeuristiques::BitBtnEnregistrerClick() {
  terminerSaisie();
  const std::string nom = editNom_->text().toStdString();
  // The file's path is built from the team name, so an empty one is refused before anything is
  // written.
  if (nom.empty()) {
    commun::avertir(this, QStringLiteral("Vous devez spécifier un nom d'équipe avant d'enregistrer."),
                    QStringLiteral("Impossible d'enregistrer les heuristiques"));
    editNom_->setFocus();
    return;
  }
  const auto chemin = cheminHeuristiques(nom);
  // The order of the two tests matters: the path is dereferenced only if one was obtained. What
  // gets saved is the content of the controls, whether or not it is approved later.
  if (!chemin || !enregistrerFichierHeuristiques(*chemin, lireControles())) {
    commun::signalerErreur(
        this,
        QStringLiteral("Impossible de créer le fichier. Changez le nom d'équipe ou assurez-vous que "
                       "l'unité destination n'est pas en lecture seule."),
        QStringLiteral("Enregistrement impossible"));
    return;
  }
  afficherStatut(QStringLiteral("Fichier ") + QString::fromStdString(chemin->string()) +
                 QStringLiteral(" correctement enregistré."));
}

void TfrmHeuristiques::ButtonOkClick() {
  // Stores the tab on screen, the only one whose latest edits may not be in travail_ yet; without
  // it they would be lost. Until the loop below, the players' heuristics are untouched, so
  // cancelling leaves them as they were.
  TabControlChanging();
  for (int t = 1; t <= partie_.NbJoueurs; ++t)
    appliquerHeuristiques(travail_[static_cast<size_t>(t)], partie_.joueur(t));
  accept();
}

// Blinks by painting the text in black, then in the dialog's background colour, so the label keeps
// its place and its visibility stays under TabControlChange's control.
void TfrmHeuristiques::TimerClignotementTimer() {
  clignotement_ = !clignotement_;
  QPalette pal = labelAvertissement_->palette();
  pal.setColor(QPalette::WindowText, clignotement_ ? Qt::black : palette().color(QPalette::Window));
  labelAvertissement_->setPalette(pal);
}

// QDialog's own handler is not called, as it would turn the request into a rejection. accept() and
// reject() end the dialog without sending a close event, so the buttons still work.
void TfrmHeuristiques::closeEvent(QCloseEvent* e) {
  // Only the two buttons close the dialog.
  e->ignore();
}

}  // namespace trivane
