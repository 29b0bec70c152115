// The help dialog and the player choice.
#include "ui/aide_f.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/edition.h"

namespace htwoc {

namespace {

// Drawn at run time, so the dialog needs no image file. The circle and the text share the same
// rectangle, which centres the question mark, and the 2-pixel inset leaves room for the pen's
// width. The font is sized in pixels to match the 32-pixel pixmap whatever the screen's
// resolution.
QPixmap iconeAide() {
  QPixmap pm(32, 32);
  // A new pixmap has undefined contents; without this fill the corners outside the circle would
  // show them.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkBlue, 2));
  p.setBrush(QColor(255, 255, 160));
  p.drawEllipse(2, 2, 28, 28);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(20);
  p.setFont(f);
  p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
  return pm;
}

}  // namespace

QString texteAide(const TextesFenetres& tu, int contexte) {
  const auto i = tu.aides.find(contexte);
  return i != tu.aides.end() ? i->second : tu.aideInaccessible;
}

TFormAide::TFormAide(QWidget* parent, const TextesFenetres& tu, int contexte, Actions actions)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Aide"));
  setWindowTitle(tu.titreAide);
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  auto* icone = new QLabel(this);
  icone->setPixmap(iconeAide());
  h->addWidget(icone, 0, Qt::AlignTop);
  texte_ = new QLabel(texteAide(tu, contexte), this);
  texte_->setObjectName(QStringLiteral("texte"));
  texte_->setWordWrap(true);
  texte_->setFixedWidth(340);
  texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  h->addWidget(texte_, 1);
  v->addLayout(h);
  auto* rangee = new QHBoxLayout;
  // The lambda runs only inside the constructor, so it can capture by reference. The click handler
  // outlives the constructor and therefore keeps its own copy of the action.
  auto ajouter = [&](const QString& libelle, const char* nom, std::function<void(QWidget*)> action) {
    auto* b = new QPushButton(libelle, this);
    b->setObjectName(QLatin1String(nom));
    // Push buttons in a dialog are auto-default unless told otherwise; turning this off leaves
    // Enter to OK.
    b->setAutoDefault(false);
    // Calling an empty std::function throws, so a button without an action must not be clickable.
    b->setEnabled(static_cast<bool>(action));
    rangee->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, action] { action(this); });
  };
  ajouter(tu.proprietats, "proprietes", std::move(actions.proprietes));
  ajouter(tu.jugaire, "joueur", std::move(actions.joueur));
  ajouter(tu.index, "index", std::move(actions.index));
  rangee->addStretch();
  auto* ok = new QPushButton(tu.oc, this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  rangee->addWidget(ok);
  v->addLayout(rangee);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
}

QString TFormAide::texte() const { return texte_->text(); }

// Finds a button by the object name given in the constructor; null when no button bears it.
QPushButton* TFormAide::bouton(const char* nom) const { return findChild<QPushButton*>(QLatin1String(nom)); }

// The game is kept by reference for joueurChoisi, so it must outlive the dialog.
TFormChoixJoueur::TFormChoixJoueur(QWidget* parent, const TextesFenetres& tu, const Partie& partie)
    : QDialog(parent), partie_(partie) {
  setObjectName(QStringLiteral("NomJo"));
  setWindowTitle(tu.titreChoixJoueur);
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  h->addWidget(new QLabel(tu.jugaireEtiquette, this));
  liste_ = new QComboBox(this);
  liste_->setMinimumWidth(160);
  const int n = partie.etat().nbJoueurs;
  // With 4 players and player 2 current, the entries are seats 2, 3, 0, 1. A list index is
  // therefore not a seat number, which is why joueurChoisi goes back through the name.
  for (int k = 0; k < n; ++k)
    liste_->addItem(QString::fromStdString(partie.joueur((partie.etat().courant + k) % n).nom));
  liste_->setCurrentIndex(0);
  h->addWidget(liste_, 1);
  v->addLayout(h);
  auto* boutons = new QDialogButtonBox(this);
  boutons->addButton(tu.oc, QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
  boutons->addButton(tu.anullarChoix, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("anullar"));
  v->addWidget(boutons);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int TFormChoixJoueur::joueurChoisi() const {
  const std::string nom = liste_->currentText().toStdString();
  for (int j = 0; j < partie_.etat().nbJoueurs; ++j)
    if (partie_.joueur(j).nom == nom) return j;
  return -1;
}

}  // namespace htwoc
