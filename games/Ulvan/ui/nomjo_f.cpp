// Players dialog and computer settings dialog.
#include "ui/nomjo_f.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/messages.h"
#include "ui/dessin.h"

namespace ulvan {

namespace {
// The picture of a row: the player's colour on the vertex it starts from.
QPixmap imageJoueur(int proprietaire, int sommet) {
  QPixmap image(24, 30);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(Qt::darkGray);
  p.setBrush(QColor(0xC0, 0xC0, 0xC0));
  // Vertices run clockwise from the top left: 0 top left, 1 top right, 2 right, 3 bottom right, 4
  // bottom left, 5 left. `sommet` is an index into this list and must lie in 0..5, so the order
  // here has to agree with numeroSommet.
  const QPolygon hexagone(
      {QPoint(6, 1), QPoint(17, 1), QPoint(23, 15), QPoint(17, 29), QPoint(6, 29), QPoint(0, 15)});
  p.drawPolygon(hexagone);
  const QPoint coin = hexagone.point(sommet);
  p.setPen(couleurFoncee(proprietaire));
  p.setBrush(couleurClaire(proprietaire));
  // The disc has a radius of 5, so its centre is held 5 pixels inside the 24 by 30 picture: vertex
  // 2 at (23, 15) is drawn at (18, 15), and vertex 4 at (6, 29) at (6, 24).
  p.drawEllipse(QPoint(std::clamp(coin.x(), 5, 18), std::clamp(coin.y(), 5, 24)), 5, 5);
  return image;
}

// Vertex of each row's picture by the number of players (pictures 0..8 of the dialog).
int sommetImage(int ligne, int nb) { return numeroSommet(ligne, nb); }

// Shared by the six player rows and the default size of the computer settings, so that a default
// always fits the range of a row's slider.
QSlider* curseurTaille(QWidget* parent) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setRange(TAILLE_MAX_MIN, TAILLE_MAX_MAX);
  s->setTickPosition(QSlider::TicksBelow);
  s->setTickInterval(1);
  s->setPageStep(1);
  s->setMinimumWidth(130);
  return s;
}
}  // namespace

// Keeps a reference to the slider, not a copy, so the slider must live as long as this scale is
// painted. The height is one line of text; the width is left to the layout.
EchelleCurseur::EchelleCurseur(const QSlider& curseur, std::vector<int> valeurs, QWidget* parent)
    : QWidget(parent), curseur_(curseur), valeurs_(std::move(valeurs)) {
  setFixedHeight(fontMetrics().height());
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Asks the slider's own style where it would draw the handle for `valeur`, without moving the
// slider. The answer depends on the current width, so it is worked out again at each painting.
int EchelleCurseur::centreValeur(int valeur) const {
  QStyleOptionSlider options;
  options.initFrom(&curseur_);
  options.orientation = curseur_.orientation();
  // The style places the handle in proportion to the range, so the range must be the slider's own.
  options.minimum = curseur_.minimum();
  options.maximum = curseur_.maximum();
  options.sliderPosition = options.sliderValue = valeur;
  options.tickPosition = curseur_.tickPosition();
  options.tickInterval = curseur_.tickInterval();
  options.subControls = QStyle::SC_SliderHandle;
  const QRect poignee =
      curseur_.style()->subControlRect(QStyle::CC_Slider, &options, QStyle::SC_SliderHandle, &curseur_);
  // The point goes through the window's coordinates because the slider and this scale are
  // siblings, and mapTo and mapFrom accept only an ancestor.
  const QPoint centre = curseur_.mapTo(window(), poignee.center());
  return mapFrom(window(), centre).x();
}

void EchelleCurseur::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  for (int v : valeurs_) {
    const QString texte = QString::number(v);
    const int largeur = fontMetrics().horizontalAdvance(texte);
    // The number is centred on the handle, then held inside the widget: a centre at 4 and a text
    // 14 wide give -3, which becomes 0. The inner max keeps the upper bound from going below 0
    // when the widget is narrower than the text, since std::clamp needs its bounds in order.
    const int x = std::clamp(centreValeur(v) - largeur / 2, 0, std::max(0, width() - largeur));
    p.drawText(QRect(x, 0, largeur, height()), Qt::AlignCenter, texte);
  }
}

// Builds six rows whatever the number of players, so that indexes 0 to 5 are valid in each array.
// Rows beyond the chosen number are disabled by actualiserLigne, not removed.
TfrmNomJoueurs::TfrmNomJoueurs(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Noms des joueurs"));
  auto* principal = new QVBoxLayout(this);
  auto* boite = new QGroupBox(QStringLiteral(" &Nombre de joueurs "), this);
  boite->setObjectName(QStringLiteral("RadioGroupJoueurs"));
  auto* ligneNombre = new QHBoxLayout(boite);
  groupe_ = new QButtonGroup(this);
  for (int n : {2, 3, 6}) {
    auto* b = new QRadioButton(QString::number(n), boite);
    // The button's id is the number of players itself, so checkedId gives 2, 3 or 6 directly.
    groupe_->addButton(b, n);
    ligneNombre->addWidget(b);
  }
  principal->addWidget(boite);
  auto* grille = new QGridLayout;
  const QStringList titres = {QStringLiteral("N°"),
                              QStringLiteral("Nom des joueurs"),
                              QStringLiteral("Automate"),
                              QStringLiteral("Couleur et position"),
                              QStringLiteral("Taille maximale des mots*"),
                              QStringLiteral("Recherche de déplacements**")};
  for (int c = 0; c < titres.size(); ++c) {
    auto* titre = new QLabel(titres[c], this);
    titre->setWordWrap(true);
    titre->setAlignment(Qt::AlignCenter);
    grille->addWidget(titre, 0, c);
  }
  for (int i = 0; i < 6; ++i) {
    const auto k = static_cast<size_t>(i);
    // The number is a shortcut: with the name field as its buddy, Alt+3 moves to the third name.
    numeros_[k] = new QLabel(QStringLiteral("&%1").arg(i + 1), this);
    noms_[k] = new QLineEdit(QStringLiteral("Joueur %1").arg(i + 1), this);
    noms_[k]->setMaxLength(TAILLE_NOM);
    numeros_[k]->setBuddy(noms_[k]);
    automates_[k] = new QCheckBox(this);
    images_[k] = new QLabel(this);
    images_[k]->setFixedSize(24, 30);
    tailles_[k] = curseurTaille(this);
    tailles_[k]->setEnabled(false);
    deplacements_[k] = new QCheckBox(this);
    deplacements_[k]->setEnabled(false);
    // The controls carry the design's names: Edit1, CheckBox1A, Image1, TrackBar1, CheckBox1D...
    noms_[k]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    automates_[k]->setObjectName(QStringLiteral("CheckBox%1A").arg(i + 1));
    images_[k]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    tailles_[k]->setObjectName(QStringLiteral("TrackBar%1").arg(i + 1));
    deplacements_[k]->setObjectName(QStringLiteral("CheckBox%1D").arg(i + 1));
    // toggled is emitted by setChecked as well as by a click, so preparer also refreshes a row
    // whenever it changes the box.
    connect(automates_[k], &QCheckBox::toggled, this, [this, i] { CheckBoxAutomateClick(i); });
    // Grid row 0 holds the headings and row 1 the scale, which puts player i on row i + 2.
    grille->addWidget(numeros_[k], i + 2, 0);
    grille->addWidget(noms_[k], i + 2, 1);
    grille->addWidget(automates_[k], i + 2, 2, Qt::AlignCenter);
    grille->addWidget(images_[k], i + 2, 3, Qt::AlignCenter);
    grille->addWidget(tailles_[k], i + 2, 4);
    if (i == 0) {
      // One scale serves the whole column, as the six sliders share its width and range.
      echelle_ = new EchelleCurseur(*tailles_[k], {5, 10, 15}, this);
      grille->addWidget(echelle_, 1, 4);
    }
    grille->addWidget(deplacements_[k], i + 2, 5, Qt::AlignCenter);
  }
  principal->addLayout(grille);
  for (const char* note :
       {"(*) La taille max. des mots par défaut est celle définie dans les paramètres de jeu. ATTENTION : la "
        "taille limite des mots recherchés n'implique pas la même taille limite des mots trouvés. Cela "
        "permet "
        "surtout de limiter le temps de recherche.",
        "(**) Le paramètre par défaut est celui défini dans les paramètres."}) {
    auto* l = new QLabel(QString::fromUtf8(note), this);
    l->setWordWrap(true);
    principal->addWidget(l);
  }
  auto* boutons = new QDialogButtonBox(this);
  // The first "&" makes the Alt+V shortcut; the doubled one shows as a single "&".
  auto* ok = boutons->addButton(QStringLiteral("&Vu && appliqué"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  ok->setObjectName(QStringLiteral("Button1"));
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("Button2"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  principal->addWidget(boutons);
  // idClicked comes from the user's clicks and not from setChecked, which is why preparer makes
  // this call itself.
  connect(groupe_, &QButtonGroup::idClicked, this, [this] { RadioGroupJoueursClick(); });
  setMinimumWidth(660);
}

void TfrmNomJoueurs::preparer(const EtatPartie& etat, bool nouvelle_partie, const Parametres& defauts) {
  for (auto* b : groupe_->buttons()) b->setEnabled(nouvelle_partie);
  // A count other than 2 or 3, including 0, selects 6, so the button looked up below exists.
  const int n = etat.nb_joueurs == 2 || etat.nb_joueurs == 3 ? etat.nb_joueurs : 6;
  // Checked before the rows are filled: changing a computer box below refreshes its row, which
  // reads this number.
  groupe_->button(n)->setChecked(true);
  for (int i = 0; i < 6; ++i) {
    const auto k = static_cast<size_t>(i);
    const auto& j = etat.joueur(i);
    // An empty name leaves the field's present text, which starts as "Joueur 1" for the first row.
    if (!j.nom.empty()) noms_[k]->setText(QString::fromStdString(j.nom));
    automates_[k]->setChecked(j.automate);
    tailles_[k]->setValue(nouvelle_partie ? defauts.taille_max_defaut : j.taille_max);
    deplacements_[k]->setChecked(nouvelle_partie ? defauts.deplacements_defaut : j.deplacements);
  }
  RadioGroupJoueursClick();
}

// checkedId is -1 when no button is checked; that counts as 6 players.
int TfrmNomJoueurs::nombreJoueurs() const { return groupe_->checkedId() > 0 ? groupe_->checkedId() : 6; }

// Sets what can be edited in row i. The search settings need both an active row and a ticked
// computer box: with 3 players the fifth row's slider stays disabled even if its box is ticked.
// Nothing is cleared, so a disabled row gets its values back when the number of players grows
// again.
void TfrmNomJoueurs::actualiserLigne(int i) {
  const auto k = static_cast<size_t>(i);
  const int n = nombreJoueurs();
  const bool actif = i < n;
  numeros_[k]->setEnabled(actif);
  noms_[k]->setEnabled(actif);
  automates_[k]->setEnabled(actif);
  images_[k]->setVisible(actif);
  // The vertex depends on the number of players, so the picture is drawn again at each refresh.
  // Rows count from 0 but owners from 1.
  if (actif) images_[k]->setPixmap(imageJoueur(i + 1, sommetImage(i, n)));
  tailles_[k]->setEnabled(actif && automates_[k]->isChecked());
  deplacements_[k]->setEnabled(actif && automates_[k]->isChecked());
}

void TfrmNomJoueurs::RadioGroupJoueursClick() {
  for (int i = 0; i < 6; ++i) actualiserLigne(i);
  // Row 0 is active for 2, 3 and 6 players alike, so its name can take the focus.
  noms_[0]->setFocus();
}

// Returns six entries in row order, disabled rows included; the caller has to take the number of
// players from nombreJoueurs. The values in braces must follow the field order of ReglageJoueur.
std::vector<ReglageJoueur> TfrmNomJoueurs::reglages() const {
  std::vector<ReglageJoueur> r;
  for (size_t k = 0; k < 6; ++k)
    r.push_back({noms_[k]->text().toStdString(), automates_[k]->isChecked(), deplacements_[k]->isChecked(),
                 tailles_[k]->value()});
  return r;
}

// Keeps a reference to the settings file, which must outlive the dialog. The values are read at
// the very end, once the controls exist, so parametres() can be used before the dialog is ever
// shown.
TfrmParametresAutomates::TfrmParametresAutomates(commun::FichierIni& ini, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), ini_(ini) {
  setWindowTitle(QStringLiteral("Paramétrage des automates"));
  auto* principal = new QVBoxLayout(this);
  auto* lPause = new QLabel(QStringLiteral("&Temps d'affichage des mots (seocndes) :"), this);
  principal->addWidget(lPause);
  auto* lignePause = new QHBoxLayout;
  pause_ = new QSlider(Qt::Horizontal, this);
  pause_->setRange(0, PAUSE_MAX);
  pause_->setTickPosition(QSlider::TicksBelow);
  pause_->setPageStep(1);
  lPause->setBuddy(pause_);
  lignePause->addWidget(new QLabel(QStringLiteral("0"), this));
  lignePause->addWidget(pause_, 1);
  // The end labels are fixed texts: a change of PAUSE_MAX does not reach them.
  lignePause->addWidget(new QLabel(QStringLiteral("5"), this));
  principal->addLayout(lignePause);
  interruption_ = new QCheckBox(QStringLiteral("&Interrompre le jeu avant chaque tour d'automate"), this);
  principal->addWidget(interruption_);
  auto* groupe = new QGroupBox(QStringLiteral(" Paramètres par défaut "), this);
  auto* dansGroupe = new QVBoxLayout(groupe);
  auto* lTaille = new QLabel(QStringLiteral("&Taille max.* par défaut des mots à chercher :"), groupe);
  dansGroupe->addWidget(lTaille);
  taille_ = curseurTaille(groupe);
  lTaille->setBuddy(taille_);
  echelle_ = new EchelleCurseur(*taille_, {5, 10, 15}, groupe);
  dansGroupe->addWidget(taille_);
  dansGroupe->addWidget(echelle_);
  deplacements_ = new QCheckBox(QStringLiteral("Autoriser les déplacements"), groupe);
  dansGroupe->addWidget(deplacements_);
  auto* note =
      new QLabel(QStringLiteral("(*) La taille limite des mots recherchés n'implique pas la même taille "
                                "limite des mots trouvés. Cela permet surtout de limiter le temps de "
                                "recherche."),
                 groupe);
  note->setWordWrap(true);
  dansGroupe->addWidget(note);
  principal->addWidget(groupe);
  auto* boutons = new QDialogButtonBox(this);
  auto* ok = boutons->addButton(QStringLiteral("&Vu && appliqué"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  ok->setObjectName(QStringLiteral("ButtonValider"));
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("ButtonAnnuler"));
  pause_->setObjectName(QStringLiteral("TrackBar1"));
  taille_->setObjectName(QStringLiteral("TrackBar2"));
  interruption_->setObjectName(QStringLiteral("CheckBoxInterruption"));
  deplacements_->setObjectName(QStringLiteral("CheckBoxAutorisation"));
  connect(boutons, &QDialogButtonBox::accepted, this, &TfrmParametresAutomates::ButtonValiderClick);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  principal->addWidget(boutons);
  etat_ = new QLabel(this);
  principal->addWidget(etat_);
  setFixedWidth(360);
  lire_parametres();
}

void TfrmParametresAutomates::lire_parametres() {
  // The qualified name calls the free function; without "ulvan::" the name would find this method
  // instead.
  parametres_ = ulvan::lire_parametres(ini_);
  pause_->setValue(parametres_.pause);
  taille_->setValue(parametres_.taille_max_defaut);
  interruption_->setChecked(parametres_.interruption);
  deplacements_->setChecked(parametres_.deplacements_defaut);
}

void TfrmParametresAutomates::showEvent(QShowEvent* evenement) {
  // Each showing starts again from the file object's values, so that changes left in the controls
  // by a cancelled visit are dropped.
  lire_parametres();
  pause_->setFocus();
  QDialog::showEvent(evenement);
}

void TfrmParametresAutomates::ButtonValiderClick() {
  // Only these four fields come from the controls; the log option in parametres_ belongs to the
  // main window's menu and keeps its value.
  parametres_.pause = pause_->value();
  parametres_.taille_max_defaut = taille_->value();
  parametres_.interruption = interruption_->isChecked();
  parametres_.deplacements_defaut = deplacements_->isChecked();
  ecrireParametresAutomates(ini_, parametres_);
  // A failed save is reported, but the dialog is still accepted and the new values stay in
  // parametres_.
  if (auto r = ini_.enregistrer(); !r) commun::signalerErreur(this, QString::fromStdString(r.erreur()));
  accept();
}

void TfrmParametresAutomates::ecrireEnregistrerMessages(bool actif) {
  // Updated along with the file object, so parametres() gives the new choice without another read.
  parametres_.enregistrer_messages = actif;
  ulvan::ecrireEnregistrerMessages(ini_, actif);
  if (auto r = ini_.enregistrer(); !r) commun::signalerErreur(this, QString::fromStdString(r.erreur()));
}

}  // namespace ulvan
