// The about box.
#include "ui/propos_f.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "qt/aide.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "ui/dessin.h"

namespace trivane {

namespace {

const char* const CREDIT = "Conception et programmation : l'atelier Qrtz";
const QColor COULEUR_LIEN(150, 215, 255);
// Below the three pawns of the logo, across the box.
const QRect LIGNE_CREDIT(14, 96, 370, 18);

QLabel* lien(const QString& texte, const char* nom, const QString& bulle, QWidget* parent, QPoint position) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromLatin1(nom));
  QFont f = l->font();
  f.setUnderline(true);
  l->setFont(f);
  l->setCursor(Qt::PointingHandCursor);
  // A link's colour, light enough to read on the dark teal.
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, COULEUR_LIEN);
  l->setPalette(pal);
  l->setToolTip(bulle);
  l->move(position);
  l->adjustSize();
  return l;
}

}  // namespace

TfrmAPropos::TfrmAPropos(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAPropos"));
  setWindowTitle(QStringLiteral("À propos..."));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(398, 161);

  auto* vu = new QToolButton(this);
  vu->setObjectName(QStringLiteral("SpeedButton"));
  vu->setText(QStringLiteral("Vu"));
  vu->setAutoRaise(true);
  vu->setGeometry(340, 124, 44, 26);
  connect(vu, &QToolButton::clicked, this, &TfrmAPropos::SpeedButtonClick);

  auto* version = new QLabel(QStringLiteral("v1.0"), this);
  version->setObjectName(QStringLiteral("LabelVersion"));
  QPalette pal = version->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  version->setPalette(pal);
  version->move(196, 58);

  // No site or address is published: the mail line opens a new message on the game for the player to
  // address, the web line the help page shipped beside the program.
  labelEMail_ = lien(QStringLiteral("Courriel à propos de Trivane"), "LabelEMail",
                     QStringLiteral("Écrire un courriel sur Trivane"), this, QPoint(150, 118));
  labelSiteWeb_ = lien(QStringLiteral("Page d'aide de Trivane"), "LabelSiteWeb",
                       QStringLiteral("Ouvrir la page d'aide du jeu"), this, QPoint(150, 137));
  labelEMail_->installEventFilter(this);
  labelSiteWeb_->installEventFilter(this);

  timer_ = new QTimer(this);
  timer_->setInterval(5000);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &TfrmAPropos::TimerTimer);
}

void TfrmAPropos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
  timer_->start();
  update();
}

void TfrmAPropos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient degrade(0, 0, 0, height());
  degrade.setColorAt(0, couleurFond().lighter(130));
  degrade.setColorAt(1, couleurFond().darker(160));
  p.fillRect(rect(), degrade);
  // A small board of three pawns on the left.
  for (int i = 0; i < 3; ++i) {
    const QPoint a(40 + 30 * i, 40 + (i == 1 ? 17 : 0));
    dessinerHexagone(p, a, Qt::black);
    dessinerPion(p, a, i + 1, i + 1, false);
  }
  QFont titre = font();
  titre.setPixelSize(30);
  titre.setBold(true);
  p.setFont(titre);
  p.setPen(Qt::black);
  p.drawText(QRect(152, 12, 240, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trivane"));
  p.setPen(couleurEquipe(3));
  p.drawText(QRect(150, 10, 240, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trivane"));
  // The credit line twice: green over lime, one pixel apart. In bold strokes the lime reads as a
  // relief along the letters rather than as a blur.
  QFont texte = font();
  texte.setPixelSize(13);
  texte.setBold(true);
  texte.setHintingPreference(QFont::PreferFullHinting);
  p.setFont(texte);
  p.setPen(QColor(0x00, 0xFF, 0x00));
  p.drawText(LIGNE_CREDIT.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(CREDIT));
  p.setPen(QColor(0x00, 0x80, 0x00));
  p.drawText(LIGNE_CREDIT, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(CREDIT));
}

bool TfrmAPropos::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    if (objet == labelEMail_) LabelEMailClick();
    if (objet == labelSiteWeb_) LabelSiteWebClick();
  }
  return QDialog::eventFilter(objet, e);
}

void TfrmAPropos::TimerTimer() {
  timer_->stop();
  close();
}

void TfrmAPropos::SpeedButtonClick() { TimerTimer(); }

void TfrmAPropos::LabelEMailClick() {
  if (const commun::Resultat ouvert = commun::ouvrirDocument(QStringLiteral("mailto:?subject=Trivane"));
      !ouvert)
    commun::avertir(this, QString::fromStdString(ouvert.erreur()));
}

void TfrmAPropos::LabelSiteWebClick() { commun::ouvrirAide(this, QStringLiteral("trivane.html")); }

}  // namespace trivane
