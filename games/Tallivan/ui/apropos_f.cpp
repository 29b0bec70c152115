// The about box.
#include "ui/apropos_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/aide.h"
#include "qt/lien.h"
#include "ui/images.h"

namespace tallivan {

namespace {

// The about text, each code raised by one.
const char16_t TEXTE_BROUILLE[] = {
    0x004D, 0x0066, 0x0021, 0x0055, 0x0062, 0x006D, 0x006D, 0x006A, 0x0077, 0x0062, 0x006F, 0x0021, 0x003B,
    0x0021, 0x0074, 0x006A, 0x0079, 0x0021, 0x0071, 0x006D, 0x0062, 0x0072, 0x0076, 0x0066, 0x0074, 0x002D,
    0x0021, 0x0076, 0x006F, 0x0021, 0x0064, 0x0070, 0x006E, 0x0071, 0x0075, 0x0066, 0x0021, 0x00E1, 0x0021,
    0x0075, 0x0073, 0x0070, 0x0076, 0x0077, 0x0066, 0x0073, 0x002F, 0x000B, 0x0044, 0x0062, 0x006D, 0x0064,
    0x0076, 0x006D, 0x0066, 0x007B, 0x0021, 0x0064, 0x0070, 0x006F, 0x0075, 0x0073, 0x0066, 0x0021, 0x006D,
    0x0062, 0x0021, 0x006E, 0x0070, 0x006F, 0x0075, 0x0073, 0x0066, 0x002D, 0x0021, 0x0071, 0x0076, 0x006A,
    0x0074, 0x0021, 0x0064, 0x0070, 0x006E, 0x0071, 0x0062, 0x0073, 0x0066, 0x007B, 0x0021, 0x0077, 0x0070,
    0x0075, 0x0073, 0x0066, 0x0021, 0x0064, 0x0062, 0x006D, 0x0064, 0x0076, 0x006D, 0x0021, 0x00E1, 0x0021,
    0x0075, 0x0070, 0x0076, 0x0075, 0x0066, 0x0074, 0x0021, 0x006D, 0x0066, 0x0074, 0x0021, 0x0074, 0x0070,
    0x006D, 0x0076, 0x0075, 0x006A, 0x0070, 0x006F, 0x0074, 0x0021, 0x0065, 0x0066, 0x0021, 0x006D, 0x0028,
    0x0070, 0x0073, 0x0065, 0x006A, 0x006F, 0x0062, 0x0075, 0x0066, 0x0076, 0x0073, 0x002F, 0};

// Three sample tiles start at x = 0, 36 and 72, which leaves the last one 32 pixels before the
// right edge at 104. The painter clips what falls outside, so the pixmap must grow with the tiles
// or their offsets.
QPixmap imageApropos() {
  QPixmap p(104, 48);
  // A new QPixmap holds undefined pixels, so it is cleared before anything is painted on it.
  p.fill(Qt::transparent);
  QPainter g(&p);
  const int valeurs[3] = {25, 7, 100};
  // The odd index sets the middle tile 12 pixels lower than its neighbours, at y = 14 instead of
  // 2.
  for (int i = 0; i < 3; ++i) g.drawPixmap(i * 36, (i & 1) ? 14 : 2, Images::plaque(valeurs[i]));
  return p;
}

}  // namespace

// Every widget gets the dialog as parent and is freed with it. The text label is filled here with
// the codes still raised; showEvent() lowers them, so the dialog must be shown before the text is
// readable.
TfrmAPropos::TfrmAPropos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("À propos..."));
  auto* v = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  auto* image = new QLabel(this);
  image->setPixmap(imageApropos());
  haut->addWidget(image);
  auto* titres = new QVBoxLayout;
  auto* titre = new QLabel(QStringLiteral("Le Tallivan"), this);
  QFont f = titre->font();
  f.setPointSize(16);
  f.setBold(true);
  titre->setFont(f);
  titres->addWidget(titre);
  titres->addWidget(new QLabel(QStringLiteral("Version 2.5"), this));
  haut->addLayout(titres);
  v->addLayout(haut);
  // Called without a length, fromUtf16() reads up to the first zero, so the closing 0 of the array
  // has to stay.
  label_ = new QLabel(QString::fromUtf16(TEXTE_BROUILLE), this);
  label_->setObjectName(QStringLiteral("Label"));
  label_->setWordWrap(true);
  label_->setMinimumWidth(300);
  // With the format fixed, Qt does not guess whether the text is markup, neither for the raised
  // codes nor for the lowered ones.
  label_->setTextFormat(Qt::PlainText);
  v->addWidget(label_);
  // The maker publishes no site or address: the web line opens the help shipped with the program,
  // the mail line says there is none rather than show an address that leads nowhere.
  auto* url = new commun::LienCliquable(
      QStringLiteral("Aide du Tallivan (livrée avec le programme)"), [this] { LabelURLClick(); }, this);
  url->setObjectName(QStringLiteral("LabelURL"));
  url->setToolTip(QStringLiteral("Ouvrir la page d'aide du Tallivan"));
  auto* courriel = new QLabel(QStringLiteral("Courrier électronique : pas d'adresse publiée"), this);
  courriel->setObjectName(QStringLiteral("LabelEmail"));
  v->addWidget(url);
  v->addWidget(courriel);
  auto* vu = new QPushButton(QStringLiteral("&Vu"), this);
  vu->setObjectName(QStringLiteral("BitBtnVu"));
  vu->setDefault(true);
  connect(vu, &QPushButton::clicked, this, &QDialog::accept);
  v->addWidget(vu, 0, Qt::AlignHCenter);
}

// Gives the label's current content, which is still the raised codes until the first display.
QString TfrmAPropos::texte() const { return label_->text(); }

// The first letter serves as the "already done" mark, with no separate flag. A new text whose
// readable form begins with 'M' would therefore be lowered again at its second display.
void TfrmAPropos::showEvent(QShowEvent* evenement) {
  // The scrambled text starts with 'M' (the 'L' of "Le" raised by one); a second display leaves it.
  QString t = label_->text();
  if (!t.isEmpty() && t[0] == QLatin1Char('M')) {
    // The loop changes a local copy, one UTF-16 unit at a time; the label follows only at
    // setText(), before the base class handles the event.
    for (QChar& c : t) c = QChar(static_cast<char16_t>(c.unicode() - 1));
    label_->setText(t);
  }
  QDialog::showEvent(evenement);
}

void TfrmAPropos::LabelURLClick() { commun::ouvrirAide(this, QStringLiteral("tallivan.html")); }

}  // namespace tallivan
