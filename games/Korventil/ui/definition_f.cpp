// The definition lookup dialog.
#include "ui/definition_f.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/fichier_ini.h"
#include "engine/outils/sources_definition.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "ui/prmsrcdef_f.h"

namespace korventil {

// The result is tested before it is read: a refusal carries its reason in erreur(), which becomes
// the text of the warning, and the function leaves without calling the opener.
void ouvrirDefinition(QWidget* parent, const std::string& modele, const QString& mot) {
  const auto adresse = adresseDefinition(modele, mot.toStdString());
  if (!adresse) {
    commun::avertir(parent, QString::fromStdString(adresse.erreur()), QStringLiteral("Adresse refusée"));
    return;
  }
  // The browser's own answer is its business: nothing to tell the player here.
  (void)commun::ouvrirDocument(QString::fromStdString(*adresse));
}

// Masking with Shift, Ctrl and Alt means that Alt must be up, while other flags such as the keypad
// or Meta are ignored. Shift+Ctrl+D matches; Shift+Ctrl+Alt+D does not, since Alt stays in the
// masked value.
bool estToucheDefinition(const QKeyEvent* evenement) {
  return evenement->key() == Qt::Key_D &&
         (evenement->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
             (Qt::ShiftModifier | Qt::ControlModifier);
}

// The edition is held by reference and read again at each reload of the sources, so it must
// outlive the dialog.
TFormDefinitionMot::TFormDefinitionMot(std::filesystem::path fichierIni, int indiceSource, QWidget* parent,
                                       const Edition& edition)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      fichierIni_(std::move(fichierIni)),
      indiceInitial_(indiceSource),
      edition_(edition) {
  setWindowTitle(QStringLiteral("Recherche de la définition d'un mot"));
  // Words of two-letter tiles spelled out letter by letter run longer: a wider window and a longer field.
  const bool large = edition_.jetonsDoubles;
  setFixedSize(large ? 486 : 393, 129);

  auto* labelSource = new QLabel(QStringLiteral("&Source :"), this);
  labelSource->setGeometry(8, 14, 56, 16);
  sources_ = new QComboBox(this);
  sources_->setObjectName(QStringLiteral("ComboBoxSource"));
  sources_->setGeometry(72, 10, large ? 413 : 313, 24);
  labelSource->setBuddy(sources_);

  auto* labelMot = new QLabel(QStringLiteral("&Mot :"), this);
  labelMot->setGeometry(8, 52, 56, 16);
  mot_ = new QLineEdit(this);
  mot_->setObjectName(QStringLiteral("EditMot"));
  mot_->setGeometry(72, 44, large ? 409 : 313, 32);
  // The limit covers typing; definirMot cuts to the same length itself.
  mot_->setMaxLength(longueurMot());
  QFont police(QStringLiteral("Courier New"));
  police.setStyleHint(QFont::Monospace);
  police.setBold(true);
  police.setPixelSize(21);
  mot_->setFont(police);
  // Typed in lower case, as the dictionaries spell their entries.
  connect(mot_, &QLineEdit::textEdited, this, [this](const QString& t) {
    // setText sends the cursor to the end, so its place is read first and put back afterwards;
    // without this, typing in the middle of a word would jump. setText does not emit textEdited,
    // so the handler does not call itself.
    const int curseur = mot_->cursorPosition();
    mot_->setText(t.toLower());
    mot_->setCursorPosition(curseur);
  });
  labelMot->setBuddy(mot_);

  boutonRechercher_ = new QPushButton(QStringLiteral("&Rechercher"), this);
  boutonRechercher_->setObjectName(QStringLiteral("ButtonRechercher"));
  const int largeurBouton = large ? 100 : 97;
  boutonRechercher_->setGeometry(72, 92, largeurBouton, 27);
  boutonRechercher_->setDefault(true);
  connect(boutonRechercher_, &QPushButton::clicked, this, &TFormDefinitionMot::rechercher);
  auto* personnaliser = new QPushButton(QStringLiteral("&Personnaliser"), this);
  personnaliser->setObjectName(QStringLiteral("ButtonPersonnaliser"));
  // Each button starts one width plus an 11-pixel gap after the last. At width 97 they start at
  // 72, 180 and 288, and the third ends at 385, level with the fields' right edge (72 + 313).
  personnaliser->setGeometry(72 + largeurBouton + 11, 92, largeurBouton, 27);
  connect(personnaliser, &QPushButton::clicked, this, &TFormDefinitionMot::personnaliser);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  annuler->setGeometry(72 + 2 * (largeurBouton + 11), 92, largeurBouton, 27);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

  // Needs the combo box to exist. It is still empty here, which makes the first load use
  // indiceInitial_.
  ChargerSources();
  mot_->setFocus();
}

void TFormDefinitionMot::ChargerSources() {
  // Must be read before clear(), which loses the current index.
  const int avant = sources_->count() == 0 ? indiceInitial_ : sources_->currentIndex();
  sources_->clear();
  const commun::FichierIni ini(fichierIni_);
  const SourcesLues lues = lireSources(ini, edition_);
  adresses_.clear();
  for (const SourceDefinition& s : lues.sources) {
    sources_->addItem(QString::fromStdString(s.nom));
    // Filled in step with the combo box: entry i of the list has its address at adresses_[i], and
    // rechercher relies on that.
    adresses_.push_back(s.adresse);
  }
  sources_->setCurrentIndex(avant >= 0 && avant < sources_->count() ? avant : 0);
}

int TFormDefinitionMot::indiceSource() const { return sources_->currentIndex(); }
int TFormDefinitionMot::longueurMot() const { return edition_.jetonsDoubles ? 30 : 15; }
// Lower case is applied here because the textEdited handler does not run for text set by code. The
// cut comes last, as changing case can change a string's length.
void TFormDefinitionMot::definirMot(const QString& mot) { mot_->setText(mot.toLower().left(longueurMot())); }
QString TFormDefinitionMot::mot() const { return mot_->text(); }

void TFormDefinitionMot::rechercher() {
  const int i = sources_->currentIndex();
  // The index is -1 when the list is empty; nothing is opened then.
  if (i < 0 || i >= static_cast<int>(adresses_.size())) return;
  ouvrirDefinition(this, adresses_[static_cast<size_t>(i)], mot_->text());
}

void TFormDefinitionMot::personnaliser() {
  {
    // The inner block destroys the sources dialog before the list is read again. The result of
    // exec() is not looked at, so the reload also follows a cancel.
    TFormParamSrcDef dialogue(fichierIni_, mot_->text(), this, edition_);
    dialogue.exec();
  }
  ChargerSources();
  mot_->setFocus();
}

}  // namespace korventil
