// The level score window.
#include "ui/score_f.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/format.h"

namespace corvlw {

namespace {

// The colour goes into a copy of the label's own palette, set back on that label, so other widgets
// keep theirs. The parent owns the label.
QLabel* etiquette(QWidget* parent, const QString& texte, const QColor& couleur = Qt::black,
                  bool gras = false) {
  auto* l = new QLabel(texte, parent);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// The initial text given here should have the width that afficher() later writes (" 0" for "%2d",
// "000000" for "%06d"): with the fixed pitch and right alignment the digits then stay in place
// while they run.
QLabel* valeur(QWidget* parent, const char* nom, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QLatin1String(nom));
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// The format must hold exactly one integer conversion, since a single value is passed.
QString nombre(const char* format, long v) { return QString::fromStdString(commun::formater(format, {v})); }

}  // namespace

// `n` is kept by reference, so the level must outlive the dialog: its number and bar are read
// here, its total only when the count ends. `decompte` must not be null, because the other methods
// use it without a test. The widgets start at zero; showEvent() starts the timer, and each tick
// advances the count and redraws through afficher().
TfrmScore::TfrmScore(const niveau& n, std::unique_ptr<Decompte> decompte, bool modeJeu, const QString& raison,
                     std::function<void()> rafraichir, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      n_(n),
      modeJeu_(modeJeu),
      rafraichir_(std::move(rafraichir)) {
  setObjectName(QStringLiteral("frmScore"));
  auto* grille = new QGridLayout;
  const QColor olive(128, 128, 0), vert(0, 128, 0), marron(128, 0, 0), pourpre(128, 0, 128),
      marine(0, 0, 128);
  nbBetes_ = valeur(this, "LabelNbBetes", QStringLiteral(" 0"));
  scBetes_ = valeur(this, "LabelScBetes", QStringLiteral("000000"));
  nbEffet_ = valeur(this, "LabelNbEffet", QStringLiteral("  0"));
  scEffet_ = valeur(this, "LabelScEffet", QStringLiteral("000000"));
  nbTemps_ = valeur(this, "LabelNbTemps", QStringLiteral("   0"));
  scTemps_ = valeur(this, "LabelScTemps", QStringLiteral("000000"));
  LabelScNiv = valeur(this, "LabelScNiv", QStringLiteral("000000"));
  barre_ = valeur(this, "LabelBarre", QStringLiteral("000000"));
  LabelScore = valeur(this, "LabelScore", QStringLiteral("000000"));
  struct Ligne {
    QString titre;
    QColor couleur;
    QLabel* nb;
    QString coef;
    QLabel* sc;
  };
  // The coefficients are display text only. The points come from the Decompte, so a changed
  // coefficient has to be changed in both places.
  const Ligne lignes[] = {
      {QStringLiteral("Bêtes bloquées :"), olive, nbBetes_, QStringLiteral("1000"), scBetes_},
      {QStringLiteral("Effet restant :"), vert, nbEffet_, QStringLiteral("100"), scEffet_},
      {QStringLiteral("Temps restant :"), marron, nbTemps_, QStringLiteral("5"), scTemps_}};
  int rang = 0;
  for (const Ligne& l : lignes) {
    grille->addWidget(etiquette(this, l.titre, l.couleur), rang, 0);
    grille->addWidget(l.nb, rang, 1);
    grille->addWidget(etiquette(this, QStringLiteral("x")), rang, 2, Qt::AlignCenter);
    grille->addWidget(etiquette(this, l.coef), rang, 3, Qt::AlignRight);
    grille->addWidget(etiquette(this, QStringLiteral("=")), rang, 4, Qt::AlignCenter);
    grille->addWidget(l.sc, rang, 5);
    ++rang;
  }
  // The three lines above took rows 0 to 2, so this is row 3. The title leaves `rang` alone and
  // the value beside it moves it on: the bar gets row 4, the mark row 5 and the total row 6.
  grille->addWidget(etiquette(this, QStringLiteral("Score du niveau :")), rang, 0, 1, 3);
  grille->addWidget(LabelScNiv, rang++, 5);
  grille->addWidget(etiquette(this, QStringLiteral("Barre à atteindre :"), pourpre), rang, 0, 1, 3);
  grille->addWidget(barre_, rang++, 5);
  LabelBarreAtteinte = etiquette(this, QStringLiteral("Barre atteinte !"), pourpre, true);
  LabelBarreAtteinte->setObjectName(QStringLiteral("LabelBarreAtteinte"));
  LabelBarreAtteinte->setVisible(false);
  grille->addWidget(LabelBarreAtteinte, rang++, 0, 1, 6, Qt::AlignCenter);
  grille->addWidget(etiquette(this, QStringLiteral("Total Score :"), marine, true), rang, 0, 1, 3);
  grille->addWidget(LabelScore, rang++, 5);
  ButtonVu = new QPushButton(QStringLiteral("&Vu"), this);
  ButtonVu->setObjectName(QStringLiteral("ButtonVu"));
  ButtonVu->setDefault(true);
  // Disabled until afficher() sees the end of the count, so a click or the Enter key cannot accept
  // the dialog halfway.
  ButtonVu->setEnabled(false);
  connect(ButtonVu, &QPushButton::clicked, this, &QDialog::accept);
  auto* statut = new QLabel(QStringLiteral("Fin de niveau : ") + raison, this);
  statut->setObjectName(QStringLiteral("StatusBar"));
  statut->setFrameShape(QFrame::StyledPanel);
  StatusBarSuiteOuFin = new QLabel(this);
  StatusBarSuiteOuFin->setObjectName(QStringLiteral("StatusBarSuiteOuFin"));
  StatusBarSuiteOuFin->setFrameShape(QFrame::StyledPanel);
  // Room for this closing text is kept from the start, with 8 pixels to spare, so that the window
  // need not widen when the text arrives at the end.
  StatusBarSuiteOuFin->setMinimumWidth(
      fontMetrics().horizontalAdvance(QStringLiteral("Barre non atteinte : FIN DE JEU.")) + 8);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(grille);
  principal->addWidget(ButtonVu, 0, Qt::AlignCenter);
  principal->addWidget(statut);
  principal->addWidget(StatusBarSuiteOuFin);
  TimerDefil = new QTimer(this);
  connect(TimerDefil, &QTimer::timeout, this, &TfrmScore::TimerDefilTimer);
  setWindowTitle(nombre("Score du niveau %3.3d", n_.numero));
  barre_->setText(nombre("%06d", n_.barre));
  decompte_ = std::move(decompte);
}

TfrmScore::~TfrmScore() = default;

bool TfrmScore::barreAtteinte() const { return decompte_->barreAtteinte(); }

void TfrmScore::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Starting here rather than in the constructor keeps the count from running before the window is
  // shown. A count already finished, as after finirDecompte(), needs no timer.
  if (!decompte_->termine()) TimerDefil->start(decompte_->intervalleMs());
}

void TfrmScore::closeEvent(QCloseEvent* e) {
  // Only "Vu" closes the window, once the count is over.
  if (!decompte_->termine()) {
    // An ignored close event leaves the window open, with the timer still running.
    e->ignore();
    return;
  }
  TimerDefil->stop();
  QDialog::closeEvent(e);
}

// Escape reaches a QDialog through reject() and not through closeEvent(), so the same condition
// has to stand here too.
void TfrmScore::reject() {
  if (decompte_->termine()) QDialog::reject();
}

void TfrmScore::TimerDefilTimer() {
  // afficher() calls the owner's refresh function. Should that run the event loop, a nested
  // timeout would advance the count in the middle of a redraw; it is dropped here.
  if (garde_) return;
  garde_ = true;
  decompte_->pas();
  afficher();
  // The interval is asked again after each step, so a change of pace in the count applies from the
  // next tick.
  if (decompte_->termine())
    TimerDefil->stop();
  else
    TimerDefil->setInterval(decompte_->intervalleMs());
  garde_ = false;
}

// Takes the same step and redraw pairs as the timer, so the refresh function is called for each
// step and the final display is the same. The timer is stopped first, leaving this loop alone to
// advance the count.
void TfrmScore::finirDecompte() {
  TimerDefil->stop();
  while (!decompte_->termine()) {
    decompte_->pas();
    afficher();
  }
}

void TfrmScore::afficher() {
  const Decompte& d = *decompte_;
  nbBetes_->setText(nombre("%2d", d.betesComptees()));
  scBetes_->setText(nombre("%06d", d.pointsBetes()));
  nbEffet_->setText(nombre("%3d", d.effetCompte()));
  scEffet_->setText(nombre("%06d", d.pointsEffet()));
  nbTemps_->setText(nombre("%4d", d.toursComptes()));
  scTemps_->setText(nombre("%06d", d.pointsTemps()));
  LabelScNiv->setText(nombre("%06d", d.scoreNiveauAffiche()));
  LabelBarreAtteinte->setVisible(d.barreAtteinte());
  // The mark blinks in the bar's colour.
  QPalette p = LabelBarreAtteinte->palette();
  // The colour changes every 5 ticks: ticks 0 to 4 give 0 and paint the mark in the background
  // colour, 5 to 9 give 1 and show it, 10 to 14 hide it again.
  p.setColor(QPalette::WindowText,
             (d.ticks() / 5) % 2 ? QColor(128, 0, 128) : palette().color(QPalette::Window));
  // Without this, a count ending in a hidden phase, at tick 12 for example, would leave the mark
  // invisible for good.
  if (d.termine()) p.setColor(QPalette::WindowText, QColor(128, 0, 128));
  LabelBarreAtteinte->setPalette(p);
  // The function may be empty, and calling an empty std::function throws.
  if (rafraichir_) rafraichir_();
  if (d.termine()) {
    // The total is read through the reference at this moment, not when the window was built.
    LabelScore->setText(nombre("%06d", n_.score_total));
    ButtonVu->setEnabled(true);
    // Must follow setEnabled(true): a disabled button does not take the focus.
    ButtonVu->setFocus();
    // Outside game mode this second status line stays blank.
    if (modeJeu_) StatusBarSuiteOuFin->setText(QString::fromUtf8(texteSuiteOuFin(d.barreAtteinte())));
  }
}

}  // namespace corvlw
