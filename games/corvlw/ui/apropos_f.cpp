// The about box, the warning screen and the keyboard-scheme dialog.
#include "ui/apropos_f.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/commandes.h"
#include "qt/aide.h"
#include "ui/images_cases.h"

namespace corvlw {

namespace {

// The program's own help page, shipped beside it; no mail address is published.
constexpr const char* PAGE_AIDE = "corvlw.html";

// Builds a label that looks like a link. QLabel has no clicked signal, so the constructor of
// TfrmAPropos installs an event filter on the result to catch the mouse. The parent owns the
// label.
QLabel* lien(QWidget* parent, const char* nom, const QString& texte, const QString& bulle,
             const QColor& couleur) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QLatin1String(nom));
  l->setToolTip(bulle);
  l->setCursor(Qt::PointingHandCursor);
  QFont f = l->font();
  f.setUnderline(true);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: %1").arg(couleur.name()));
  // No layout manages these labels, so the size has to be fixed here, after the font is set.
  // Callers read width() and height() straight away to align the label to an edge or centre it.
  l->adjustSize();
  return l;
}

// A herd of beasts on a meadow, the program's picture.
void dessinerPrairie(QPainter& p, const QRect& zone, int theme) {
  // Tiles the zone from its top left corner. The choice of image depends on the cell position
  // alone, so each repaint gives the same picture.
  for (int x = zone.left(); x < zone.right(); x += TAILLE_CASE_PX)
    for (int y = zone.top(); y < zone.bottom(); y += TAILLE_CASE_PX) {
      const int cx = (x - zone.left()) / TAILLE_CASE_PX, cy = (y - zone.top()) / TAILLE_CASE_PX;
      int image = 0;
      if (cy == 0 || cy == zone.height() / TAILLE_CASE_PX - 1)
        image = 12 + 2 + 8;  // a wall line
      else if ((cx * 7 + cy * 13) % 23 == 0)
        image = 28 + (cx + cy) % 4;
      // The images of successive themes lie 48 indexes apart.
      p.drawPixmap(x, y, imageCase(theme * 48 + image));
    }
}

}  // namespace

// The children are placed by hand against the fixed size of 584 by 220, so those two numbers recur
// in each move below and must change together, as must the rectangles in paintEvent.
TfrmAPropos::TfrmAPropos(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmAPropos"));
  setWindowTitle(QStringLiteral("À propos de Le Corvale"));
  setFixedSize(584, 220);
  setStyleSheet(QStringLiteral("QDialog { background: black; }"));
  auto* titre = new QLabel(QStringLiteral("Le Corvale"), this);
  QFont grand(QStringLiteral("Times New Roman"));
  grand.setPixelSize(54);
  grand.setBold(true);
  titre->setFont(grand);
  titre->setStyleSheet(QStringLiteral("color: white; background: transparent"));
  titre->adjustSize();
  // Centring needs the real width, hence adjustSize first. The subtitle below depends on the
  // height of this label in the same way.
  titre->move((584 - titre->width()) / 2, 60);
  auto* sousTitre = new QLabel(QStringLiteral("Rassemblez vos bêtes à l'abri des portes"), this);
  sousTitre->setStyleSheet(QStringLiteral("color: white; background: transparent"));
  sousTitre->adjustSize();
  sousTitre->move((584 - sousTitre->width()) / 2, 60 + titre->height() + 4);
  auto* version = new QLabel(QStringLiteral("v1.6.1"), this);
  version->setObjectName(QStringLiteral("LabelVersion"));
  version->setStyleSheet(QStringLiteral("color: yellow"));
  version->setToolTip(QStringLiteral("Version de \"Le Corvale\""));
  version->adjustSize();
  version->move(584 - version->width() - 6, 4);
  LabelURL = lien(this, "LabelURL", QStringLiteral("Page d'aide du Corvale"),
                  QStringLiteral("Cliquez ici pour ouvrir la page d'aide"), Qt::cyan);
  LabelURL->move(6, 220 - LabelURL->height() - 4);
  LabelEMail = lien(this, "LabelEMail", QStringLiteral("Courrier : voir la page d'aide"),
                    QStringLiteral("Cliquez ici pour ouvrir la page d'aide"), Qt::cyan);
  LabelEMail->move(584 - LabelEMail->width() - 6, 220 - LabelEMail->height() - 4);
  Label1 = lien(this, "Label1", QStringLiteral("Avertissement"), QString(), QColor(80, 120, 255));
  Label1->move((584 - Label1->width()) / 2, 220 - Label1->height() - 4);
  // Sends the mouse events of the three links through eventFilter, which tells them apart by
  // pointer.
  for (QLabel* l : {LabelURL, LabelEMail, Label1}) l->installEventFilter(this);
  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  Timer->setInterval(3000);
  // Accepting while the warning screen runs would hide its parent under it, so the timeout then
  // just leaves a note in fermerApres_, which Label1Click reads once exec returns.
  connect(Timer, &QTimer::timeout, this, [this] {
    // With the warning screen open, the box waits for it.
    if (avertissementOuvert_)
      fermerApres_ = true;
    else
      accept();
  });
}

void TfrmAPropos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The three seconds count from the moment the box is shown, not from its construction. Calling
  // start on a running timer begins the delay again.
  Timer->start();
}

void TfrmAPropos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // The meadow stops at y = 192, which leaves a black strip of 28 pixels at the bottom for the
  // links.
  dessinerPrairie(p, QRect(0, 0, 584, 192), 0);
  // A translucent black band from y = 40 to 139 darkens the meadow behind the white title and
  // subtitle. Those labels are children, so they are drawn after this and stay bright.
  p.fillRect(QRect(0, 40, 584, 100), QColor(0, 0, 0, 150));
}

bool TfrmAPropos::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    if (objet == LabelURL || objet == LabelEMail) {
      commun::ouvrirAide(this, QString::fromLatin1(PAGE_AIDE));
      // Returning true ends the handling of the release; other events must go on to the base class
      // or the labels would stop painting and showing tooltips.
      return true;
    }
    if (objet == Label1) {
      Label1Click();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

// Runs the warning screen in a nested event loop. The splash timer keeps running in that loop, so
// the flag must be raised before exec and lowered after it. If the timeout came meanwhile, the box
// closes here.
void TfrmAPropos::Label1Click() {
  avertissementOuvert_ = true;
  TfrmAvertissement avertissement(this);
  avertissement.exec();
  avertissementOuvert_ = false;
  if (fermerApres_) accept();
}

TfrmAvertissement::TfrmAvertissement(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmAvertissement"));
  setWindowTitle(QStringLiteral("Avertissement"));
  setFixedSize(639, 348);
  auto* texte = new QLabel(
      QStringLiteral(
          "<h2>Avertissement</h2><p>Le Corvale peut provoquer une forte envie de rassembler tout ce "
          "qui bouge.</p><p>Les bêtes de ce jeu ne sont pas contractuelles. Toute ressemblance avec "
          "un troupeau existant serait fortuite.</p><p>En jouant, vous acceptez de rêver de portes "
          "qui claquent et de déclencheurs rouges.</p>"),
      this);
  // The label recognises the tags and shows the text as rich text; wrapping keeps it within the
  // 559 pixels left between two margins of 40.
  texte->setWordWrap(true);
  texte->setStyleSheet(QStringLiteral("color: white; background: transparent"));
  texte->setGeometry(40, 30, 559, 230);
  ButtonOk = new QPushButton(QStringLiteral("Accepter les termes du cauchemar"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  QFont f = ButtonOk->font();
  f.setUnderline(true);
  ButtonOk->setFont(f);
  // Starts at y = 506, below the bottom edge of the 348 pixel window, so the button is out of
  // sight until TimerTimer has raised it far enough. The width is at least 177 and grows if the
  // underlined text needs more.
  ButtonOk->setGeometry(232, 506, std::max(177, ButtonOk->sizeHint().width()), 25);
  connect(ButtonOk, &QPushButton::clicked, this, [this] {
    // Must be set before accept, which goes through done and would be refused otherwise.
    accepte_ = true;
    accept();
  });
  Timer = new QTimer(this);
  Timer->setInterval(100);
  connect(Timer, &QTimer::timeout, this, &TfrmAvertissement::TimerTimer);
  Timer->start();
}

// Raises the button one pixel per tick: at 100 ms a tick it first shows at tick 159 (y = 347) and
// rests at y = 306 after 200 ticks, about 20 seconds. The position is computed from the counter,
// so extra calls after the end change nothing.
void TfrmAvertissement::TimerTimer() {
  if (ticks_ < 200) ++ticks_;
  if (ticks_ >= 200) Timer->stop();
  ButtonOk->move(ButtonOk->x(), 506 - ticks_);
}

// Accept, reject, the Escape key and a window close all arrive here, so one test covers them.
// Returning without the base call leaves the dialog visible and its exec loop running.
void TfrmAvertissement::done(int resultat) {
  // Only the button lets the screen go.
  if (!accepte_) return;
  QDialog::done(resultat);
}

void TfrmAvertissement::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient degrade(0, 0, 0, height());
  degrade.setColorAt(0, QColor(20, 10, 40));
  degrade.setColorAt(1, QColor(90, 20, 20));
  p.fillRect(rect(), degrade);
}

TfrmCommandes::TfrmCommandes(int schemaCourant, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCommandes"));
  setWindowTitle(QStringLiteral("Commandes"));
  auto* groupe = new QGroupBox(QStringLiteral(" Direction et portes "), this);
  auto* colonne = new QVBoxLayout(groupe);
  RadioGroup = new QButtonGroup(this);
  for (int i = 0; i < NB_SCHEMAS; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(schema(i).libelle), groupe);
    r->setObjectName(QStringLiteral("RadioSchema%1").arg(i));
    // The button id is the scheme index, which lets checkedId serve directly as the result in
    // schemaChoisi.
    RadioGroup->addButton(r, i);
    colonne->addWidget(r);
  }
  // button() returns null for an unknown id, so the index passed here must lie between 0 and
  // NB_SCHEMAS - 1.
  RadioGroup->button(schemaValide(schemaCourant))->setChecked(true);
  auto* note = new QLabel(QStringLiteral("(*) Touche Verr.Num. activée"), this);
  QFont petite = note->font();
  petite.setPixelSize(9);
  note->setFont(petite);
  // The single ampersand makes V the shortcut letter; the doubled one shows as a plain "&".
  auto* ok = new QPushButton(QStringLiteral("&Vu && Appliqué"), this);
  ok->setObjectName(QStringLiteral("ButtonOk"));
  ok->setDefault(true);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  auto* principal = new QVBoxLayout(this);
  // The lowest keys end at y = 8 + 56 + 26 = 90, so this space keeps the group box clear of them.
  principal->addSpacing(108);  // the picture of the keys
  principal->addWidget(groupe);
  principal->addWidget(note);
  principal->addLayout(boutons);
  // Ties the window to the size the layout asks for, so the user can't resize it.
  principal->setSizeConstraint(QLayout::SetFixedSize);
}

// checkedId gives -1 when no button is checked; that becomes scheme 0.
int TfrmCommandes::schemaChoisi() const { return std::max(0, RadioGroup->checkedId()); }

void TfrmCommandes::paintEvent(QPaintEvent*) {
  // The keys: arrows on the left, Z/Q/S/W in the middle, the keypad digits on the right.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing is 274 wide: the rightmost key starts at 248 and measures 26. In a window 400 wide
  // the left edge falls at 63.
  const int gauche = (width() - 274) / 2;
  auto touche = [&](int x, int y, const QString& t) {
    QRect r(gauche + x, 8 + y, 26, 26);
    p.setPen(Qt::black);
    p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(r, 4, 4);
    p.drawText(r, Qt::AlignCenter, t);
  };
  const QString haut = QString(QChar(0x2191)), bas = QString(QChar(0x2193)), g = QString(QChar(0x2190)),
                d = QString(QChar(0x2192));
  touche(28, 14, haut);
  touche(0, 42, g);
  touche(28, 42, bas);
  touche(56, 42, d);
  touche(124, 0, QStringLiteral("Z"));
  touche(124, 56, QStringLiteral("W"));
  touche(96, 28, QStringLiteral("Q"));
  touche(152, 28, QStringLiteral("S"));
  touche(220, 0, QStringLiteral("8"));
  touche(192, 28, QStringLiteral("4"));
  touche(248, 28, QStringLiteral("6"));
  touche(220, 56, QStringLiteral("2"));
}

}  // namespace corvlw
