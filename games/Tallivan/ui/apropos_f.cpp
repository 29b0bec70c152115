// The about box.
#include "ui/apropos_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "qt/lien.h"
#include "qt/messages.h"
#include "qt/shell.h"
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

QPixmap imageApropos() {
  QPixmap p(104, 48);
  p.fill(Qt::transparent);
  QPainter g(&p);
  const int valeurs[3] = {25, 7, 100};
  for (int i = 0; i < 3; ++i) g.drawPixmap(i * 36, (i & 1) ? 14 : 2, Images::plaque(valeurs[i]));
  return p;
}

}  // namespace

const QString TfrmAPropos::ADRESSE_WEB = QStringLiteral("https://tallivan.example.org/");
const QString TfrmAPropos::ADRESSE_COURRIEL = QStringLiteral("auteur@tallivan.example.org");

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
  label_ = new QLabel(QString::fromUtf16(TEXTE_BROUILLE), this);
  label_->setObjectName(QStringLiteral("Label"));
  label_->setWordWrap(true);
  label_->setMinimumWidth(300);
  label_->setTextFormat(Qt::PlainText);
  v->addWidget(label_);
  auto* url = new commun::LienCliquable(
      ADRESSE_WEB, [this] { LabelURLClick(); }, this);
  url->setObjectName(QStringLiteral("LabelURL"));
  auto* courriel = new commun::LienCliquable(
      ADRESSE_COURRIEL, [this] { LabelEmailClick(); }, this);
  courriel->setObjectName(QStringLiteral("LabelEmail"));
  v->addWidget(url);
  v->addWidget(courriel);
  auto* vu = new QPushButton(QStringLiteral("&Vu"), this);
  vu->setObjectName(QStringLiteral("BitBtnVu"));
  vu->setDefault(true);
  connect(vu, &QPushButton::clicked, this, &QDialog::accept);
  v->addWidget(vu, 0, Qt::AlignHCenter);
}

QString TfrmAPropos::texte() const { return label_->text(); }

void TfrmAPropos::showEvent(QShowEvent* evenement) {
  // The scrambled text starts with 'M' (the 'L' of "Le" raised by one); a second display leaves it.
  QString t = label_->text();
  if (!t.isEmpty() && t[0] == QLatin1Char('M')) {
    for (QChar& c : t) c = QChar(static_cast<char16_t>(c.unicode() - 1));
    label_->setText(t);
  }
  QDialog::showEvent(evenement);
}

void TfrmAPropos::LabelURLClick() {
  if (const commun::Resultat ouvert = commun::ouvrirDocument(ADRESSE_WEB); !ouvert)
    commun::avertir(this, QString::fromStdString(ouvert.erreur()));
}

void TfrmAPropos::LabelEmailClick() {
  const commun::Resultat ouvert = commun::ouvrirDocument(QStringLiteral("mailto:") + ADRESSE_COURRIEL +
                                                         QStringLiteral("?subject=Le%20tallivan"));
  if (!ouvert) commun::avertir(this, QString::fromStdString(ouvert.erreur()));
}

}  // namespace tallivan
