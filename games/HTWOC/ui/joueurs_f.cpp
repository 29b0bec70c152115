// The players dialog.
#include "ui/joueurs_f.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/texte.h"
#include "engine/edition.h"

namespace htwoc {

namespace {

// Edits the players one at a time through a single set of widgets, over an array of records copied
// from the game. montrer() loads the record at index_ into the widgets; colour and computer flag
// are written back as they change, the name only by stockerNom() before leaving the record. "Next"
// adds players to a new game, and "Finish" checks the number and the colours. The game itself
// stays untouched until the caller runs appliquer().
constexpr int AIDE_DEFINITION = 313;
constexpr int AIDE_MODIFICATION = 303;
constexpr int AIDE_COULEURS = 288;

// A name holds 16 bytes in cp1252 in the saved game.
std::string nomAdmis(QString nom) {
  std::string texte = nom.toStdString();
  // The limit is in cp1252 bytes, not in characters, so the converted length is measured again
  // after each character dropped from the end.
  while (!texte.empty() && commun::utf8VersCp1252(texte).size() > 16) {
    nom.chop(1);
    texte = nom.toStdString();
  }
  return texte;
}

}  // namespace

TFormJoueurs::TFormJoueurs(QWidget* parent, const TextesFenetres& tu, const Partie& partie, bool edition)
    : QDialog(parent), tu_(tu), edition_(partie.edition()), modification_(edition) {
  setObjectName(QStringLiteral("DefNom"));
  setProperty("contexteAide", edition ? AIDE_MODIFICATION : AIDE_DEFINITION);
  setWindowTitle(tu.titreJugaires);
  for (int j = 0; j < NB_JOUEURS_MAX; ++j) {
    const Joueur& J = partie.joueur(j);
    // Every slot is copied, even beyond the present number, so a player added by "Next" starts
    // from what the game holds there. The clamp matters because pion indexes couleurs_, which has
    // NB_JOUEURS_MAX + 1 entries.
    fiches_[static_cast<size_t>(j)] = {J.nom, std::clamp(J.pion, 0, NB_JOUEURS_MAX), J.automate};
  }
  nombre_ = edition ? partie.etat().nbJoueurs : 1;

  auto* v = new QVBoxLayout(this);
  auto* tete = new QGridLayout;
  tete->addWidget(new QLabel(tu.nombreJugairesEtiquette, this), 0, 0);
  vueNombre_ = new QLabel(this);
  vueNombre_->setObjectName(QStringLiteral("nombre"));
  tete->addWidget(vueNombre_, 0, 1);
  tete->addWidget(new QLabel(tu.jugaireNumero, this), 1, 0);
  vueNumero_ = new QLabel(this);
  vueNumero_->setObjectName(QStringLiteral("numero"));
  tete->addWidget(vueNumero_, 1, 1);
  auto* etiquetteNom = new QLabel(tu.nomEtiquette, this);
  tete->addWidget(etiquetteNom, 2, 0);
  nom_ = new QLineEdit(this);
  nom_->setMaxLength(15);
  nom_->setMinimumWidth(160);
  etiquetteNom->setBuddy(nom_);
  tete->addWidget(nom_, 2, 1);
  v->addLayout(tete);

  auto* milieu = new QHBoxLayout;
  auto* groupe = new QGroupBox(tu.couleurGroupe, this);
  auto* g = new QGridLayout(groupe);
  auto* boutons = new QButtonGroup(this);
  for (int c = 0; c <= NB_JOUEURS_MAX; ++c) {
    auto* r = new QRadioButton(tu.couleursRadio[static_cast<size_t>(c)], groupe);
    couleurs_[static_cast<size_t>(c)] = r;
    boutons->addButton(r, c);
    // Colour 0 stands alone on the first row and the others go in pairs: 1 and 2 on row 1, 3 and 4
    // on row 2.
    g->addWidget(r, c == 0 ? 0 : (c + 1) / 2, c == 0 ? 0 : (c + 1) % 2);
  }
  // idClicked comes only from the user's clicks, so the setChecked() in montrer() does not write
  // to the record.
  connect(boutons, &QButtonGroup::idClicked, this,
          [this](int c) { fiches_[static_cast<size_t>(index_)].pion = c; });
  milieu->addWidget(groupe);
  automate_ = new QCheckBox(tu.automata, this);
  automate_->setText(QStringLiteral("&") + tu.automata);
  // toggled also fires when montrer() sets the box. It then rewrites the value just read, provided
  // index_ was moved before montrer() is called.
  connect(automate_, &QCheckBox::toggled, this,
          [this](bool coche) { fiches_[static_cast<size_t>(index_)].automate = coche; });
  milieu->addWidget(automate_, 0, Qt::AlignTop);
  v->addLayout(milieu);

  auto* rangee = new QHBoxLayout;
  auto ajouter = [&](const QString& texte, const char* nom) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QLatin1String(nom));
    b->setAutoDefault(false);
    rangee->addWidget(b);
    return b;
  };
  auto* anullar = ajouter(tu.anullarJoueurs, "anullar");
  precedent_ = ajouter(tu.precedent, "precedent");
  suivant_ = ajouter(tu.seguent, "seguent");
  finir_ = ajouter(tu.finirJoueurs, "finir");
  finir_->setDefault(true);
  ajouter(tu.ajudaJoueurs, "aide")->setProperty("aideLibre", true);  // connected by the board window
  v->addLayout(rangee);
  connect(anullar, &QPushButton::clicked, this, &QDialog::reject);
  connect(precedent_, &QPushButton::clicked, this, &TFormJoueurs::precedent);
  connect(suivant_, &QPushButton::clicked, this, &TFormJoueurs::suivant);
  connect(finir_, &QPushButton::clicked, this, &TFormJoueurs::finir);

  // A new game has one player at this point, so "Finish" waits for suivant() to create the second.
  finir_->setEnabled(modification_);
  precedent_->setEnabled(false);
  suivant_->setEnabled(!(modification_ && nombre_ <= 1));
  montrer();
}

QPushButton* TFormJoueurs::bouton(const char* nom) const {
  // Searches by object name ("anullar", "precedent", "seguent", "finir", "aide") and gives null
  // when none matches.
  return findChild<QPushButton*>(QLatin1String(nom));
}

void TFormJoueurs::montrer() {
  const Fiche& f = fiches_[static_cast<size_t>(index_)];
  vueNombre_->setText(QString::number(nombre_));
  vueNumero_->setText(QString::number(index_ + 1));
  couleurs_[static_cast<size_t>(f.pion)]->setChecked(true);
  automate_->setChecked(f.automate);
  // The default name is real text in the field, so stockerNom() saves it as the player's name
  // unless it is edited.
  nom_->setText(f.nom.empty() ? QString::fromUtf8(edition_.textes.jugaireDefaut) + QString::number(index_ + 1)
                              : QString::fromStdString(f.nom));
  nom_->selectAll();
  nom_->setFocus();
}

void TFormJoueurs::stockerNom() {
  fiches_[static_cast<size_t>(index_)].nom = nomAdmis(nom_->text().trimmed());
}

void TFormJoueurs::suivant() {
  // For a running game this stops at the last existing player, so the code below that asks and
  // adds serves new games only.
  if (index_ >= NB_JOUEURS_MAX - 1 || (modification_ && index_ + 1 >= nombre_)) {
    QApplication::beep();
    return;
  }
  // A third or later player is created only on a Yes.
  if (index_ + 1 == nombre_ && index_ >= 1 && messages_) {
    Message m;
    m.titre = std::string(tu_.titreJugaires);
    m.texte = std::string(tu_.jugaireDeMai);
    m.style = Style::Question;
    // Nothing has been stored or moved yet, so a refusal leaves the dialog as it was. Without a
    // messages_ callback the player is added unasked.
    if (messages_(m) != Reponse::Oui) return;
  }
  // Must come before index_ moves, or the typed name would go to the next player's record.
  stockerNom();
  ++index_;
  if (index_ + 1 > nombre_) {
    nombre_ = index_ + 1;
    finir_->setEnabled(nombre_ >= 2);
  }
  suivant_->setEnabled(index_ < NB_JOUEURS_MAX - 1 && !(modification_ && index_ + 1 >= nombre_));
  precedent_->setEnabled(true);
  montrer();
}

void TFormJoueurs::precedent() {
  if (index_ == 0) {
    QApplication::beep();
    return;
  }
  // Going back keeps nombre_, so players already added remain, and "Next" passes over them again
  // without asking.
  stockerNom();
  --index_;
  precedent_->setEnabled(index_ > 0);
  suivant_->setEnabled(true);
  montrer();
}

void TFormJoueurs::finir() {
  if (nombre_ < 2) {
    QApplication::beep();
    return;
  }
  for (int a = 0; a < nombre_; ++a)
    for (int b = a + 1; b < nombre_; ++b) {
      const int pa = fiches_[static_cast<size_t>(a)].pion;
      // Colour 0 may be shared; any other one shared by two players keeps the dialog open, even
      // when no callback is there to explain it.
      if (pa != 0 && pa == fiches_[static_cast<size_t>(b)].pion) {
        if (messages_) {
          Message m;
          m.titre = std::string(tu_.titreJugaires);
          m.texte = std::string(tu_.couleursPartagees);
          m.aide = AIDE_COULEURS;
          m.style = Style::Exclamation;
          messages_(m);
        }
        return;
      }
    }
  // The other names were stored when their records were left; only the one on screen is still
  // pending.
  stockerNom();
  accept();
}

int TFormJoueurs::appliquer(Partie& partie) const {
  // Records beyond nombre_ are not written. Meant for after "Finish", since the last name shown
  // reaches its record only there.
  for (int j = 0; j < nombre_; ++j) {
    const Fiche& f = fiches_[static_cast<size_t>(j)];
    partie.definirJoueur(j, f.nom, f.pion, f.automate);
  }
  return nombre_;
}

}  // namespace htwoc
