#include "ui/apropos_f.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/application.h"
#include "qt/shell.h"

namespace korventil {

TFormAPropos::TFormAPropos(const QString& version, const QString& sousVersion, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setWindowTitle(QStringLiteral("À propos de Korventil..."));
  setFixedSize(353, 229);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(64, 0, 64));
  setPalette(palette);
  auto* disposition = new QVBoxLayout(this);
  auto* titre = titre_ = new QLabel(this);
  QFont grande(commun::familleSubstituee(QStringLiteral("Arial")));
  grande.setBold(true);
  grande.setPixelSize(30);
  titre->setFont(grande);
  titre->setAlignment(Qt::AlignCenter);
  titre->setText(QStringLiteral("<span style='color:#fbd204'>Korventil</span>"));
  auto* versions = new QLabel(this);
  QFont moyenne = grande;
  moyenne.setPixelSize(23);
  versions->setFont(moyenne);
  versions->setAlignment(Qt::AlignCenter);
  versions->setText(
      QStringLiteral("<span style='color:#04fb92'>%1</span><span style='color:#0d917c'>%2</span>")
          .arg(version.toHtmlEscaped(), sousVersion.toHtmlEscaped()));
  auto* notes = Notes = new QLabel(
      QStringLiteral("Jeu de lettres en duplicate, seul contre le top.\nLogiciel libre, sans garantie.\n"
                     "Dictionnaire intégré : VLM7"),
      this);
  notes->setAlignment(Qt::AlignCenter);
  notes->setStyleSheet(QStringLiteral("color: #b0b0b0;"));
  LabelWeb = new QLabel(QString::fromLatin1(ADRESSE_WEB), this);
  LabelWeb->setStyleSheet(QStringLiteral("color: lime; text-decoration: underline;"));
  LabelEMail = new QLabel(QString::fromLatin1(ADRESSE_EMAIL), this);
  LabelEMail->setStyleSheet(QStringLiteral("color: aqua; text-decoration: underline;"));
  for (QLabel* lien : {LabelWeb, LabelEMail}) {
    lien->setAlignment(Qt::AlignCenter);
    lien->setCursor(Qt::PointingHandCursor);
    lien->installEventFilter(this);
  }
  disposition->addWidget(titre);
  disposition->addWidget(versions);
  disposition->addWidget(notes, 1);
  disposition->addWidget(LabelWeb);
  disposition->addWidget(LabelEMail);
  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  Timer->setInterval(5000);
  connect(Timer, &QTimer::timeout, this, &QDialog::accept);
  Timer->start();
}

void TFormAPropos::definirTextes(const QString& programme, const QString& notes) {
  setWindowTitle(QStringLiteral("À propos de %1...").arg(programme));
  titre_->setText(QStringLiteral("<span style='color:#fbd204'>%1</span>").arg(programme.toHtmlEscaped()));
  Notes->setText(notes);
}

void TFormAPropos::keyPressEvent(QKeyEvent* evenement) {
  switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      accept();
      return;
    default:
      QDialog::keyPressEvent(evenement);
  }
}

void TFormAPropos::mousePressEvent(QMouseEvent*) { accept(); }

bool TFormAPropos::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::MouseButtonPress) {
    // What the desktop answers is of no use to the box.
    if (objet == LabelWeb) (void)commun::ouvrirDocument(QStringLiteral("http://") + LabelWeb->text());
    if (objet == LabelEMail) (void)commun::ouvrirDocument(QStringLiteral("mailto:") + LabelEMail->text());
    if (objet == LabelWeb || objet == LabelEMail) return true;  // the box stays open
  }
  return QDialog::eventFilter(objet, evenement);
}

}  // namespace korventil
