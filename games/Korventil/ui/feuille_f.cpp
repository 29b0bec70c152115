/*
 * Copies a match sheet's text, styles and status line into a read-only text area and a label.
 * Nothing here watches the sheet, so a change shows only once actualiser is called. That method
 * rebuilds the whole document, then calls ajusterTaille, which needs the new row count. Key
 * presses are offered to a callback before the widget handles them.
 */
#include "ui/feuille_f.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/texte.h"
#include "engine/flux/feuille_match.h"
#include "qt/application.h"

namespace korventil {

// Only a reference to the sheet is kept, so it must outlive the window. The text area stays empty
// until the first actualiser.
TFormFeuilleMatch::TFormFeuilleMatch(const TFeuilleMatch& feuille, QWidget* parent)
    : QWidget(parent), feuille_(feuille) {
  setWindowTitle(QStringLiteral("Feuille de match"));
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  zone_ = new QTextEdit(this);
  zone_->setReadOnly(true);
  zone_->setLineWrapMode(QTextEdit::NoWrap);
  zone_->setStyleSheet(QStringLiteral("QTextEdit { background: black; color: white; }"));
  QFont police(commun::familleSubstituee(QStringLiteral("Courier New")));
  police.setStyleHint(QFont::Monospace);
  police.setPointSize(9);
  zone_->setFont(police);
  barre_ = new QLabel(this);
  barre_->setContentsMargins(4, 2, 4, 2);
  disposition->addWidget(zone_, 1);
  disposition->addWidget(barre_);
  resize(520, 420);
}

void TFormFeuilleMatch::actualiser() {
  zone_->clear();
  QTextCursor curseur(zone_->document());
  const std::string& octets = feuille_.texte();
  const auto& styles = feuille_.styles();
  size_t debut = 0;
  // One run per stretch of bytes sharing a style.
  while (debut < octets.size()) {
    // Starting one byte on guarantees that each pass consumes something, even where the style list
    // is shorter than the text.
    size_t fin = debut + 1;
    const commun::StyleTexte style = debut < styles.size() ? styles[debut] : commun::StyleTexte{};
    while (fin < octets.size() && fin < styles.size() && styles[fin] == style) ++fin;
    QTextCharFormat format;
    format.setForeground(QColor(static_cast<QRgb>(style.couleur)));
    format.setFontWeight(style.gras ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italique);
    format.setFontUnderline(style.souligne);
    // Styles are indexed by byte of the Windows-1252 text, so the run is cut before conversion: in
    // UTF-8 an "é" takes two bytes and would shift every later index.
    curseur.insertText(QString::fromStdString(commun::cp1252VersUtf8(octets.substr(debut, fin - debut))),
                       format);
    debut = fin;
  }
  // Shows the latest rows, at the bottom of the sheet.
  zone_->verticalScrollBar()->setValue(zone_->verticalScrollBar()->maximum());
  barre_->setText(QString::fromStdString(feuille_.texteStatut()));
  ajusterTaille();
}

void TFormFeuilleMatch::ajusterTaille() {
  const QFontMetrics mesure(zone_->font());
  const int colonnes = static_cast<int>(TFeuilleMatch::separateur(feuille_.Disposition).size());
  const int marge = 2 * zone_->frameWidth() + 2 * static_cast<int>(zone_->document()->documentMargin());
  // The separator's length gives the number of columns: 60 columns at 7 pixels make 420, plus the
  // margins, the scroll bar and 4 spare pixels.
  setMaximumWidth(mesure.horizontalAdvance(QString(colonnes, QLatin1Char('-'))) + marge +
                  zone_->verticalScrollBar()->sizeHint().width() + 4);
  // A hidden window gets its width limit only; its height waits for a call made while it is
  // visible.
  if (!isVisible()) return;
  // Every row with the header, the separator and a line to spare, under the sheet's own bars.
  const int besoin = mesure.lineSpacing() * (zone_->document()->blockCount() + 2) + marge +
                     zone_->horizontalScrollBar()->sizeHint().height() + (height() - zone_->height());
  if (height() >= besoin) return;
  // Grown downwards only as far as the screen goes.
  const QScreen* ecran = screen();
  // The largest inner height that keeps the frame on screen. With the screen's bottom at 1039, the
  // frame's top at 100 and 30 pixels of decoration, it is 909.
  const int plafond = ecran ? ecran->availableGeometry().bottom() - frameGeometry().top() -
                                  (frameGeometry().height() - height())
                            : besoin;
  // A window already at or past that limit is left alone, not shrunk.
  if (plafond > height()) resize(width(), std::min(besoin, plafond));
}

void TFormFeuilleMatch::keyPressEvent(QKeyEvent* evenement) {
  // The callback may be unset, so it is tested before the call; true from it means that the key
  // was used.
  if (transmettreTouche && transmettreTouche(evenement)) return;
  QWidget::keyPressEvent(evenement);
}

QString TFormFeuilleMatch::texte() const { return zone_->toPlainText(); }
QString TFormFeuilleMatch::statut() const { return barre_->text(); }

}  // namespace korventil
