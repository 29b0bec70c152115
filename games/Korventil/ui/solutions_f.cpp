/*
 * Lists the solutions that share a score and lets the player preview one and pick it. remplir()
 * loads the list and keeps a pointer to the solutions. Each change of row then goes through
 * indiceChoisi() to find the solution and hands it to the `apercu` callback. Double click and
 * Enter only accept the dialog, and the caller reads the choice from indiceChoisi(). Both
 * callbacks are optional and are tested before use.
 */
#include "ui/solutions_f.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "engine/recherche/listesolutions.h"
#include "ui/definition_f.h"

namespace korventil {

namespace {

// A solution's text as the search gave it: UTF-8, or a word of one-byte tile codes, shown as such.
QString texteSolution(std::string_view octets) {
  // The error flag means something only after the conversion, so the text is decoded first. A lone
  // byte 0xE9, for instance, is not valid UTF-8 and comes out as the Latin-1 character instead.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QByteArrayView vue(octets.data(), static_cast<qsizetype>(octets.size()));
  const QString texte = utf8(vue);
  return utf8.hasError() ? QString::fromLatin1(vue) : texte;
}

}  // namespace

TFormSolutions::TFormSolutions(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Plusieurs solutions possibles"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(4, 4, 4, 2);
  presentation_ = new QLabel(this);
  // Each line of the presentation stays whole: the window is never narrower than the longest.
  presentation_->setAlignment(Qt::AlignCenter);
  liste_ = new QListWidget(this);
  liste_->setSortingEnabled(true);
  statut_ = new QLabel(this);
  statut_->setWordWrap(true);
  disposition->addWidget(presentation_);
  disposition->addWidget(liste_, 1);
  disposition->addWidget(statut_);
  setMinimumWidth(224);
  resize(406, 445);
  connect(liste_, &QListWidget::currentRowChanged, this, [this](int) {
    // The old preview is removed before a new one is shown, so two never overlap, and a row
    // without a valid choice leaves none.
    if (apercu) apercu(nullptr);
    const int i = indiceChoisi();
    if (apercu && retenues_ && i >= 0) apercu(&retenues_->Solution(i));
  });
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

void TFormSolutions::remplir(const TListeSolutions& retenues, const std::vector<int>& ordres, int top,
                             int pourcentage, const QString& typeQualite, const QString& statut) {
  // Only the address is kept, so `retenues` must outlive its use here. Signals are blocked while
  // the list is refilled, or clearing and adding rows could trigger previews halfway.
  retenues_ = &retenues;
  liste_->blockSignals(true);
  liste_->clear();
  for (int i = 0; i < retenues.nombre(); ++i) {
    const QString texte = texteSolution(retenues.texte(i));
    // The list sorts by text, where a bare "10" would come before "2"; hence the number padded to
    // four places. A single solution needs no number.
    auto* element = new QListWidgetItem(
        retenues.nombre() == 1 ? texte : QString::asprintf("%4d. ", ordres[static_cast<size_t>(i)]) + texte);
    // Sorting moves the rows, so each item carries its index in `retenues`; the row number cannot
    // serve for that.
    element->setData(Qt::UserRole, i);
    liste_->addItem(element);
  }
  liste_->setCurrentRow(-1);
  liste_->blockSignals(false);
  presentation_->setText(
      QString::asprintf("%d solution(s) rapportent le score de %d points (%d%% ", retenues.nombre(), top,
                        pourcentage) +
      typeQualite + QStringLiteral(")...\n") +
      QStringLiteral(" - Cliquez (une fois) sur une solution pour la visualiser ou utilisez les flèches,\n"
                     " - Double cliquez sur celle que vous souhaitez jouer\n"
                     " ou appuyez sur la touche [Entrée] si la solution souhaitée est sélectionnée."));
  statut_->setText(statut);
  const QMargins marges = layout()->contentsMargins();
  setMinimumWidth(std::max(224, presentation_->sizeHint().width() + marges.left() + marges.right()));
}

// An item can be current without being selected, and that counts as no choice.
int TFormSolutions::indiceChoisi() const {
  const QListWidgetItem* element = liste_->currentItem();
  return element && element->isSelected() ? element->data(Qt::UserRole).toInt() : -1;
}

void TFormSolutions::keyPressEvent(QKeyEvent* evenement) {
  if (estToucheDefinition(evenement)) {
    if (definition) definition();
    return;
  }
  if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
    if (indiceChoisi() >= 0) accept();  // Enter with nothing selected keeps the window open
    return;
  }
  QDialog::keyPressEvent(evenement);
}

// Runs however the window goes away, so no preview stays on the board.
void TFormSolutions::hideEvent(QHideEvent* evenement) {
  if (apercu) apercu(nullptr);
  QDialog::hideEvent(evenement);
}

}  // namespace korventil
