/*
 * Shows short text lines that each expire after a set number of timer ticks. Adding a line stores
 * it and starts the timer; the tick then ages the lines, sizes, places and shows the window, and
 * painting draws what is still active. Three parallel containers share one slot index, so they
 * must grow together.
 */
#include "ui/nvrecord_f.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "qt/application.h"

namespace korventil {

namespace {
constexpr int LARGEUR_MINIMALE = 136;
constexpr int HAUTEUR_MINIMALE = 52;
constexpr int HAUTEUR_TITRE = 26;
constexpr int DUREE_LIGNE = 20;  // ticks of 500 ms
}  // namespace

TFormNvRecord::TFormNvRecord(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Nouveau record"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  resize(LARGEUR_MINIMALE, HAUTEUR_MINIMALE);
  titre_ = new QLabel(QStringLiteral("Nouveau(x) record(s)"), this);
  QFont police(commun::familleSubstituee(QStringLiteral("Tahoma")));
  police.setBold(true);
  titre_->setFont(police);
  titre_->setAlignment(Qt::AlignCenter);
  titre_->setGeometry(0, 0, LARGEUR_MINIMALE, HAUTEUR_TITRE);
  Timer = new QTimer(this);
  Timer->setInterval(500);
  connect(Timer, &QTimer::timeout, this, &TFormNvRecord::tic);
}

void TFormNvRecord::AjouterLigne(const QString& texte) {
  // The first expired slot is reused, so a new line can appear above older ones.
  size_t slot = 0;
  while (slot < actives_.size() && actives_[slot]) ++slot;
  if (slot == actives_.size()) {
    debuts_.push_back(0);
    textes_.push_back({});
    actives_.push_back(false);
  }
  textes_[static_cast<qsizetype>(slot)] = texte;
  // Age counts from the current tick, as Tic is not reset when the window closes.
  debuts_[slot] = Tic;
  actives_[slot] = true;
  if (!Timer->isActive()) Timer->start();
}

// Returns a slot index, not a count: with slots 0 and 2 active it gives 2, and -1 when none is.
int TFormNvRecord::DerniereLigneActive() const {
  for (int i = static_cast<int>(actives_.size()) - 1; i >= 0; --i)
    if (actives_[static_cast<size_t>(i)]) return i;
  return -1;
}

QStringList TFormNvRecord::lignesActives() const {
  QStringList lignes;
  for (size_t i = 0; i < actives_.size(); ++i)
    if (actives_[i]) lignes << textes_[static_cast<qsizetype>(i)];
  return lignes;
}

bool TFormNvRecord::titreVisible() const { return Tic % 2 == 0; }

void TFormNvRecord::tic() {
  ++Tic;
  titre_->setStyleSheet(titreVisible() ? QStringLiteral("color: red;") : QStringLiteral("color: white;"));
  // A line added at tick 5 is still active at tick 25 and expires at 26.
  for (size_t i = 0; i < actives_.size(); ++i)
    if (actives_[i] && Tic - debuts_[i] > DUREE_LIGNE) actives_[i] = false;
  if (DerniereLigneActive() < 0) {
    hide();
    // Stopped before the callback, so a line added from there restarts the timer.
    Timer->stop();
    resize(LARGEUR_MINIMALE, HAUTEUR_MINIMALE);
    if (surFermeture) surFermeture();
    return;
  }
  const QFontMetrics m(font());
  // Starting from the current width means the window can widen but not shrink until it closes.
  int largeur = width();
  for (size_t i = 0; i < actives_.size(); ++i)
    if (actives_[i]) largeur = std::max(largeur, m.horizontalAdvance(textes_[static_cast<qsizetype>(i)]) + 8);
  // Height runs to the last active slot, leaving expired slots above it as blank rows.
  resize(largeur, m.height() * (DerniereLigneActive() + 1) + HAUTEUR_TITRE + 8);
  titre_->setGeometry(0, 0, width(), HAUTEUR_TITRE);
  if (parentWidget()) {
    const QWidget* principale = parentWidget();
    move(principale->x() + principale->width() / 16, principale->y() + principale->height() / 16 + 8);
  }
  if (!isVisible()) show();
  update();
}

void TFormNvRecord::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics m(font());
  p.setPen(Qt::black);
  for (size_t i = 0; i < actives_.size(); ++i)
    if (actives_[i])
      p.drawText(4, HAUTEUR_TITRE + static_cast<int>(i) * m.height() + 4 + m.ascent(),
                 textes_[static_cast<qsizetype>(i)]);
}

}  // namespace korventil
