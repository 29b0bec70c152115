/*
 * Shows the program's credits and, while it is open, drives a shuffle of the order held by the
 * Partie. Showing the dialog asks the game to begin, each timer tick makes one exchange, and both
 * ways of closing stop the timer before fixing the order.
 */
#include "ui/apropos_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/partie.h"
#include "qt/aide.h"
#include "qt/lien.h"
#include "ui/aide_contexte.h"
#include "ui/images.h"

namespace vmrel {

TfrmAPropos::TfrmAPropos(Partie& partie, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), partie_(partie) {
  setObjectName(QStringLiteral("frmAPropos"));
  setWindowTitle(QStringLiteral("À propos..."));
  auto* pile = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  auto* icone = new QLabel(this);
  icone->setPixmap(iconeProgramme().pixmap(64, 64));
  haut->addWidget(icone);
  auto* titres = new QVBoxLayout;
  auto* titre = new QLabel(QStringLiteral("Vimarel"), this);
  // font() gives a read-only reference, so a copy is changed and then set back on the label.
  QFont grand = titre->font();
  grand.setPointSize(24);
  grand.setBold(true);
  titre->setFont(grand);
  titres->addWidget(titre);
  titres->addWidget(new QLabel(QStringLiteral("préversion 0.91"), this));
  haut->addLayout(titres);
  haut->addStretch();
  pile->addLayout(haut);
  pile->addWidget(new QLabel(QStringLiteral("Création et programmation Anselme Merjolet"), this));
  // The maker publishes no site or address: the web line opens the help shipped with the program,
  // the mail line says there is none rather than show an address that leads nowhere.
  auto* web = new commun::LienCliquable(
      QStringLiteral("Aide de Vimarel (livrée avec le programme)"), [this] { LabelURLClick(); }, this);
  web->setToolTip(QStringLiteral("Ouvrir la page d'aide de Vimarel"));
  web->setObjectName(QStringLiteral("LabelURL"));
  pile->addWidget(web);
  auto* courriel = new QLabel(QStringLiteral("Courrier électronique : pas d'adresse publiée"), this);
  courriel->setObjectName(QStringLiteral("LabelEMail"));
  pile->addWidget(courriel);
  auto* bouton = new QPushButton(QStringLiteral("Alea jacta est..."), this);
  bouton->setObjectName(QStringLiteral("Button"));
  bouton->setToolTip(QStringLiteral("« Le sort en est jeté »"));
  bouton->setDefault(true);
  connect(bouton, &QPushButton::clicked, this, &TfrmAPropos::ButtonClick);
  pile->addWidget(bouton, 0, Qt::AlignCenter);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer"));
  // In milliseconds, so about ten exchanges a second. The timer is only prepared here and starts
  // in showEvent.
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &TfrmAPropos::TimerTimer);
}

void TfrmAPropos::showEvent(QShowEvent* e) {
  // When the game declines to begin a shuffle, the timer stays idle and the dialog only shows its
  // text.
  if (partie_.commencerMelangeOrdre()) timer_->start();
  QDialog::showEvent(e);
}

void TfrmAPropos::TimerTimer() { partie_.echangerOrdre(); }

void TfrmAPropos::ButtonClick() {
  // Stopping first means no later tick can exchange the order once it is fixed. fixerOrdre() is
  // called even if the timer was never started.
  timer_->stop();
  partie_.fixerOrdre();
  accept();
}

// Escape or the close box end the shuffle the same way.
void TfrmAPropos::reject() {
  // QDialog sends both Escape and the close box through this virtual method. The base call comes
  // last, once the order is settled, because it hides the dialog and sets the rejected result.
  timer_->stop();
  partie_.fixerOrdre();
  QDialog::reject();
}

// No anchor is passed, so the page opens at its top.
void TfrmAPropos::LabelURLClick() { commun::ouvrirAide(this, PAGE_AIDE); }

}  // namespace vmrel
