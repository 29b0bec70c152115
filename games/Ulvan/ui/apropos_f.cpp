// About box.
#include "ui/apropos_f.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/plateau/grille.h"
#include "qt/aide.h"
#include "qt/lien.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "ui/dessin.h"

namespace ulvan {

namespace {
// Builds and runs a fixed-size black dialog with two links under an animated line of tiles. A
// repeating timer advances tic_, recolours one entry of proprietaires_ and asks for a repaint;
// paintEvent then draws from that array and changes no state itself. The V and U tiles at the
// bottom act as a close button: mouse moves set the hover flag that paintEvent reads, and a left
// release over them closes the box.
constexpr char BANNIERE[] = "  ULVAN  ";
// No address is published: the web label opens the help page shipped beside the program, and the
// mail label opens a message with the game's subject for the user to address.
const QString TEXTE_WEB = QStringLiteral("Page d'aide d'Ulvan");
const QString TEXTE_COURRIEL = QStringLiteral("Écrire un courriel à propos d'Ulvan");
// A link's blue, light enough to read on the box's black (the usual dark blue does not).
const QString STYLE_LIEN = QStringLiteral("color: #66b3ff; text-decoration: underline;");

QLabel* texteCentre(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QStringLiteral("color: white;"));
  return l;
}
}  // namespace

// The generator is held by reference, so the caller's object must outlive the dialog. These flags
// give a title bar without a close button; the box offers the V and U tiles, Escape and the
// context menu instead.
TfrmAPropos::TfrmAPropos(commun::Aleatoire& alea, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), alea_(alea) {
  setWindowTitle(QStringLiteral("À propos d'Ulvan"));
  // paintEvent and the mouse tests use absolute pixels, so the size must stay fixed.
  setFixedSize(345, 345);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  // Without tracking, Qt sends move events only while a button is held, and hovering would not
  // light the bottom tiles.
  setMouseTracking(true);
  auto* disposition = new QVBoxLayout(this);
  // The margins keep the labels clear of the painted tiles: the banner ends near y = 69, and the
  // label area stops at 345 - 70 = 275, above the V and U tiles at 282.
  disposition->setContentsMargins(10, 150, 10, 70);
  disposition->setSpacing(2);
  disposition->addWidget(texteCentre(QStringLiteral("Version 4.3"), this));
  disposition->addWidget(texteCentre(QStringLiteral("Idée & Programme"), this));
  disposition->addWidget(texteCentre(QStringLiteral("les auteurs de la suite Qrtz"), this));
  disposition->addWidget(texteCentre(QStringLiteral("Dictionnaire : VLM 7 (2016)"), this));
  auto* web = new commun::LienCliquable(
      TEXTE_WEB, [this] { commun::ouvrirAide(this, QStringLiteral("Ulvan.html")); }, this);
  web->setObjectName(QStringLiteral("LabelWeb"));
  auto* courriel = new commun::LienCliquable(
      TEXTE_COURRIEL,
      [this] {
        if (auto r = commun::ouvrirDocument(QStringLiteral("mailto:?subject=Ulvan")); !r)
          commun::avertir(this, QString::fromStdString(r.erreur()), windowTitle());
      },
      this);
  courriel->setObjectName(QStringLiteral("LabelCourriel"));
  for (auto* lien : {web, courriel}) {
    lien->setAlignment(Qt::AlignCenter);
    lien->setStyleSheet(STYLE_LIEN);
  }
  disposition->addWidget(web);
  disposition->addWidget(courriel);
  disposition->addStretch(1);
  auto* fermer = new QAction(QStringLiteral("&Fermer"), this);
  fermer->setShortcut(Qt::Key_Escape);
  connect(fermer, &QAction::triggered, this, &TfrmAPropos::RubriqueFermerClick);
  // Adding the action to the dialog makes its shortcut work and also puts it in the right-click
  // menu chosen by the policy below.
  addAction(fermer);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  timer_.setInterval(200);
  connect(&timer_, &QTimer::timeout, this, &TfrmAPropos::TimerTimer);
  timer_.start();
}

void TfrmAPropos::TimerTimer() {
  // Nine ticks recolour the line from left to right, then the next colour starts; colours run from
  // 1 to 6 and repeat after 54 ticks. Tick 20 gives tile 2 the colour 20 / 9 % 6 + 1 = 3.
  proprietaires_[static_cast<size_t>(tic_ % 9)] = (tic_ / 9) % 6 + 1;
  ++tic_;
  update();
}

void TfrmAPropos::RubriqueFermerClick() {
  alea_.Randomize();
  accept();
}

void TfrmAPropos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < 9; ++i) {
    const int proprietaire = proprietaires_[static_cast<size_t>(i)];
    if (proprietaire == 0) continue;
    // The tiles zigzag: x grows by 30 per tile while y alternates between 20 and 37. Tile 0 has a
    // = 4, b = 0 and lands at (43, 20); tile 1 has a = 4, b = 1 and lands at (73, 37).
    const int a = 4 - i / 2, b = (i + 1) / 2;
    const int x = 30 * (b - a + 5) + 13, y = 17 * (a + b) - 48;
    const char lettre = BANNIERE[i];
    const QColor texte = proprietaire == 1 ? Qt::white : Qt::black;
    // Spaces in the banner become letter 0, which draws a blank coloured tile.
    dessinerTuile(p, x, y, lettre == ' ' ? 0 : lettre, lettre == ' ' ? 0 : Grille::valeur(lettre),
                  couleurClaire(proprietaire), texte);
  }
  const QColor texteVu = survolVu_ ? Qt::white : Qt::black;
  dessinerTuile(p, 155, 282, 'V', Grille::valeur('V'), QColor(0xC0, 0xC0, 0xC0), texteVu);
  dessinerTuile(p, 173, 282, 'U', Grille::valeur('U'), QColor(0xC0, 0xC0, 0xC0), texteVu);
}

void TfrmAPropos::mouseMoveEvent(QMouseEvent* evenement) {
  const QPoint pt = evenement->position().toPoint();
  const bool dedans = pt.x() >= 144 && pt.x() <= 203 && pt.y() >= 282 && pt.y() <= 313;
  // Repaints only when the pointer crosses the edge of the zone, not on every move.
  if (dedans != survolVu_) {
    survolVu_ = dedans;
    update();
  }
}

void TfrmAPropos::mouseReleaseEvent(QMouseEvent* evenement) {
  const QPoint pt = evenement->position().toPoint();
  // Covers the same whole pixels as the hover test, x 144 to 203 and y 282 to 313; change both
  // together.
  if (evenement->button() == Qt::LeftButton && pt.x() >= 144 && pt.x() < 204 && pt.y() > 281 && pt.y() < 314)
    RubriqueFermerClick();
}

}  // namespace ulvan
