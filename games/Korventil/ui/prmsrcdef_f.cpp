// The definition sources dialog.
#include "ui/prmsrcdef_f.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/fichier_ini.h"
#include "qt/messages.h"
#include "ui/definition_f.h"

namespace korventil {

namespace {

// The label is owned by its parent, so a caller that has nothing more to set can ignore the
// returned pointer.
QLabel* titreColonne(const QString& texte, const QRect& cadre, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  QFont gras = l->font();
  gras.setBold(true);
  l->setFont(gras);
  l->setGeometry(cadre);
  return l;
}

}  // namespace

// The edition is kept by reference and must outlive the dialog. Only the path of the settings file
// is kept: the file is opened here to fill the rows and opened again in valider() to write them.
TFormParamSrcDef::TFormParamSrcDef(std::filesystem::path fichierIni, const QString& motTest, QWidget* parent,
                                   const Edition& edition)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      fichierIni_(std::move(fichierIni)),
      edition_(edition) {
  setWindowTitle(QStringLiteral("Personnalisation des sources de définitions"));
  setFixedSize(860, 320);

  auto* explication = new QLabel(
      QStringLiteral(
          "Vous pouvez définir quatre sources de définitions supplémentaires ci-dessous (nom et adresse)."),
      this);
  explication->setGeometry(16, 8, 830, 18);
  auto* remplacement =
      new QLabel(QStringLiteral("Pour remplacer le mot à rechercher dans l'adresse, utilisez %s."), this);
  remplacement->setGeometry(16, 28, 830, 18);

  auto* labelTest = new QLabel(QStringLiteral("Mot pour tester"), this);
  labelTest->setGeometry(16, 54, 120, 18);
  motTest_ = new QLineEdit(this);
  motTest_->setObjectName(QStringLiteral("LabeledEditTest"));
  motTest_->setGeometry(136, 50, 200, 26);
  QFont fixe(QStringLiteral("Courier New"));
  fixe.setStyleHint(QFont::Monospace);
  fixe.setBold(true);
  motTest_->setFont(fixe);
  // Without a word from the caller, the edition's own trial word is used. It is converted with an
  // explicit length, so it needs no terminating zero.
  motTest_->setText(motTest.isEmpty()
                        ? QString::fromUtf8(edition_.motEssaiDefinition.data(),
                                            static_cast<qsizetype>(edition_.motEssaiDefinition.size()))
                        : motTest.toLower());
  // textEdited is emitted for the player's typing but not for setText(), so the handler does not
  // trigger itself. setText() sends the cursor to the end, hence the position saved before and
  // restored after; otherwise typing in the middle of the word would jump.
  connect(motTest_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int curseur = motTest_->cursorPosition();
    motTest_->setText(t.toLower());
    motTest_->setCursorPosition(curseur);
  });
  labelTest->setBuddy(motTest_);

  titreColonne(QStringLiteral("Nom de la source des définitions"), QRect(40, 80, 380, 18), this);
  titreColonne(QStringLiteral("Adresse de la page de définition (http://...)"), QRect(426, 80, 356, 18),
               this);

  // Last widget of the tab chain so far. The chain starts at the test word, runs along each row
  // through name, address and Tester, and ends with OK and Annuler.
  QWidget* precedent = motTest_;
  for (int i = 1; i <= LIGNES_SOURCES; ++i) {
    // Rows are 23 pixels apart: row 1 is at 100, row 2 at 123, and a row 8 would be at 261 and end
    // at 283, just above the buttons at 288.
    const int y = 100 + (i - 1) * 23;
    auto* numero = new QLabel(QStringLiteral("%1.").arg(i), this);
    numero->setGeometry(16, y + 3, 22, 18);
    auto* nom = new QLineEdit(this);
    nom->setObjectName(QStringLiteral("Edit%1").arg(i));
    // Wide enough for the longest built-in name, shown whole.
    nom->setGeometry(40, y, 380, 22);
    auto* adresse = new QLineEdit(this);
    adresse->setObjectName(QStringLiteral("EditUrl%1").arg(i));
    adresse->setGeometry(426, y, 356, 22);
    auto* tester = new QPushButton(QStringLiteral("Tester"), this);
    tester->setObjectName(QStringLiteral("Button%1").arg(i));
    tester->setGeometry(788, y, 60, 22);
    // The built-in sources are shown, not edited.
    // Only the built-in rows are locked: with a single built-in source, rows 2 to 4 take the player's own.
    const auto integrees = static_cast<int>(sourcesIntegrees(edition_).size());
    // With four built-in sources, rows 1 to 4 are locked and row 5 is the first that can be
    // edited. The Tester buttons are not concerned, so a built-in address can still be tried.
    nom->setEnabled(i > integrees);
    adresse->setEnabled(i > integrees);
    noms_[static_cast<size_t>(i - 1)] = nom;
    adresses_[static_cast<size_t>(i - 1)] = adresse;
    testeurs_[static_cast<size_t>(i - 1)] = tester;
    // textChanged also fires for setText(), and ActualiserBoutonsTest() dereferences the widgets
    // of every row. The fields must therefore stay empty until this loop has filled the three
    // arrays.
    connect(nom, &QLineEdit::textChanged, this, &TFormParamSrcDef::ActualiserBoutonsTest);
    connect(adresse, &QLineEdit::textChanged, this, &TFormParamSrcDef::ActualiserBoutonsTest);
    // The address and the test word are read at the moment of the click, so an address can be
    // tried before it is saved.
    connect(tester, &QPushButton::clicked, this,
            [this, adresse] { ouvrirDefinition(this, adresse->text().toStdString(), motTest_->text()); });
    for (QWidget* w :
         {static_cast<QWidget*>(nom), static_cast<QWidget*>(adresse), static_cast<QWidget*>(tester)}) {
      setTabOrder(precedent, w);
      precedent = w;
    }
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ButtonOK"));
  ok->setGeometry(682, 288, 80, 26);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TFormParamSrcDef::valider);
  auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
  annuler->setObjectName(QStringLiteral("ButtonAnnuler"));
  annuler->setGeometry(768, 288, 80, 26);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(precedent, ok);
  setTabOrder(ok, annuler);

  const commun::FichierIni ini(fichierIni_);
  // The loop below reads LIGNES_SOURCES entries without checking the size, so the list must hold
  // at least that many, empty rows included.
  const std::vector<SourceDefinition> lues = lignesSources(ini, edition_);
  for (int i = 1; i <= LIGNES_SOURCES; ++i) {
    noms_[static_cast<size_t>(i - 1)]->setText(QString::fromStdString(lues[static_cast<size_t>(i - 1)].nom));
    adresses_[static_cast<size_t>(i - 1)]->setText(
        QString::fromStdString(lues[static_cast<size_t>(i - 1)].adresse));
    // Long names are read from their start.
    noms_[static_cast<size_t>(i - 1)]->setCursorPosition(0);
    adresses_[static_cast<size_t>(i - 1)]->setCursorPosition(0);
  }
  // Needed when a row is empty: setting an empty text on an empty field emits no textChanged, and
  // with no filled row at all the Tester buttons would keep their initial enabled state.
  ActualiserBoutonsTest();
}

void TFormParamSrcDef::ActualiserBoutonsTest() {
  for (size_t i = 0; i < LIGNES_SOURCES; ++i)
    testeurs_[i]->setEnabled(!noms_[i]->text().isEmpty() && !adresses_[i]->text().isEmpty());
}

// Returns one entry per row in display order, with built-in and empty rows included, so that index
// i stands for row i + 1.
std::vector<SourceDefinition> TFormParamSrcDef::lignes() const {
  std::vector<SourceDefinition> r;
  for (size_t i = 0; i < LIGNES_SOURCES; ++i)
    r.push_back({noms_[i]->text().toStdString(), adresses_[i]->text().toStdString()});
  return r;
}

void TFormParamSrcDef::valider() {
  const std::vector<SourceDefinition> l = lignes();
  // Zero means that no row is at fault; any other value is the number used in the title of the
  // message. The return comes before the file is opened, so a refused row leaves the settings
  // untouched.
  if (const int incomplete = ligneIncomplete(l, edition_)) {
    commun::signalerErreur(this, QString::fromUtf8(TEXTE_SOURCE_INCOMPLETE),
                           QString::fromStdString(titreSourceIncomplete(incomplete)));
    return;
  }
  commun::FichierIni ini(fichierIni_);
  // The rows go into the ini object first; enregistrer() is the step that can fail, and its error
  // is shown before the dialog closes.
  ecrireSources(ini, l, edition_);
  // The dialog closes all the same, but a failed write is not passed off as kept.
  if (const commun::Resultat r = ini.enregistrer(); !r)
    commun::signalerErreur(this, QString::fromStdString(r.erreur()),
                           QStringLiteral("Sources de définitions"));
  accept();
}

}  // namespace korventil
