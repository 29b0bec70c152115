// The word search window: the criterion, its mode, the search behind the progress window and the list.
#include "ui/rechdico_f.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

#include "engine/dico/dico.h"
#include "engine/langue.h"
#include "qt/aide.h"
#include "qt/messages.h"
#include "ui/jetons_edition.h"
#include "ui/patience_f.h"

namespace korventil {

// digrammes_ is set once from the dictionary's edition and decides the font, the input filter and
// the way results are shown. The path of the new words is only stored here; the file is read at
// the first showing.
TFormRechercheMots::TFormRechercheMots(const TDico& dico, std::filesystem::path nouveautes, QWidget* parent)
    : QDialog(parent),
      dico_(dico),
      fichierNouveautes_(std::move(nouveautes)),
      digrammes_(aDigrammes(dico.edition())) {
  setObjectName(QStringLiteral("FormRechercheMots"));
  setWindowTitle(QStringLiteral("Recherche de mots"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  const int largeur = digrammes_ ? 550 : 426;
  // Minimum and maximum width are equal, so only the height can be changed by the user, down to
  // 125.
  setMinimumSize(largeur, 125);
  setMaximumWidth(largeur);
  resize(largeur, 360);

  auto* groupe = new QGroupBox(QStringLiteral(" Le critère ci-contre est un... "), this);
  groupe->setObjectName(QStringLiteral("RadioGroupOrdre"));
  filtre_ = new QRadioButton(QStringLiteral("&Mot ou filtre de mots"), groupe);
  tirage_ = new QRadioButton(QStringLiteral("&Tirage (avec ou sans jokers)"), groupe);
  // The two buttons share a parent and so exclude each other; one is checked from the start, and
  // rechercher() always has a mode.
  tirage_->setChecked(true);
  auto* choix = new QHBoxLayout(groupe);
  choix->addWidget(filtre_);
  choix->addWidget(tirage_);
  for (QRadioButton* b : {filtre_, tirage_})
    connect(b, &QRadioButton::clicked, this, [this] { edit_->setFocus(); });

  const QFont courrier(QStringLiteral("Courier New"), 10);
  const QFont police = digrammes_ ? QFont(QStringLiteral("Arial"), 10) : courrier;
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("Edit"));
  edit_->setFont(police);
  if (digrammes_) {
    // The case tells a two-letter tile from two tiles: kept as typed, capitals and the second letters
    // of the two-letter tiles only (no Q nor X in the alphabet).
    edit_->setMaxLength(CRITERE_CARACTERES_MAX_DIGRAMMES);
    // This only limits the characters: a lower-case letter typed alone gets through here, and the
    // spelling itself is judged by verifierCritereAffichage() when the search starts.
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-PR-WYZghinu?]*")), edit_));
  } else {
    edit_->setMaxLength(CRITERE_LONGUEUR_MAXIMALE);
    // Letters and "?" only, shown in capitals.
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z?]*")), edit_));
    // setText() does not emit textEdited, so the handler does not call itself. It does move the
    // cursor to the end, hence the saved position, which stays valid because capitals of these
    // letters take the same length.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& texte) {
      const int curseur = edit_->cursorPosition();
      edit_->setText(texte.toUpper());
      edit_->setCursorPosition(curseur);
    });
  }
  auto* info = new QLabel(digrammes_ ? QStringLiteral("Joker : « ? » remplace n'importe quel jeton.")
                                     : QStringLiteral("Joker : « ? » remplace n'importe quelle lettre."),
                          this);
  info->setObjectName(QStringLiteral("LabelInfosJokers"));
  QLabel* doubles = nullptr;
  if (digrammes_) {
    doubles = new QLabel(
        QStringLiteral("Doubles lettres : « An », « Ch », « En », « Ng », « On », « Ou » et « Ui »."), this);
    doubles->setObjectName(QStringLiteral("LabelDoublesLettres"));
  }
  rechercher_ = new QPushButton(QStringLiteral("&Rechercher"), this);
  rechercher_->setObjectName(QStringLiteral("ButtonRechercher"));
  // As the default button it also answers Enter typed in the criterion field.
  rechercher_->setDefault(true);
  connect(rechercher_, &QPushButton::clicked, this, &TFormRechercheMots::rechercher);

  auto* saisie = new QHBoxLayout;
  saisie->addWidget(edit_, 1);
  saisie->addWidget(rechercher_);

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setReadOnly(true);
  memo_->setFont(police);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  barre_ = new QStatusBar(this);
  barre_->setSizeGripEnabled(false);

  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(6, 6, 6, 0);
  disposition->addWidget(groupe);
  disposition->addLayout(saisie);
  disposition->addWidget(info);
  if (doubles) disposition->addWidget(doubles);
  disposition->addWidget(memo_, 1);
  disposition->addWidget(barre_);
}

QString TFormRechercheMots::statut() const { return barre_->currentMessage(); }

// Each showing starts afresh, with the criterion, the list and the status of the last search
// removed.
void TFormRechercheMots::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (digrammes_) {
    // No list of new words in this edition.
    edit_->clear();
    memo_->clear();
    barre_->clearMessage();
    edit_->setFocus();
    return;
  }
  if (!nouveautesLues_) {
    // Set before the reading, so that a file that cannot be read is reported once and not at each
    // showing.
    nouveautesLues_ = true;
    const commun::Resultat lu = nouveautes_.charger(fichierNouveautes_);
    if (!lu)
      commun::signalerErreur(
          this, QString::fromStdString(lu.erreur()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }
  edit_->clear();
  memo_->clear();
  barre_->showMessage(QString::fromUtf8(STATUT_NOUVEAUTES));
  edit_->setFocus();
}

void TFormRechercheMots::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_F1 && evenement->modifiers() == Qt::NoModifier) {
    commun::ouvrirAide(this);
    return;
  }
  QDialog::keyPressEvent(evenement);  // Escape closes, Enter presses the default button
}

// Checks the criterion, runs the search while the progress window is up, then fills the list in
// one go. A refused criterion returns early and leaves the previous list and status in place.
void TFormRechercheMots::rechercher() {
  const ModeRecherche mode = filtre_->isChecked() ? ModeRecherche::Filtre : ModeRecherche::Tirage;
  // An edition with two-letter tiles takes the criterion as it is shown and searches its codes; its
  // words are shown spelled out, and it has no list of new words to mark.
  std::string critere;
  // Both branches leave in critere the text to search: verifierCritereAffichage() fills it through
  // its last argument, while the other branch assigns the capitals inside the call itself.
  const commun::Resultat valide =
      digrammes_ ? verifierCritereAffichage(edit_->text().toStdString(), mode, critere)
                 : verifierCritere(critere = edit_->text().toUpper().toStdString(), mode);
  if (!valide) {
    commun::signalerErreur(this, QString::fromStdString(valide.erreur()),
                           QString::fromUtf8(digrammes_ ? TITRE_RECHERCHE_IMPOSSIBLE : TITRE_CRITERE_REFUSE));
    edit_->setFocus();
    return;
  }
  memo_->clear();
  // The words are gathered here and handed to the list once, which spares it an update for each
  // word found.
  std::string lignes;
  BilanRecherche bilan;
  {
    // The inner block bounds the life of the progress window: it is destroyed as soon as the
    // search returns, before the list is filled.
    TFormPatience patience(this);
    patience.afficher();
    // A null list of new words is passed in the edition that has none. The lambda is called for
    // each word reported and writes one line, with a star in front of a new one.
    bilan = rechercherMots(
        dico_, critere, mode, digrammes_ ? nullptr : &nouveautes_,
        [this, &lignes](std::string_view mot, bool nouveau) {
          if (nouveau) lignes += '*';
          if (digrammes_)
            lignes += CodesVersAffichage(mot);
          else
            lignes.append(mot);
          lignes += '\n';
        },
        &patience);
  }
  // Removes the newline after the last word, which would show as an empty line. The test is needed
  // because pop_back() on an empty string is undefined.
  if (!lignes.empty()) lignes.pop_back();
  // Spelled-out words are UTF-8; the list's own words are single bytes.
  memo_->setPlainText(digrammes_ ? QString::fromUtf8(lignes.data(), static_cast<qsizetype>(lignes.size()))
                                 : QString::fromLatin1(lignes.data(), static_cast<qsizetype>(lignes.size())));
  // The count comes from the search's own report, not from the lines of the list.
  barre_->showMessage(
      QString::fromStdString(digrammes_ ? statutRechercheSimple(bilan.mots) : statutRecherche(bilan.mots)));
}

}  // namespace korventil
