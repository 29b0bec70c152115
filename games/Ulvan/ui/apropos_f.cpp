// About box.
#include "ui/apropos_f.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/plateau/grille.h"
#include "qt/lien.h"
#include "qt/shell.h"
#include "ui/dessin.h"

namespace ulvan {

namespace {
constexpr char BANNIERE[] = "  ULVAN  ";
const QString ADRESSE_WEB = QStringLiteral("https://qrtz.example.org/ulvan");
const QString ADRESSE_COURRIEL = QStringLiteral("ulvan@qrtz.example.org");

QLabel* texteCentre(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QStringLiteral("color: white;"));
  return l;
}
}  // namespace

TfrmAPropos::TfrmAPropos(commun::Aleatoire& alea, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), alea_(alea) {
  setWindowTitle(QStringLiteral("À propos d'Ulvan"));
  setFixedSize(345, 345);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setMouseTracking(true);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(10, 150, 10, 70);
  disposition->setSpacing(2);
  disposition->addWidget(texteCentre(QStringLiteral("Version 4.3"), this));
  disposition->addWidget(texteCentre(QStringLiteral("Idée & Programme"), this));
  disposition->addWidget(texteCentre(QStringLiteral("les auteurs de la suite Qrtz"), this));
  disposition->addWidget(texteCentre(QStringLiteral("Dictionnaire : VLM 7 (2016)"), this));
  auto* web = new commun::LienCliquable(
      ADRESSE_WEB, [] { (void)commun::ouvrirDocument(ADRESSE_WEB); }, this);
  auto* courriel = new commun::LienCliquable(
      ADRESSE_COURRIEL,
      [] { (void)commun::ouvrirDocument(QStringLiteral("mailto:") + ADRESSE_COURRIEL + "?subject=Ulvan"); },
      this);
  web->setAlignment(Qt::AlignCenter);
  courriel->setAlignment(Qt::AlignCenter);
  disposition->addWidget(web);
  disposition->addWidget(courriel);
  disposition->addStretch(1);
  auto* fermer = new QAction(QStringLiteral("&Fermer"), this);
  fermer->setShortcut(Qt::Key_Escape);
  connect(fermer, &QAction::triggered, this, &TfrmAPropos::fermer);
  addAction(fermer);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  timer_.setInterval(200);
  connect(&timer_, &QTimer::timeout, this, &TfrmAPropos::avancer);
  timer_.start();
}

void TfrmAPropos::avancer() {
  proprietaires_[static_cast<size_t>(tic_ % 9)] = (tic_ / 9) % 6 + 1;
  ++tic_;
  update();
}

void TfrmAPropos::fermer() {
  alea_.Randomize();
  accept();
}

void TfrmAPropos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < 9; ++i) {
    const int proprietaire = proprietaires_[static_cast<size_t>(i)];
    if (proprietaire == 0) continue;
    const int a = 4 - i / 2, b = (i + 1) / 2;
    const int x = 30 * (b - a + 5) + 13, y = 17 * (a + b) - 48;
    const char lettre = BANNIERE[i];
    const QColor texte = proprietaire == 1 ? Qt::white : Qt::black;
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
  if (dedans != survolVu_) {
    survolVu_ = dedans;
    update();
  }
}

void TfrmAPropos::mouseReleaseEvent(QMouseEvent* evenement) {
  const QPoint pt = evenement->position().toPoint();
  if (evenement->button() == Qt::LeftButton && pt.x() >= 144 && pt.x() < 204 && pt.y() > 281 && pt.y() < 314)
    fermer();
}

}  // namespace ulvan
