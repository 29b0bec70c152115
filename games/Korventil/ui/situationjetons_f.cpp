// The tile-situation window.
#include "ui/situationjetons_f.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QVBoxLayout>

#include "qt/aide.h"

namespace korventil {

namespace {

constexpr int LARGEUR = 399;
// The least number of rows per block: three blocks of nine hold 27 entries, which is 26 letters
// and the joker.
constexpr int RANGEES = 9;

// Gives the "#rrggbb" form, which both the style sheets and the HTML of the draw order accept.
QString nomCouleur(const QColor& c) { return c.name(); }

// `nom` becomes the object name by which etiquette() finds the label later; labels that nobody
// looks up are left without one.
QLabel* texte(const QString& t, const QString& style, QWidget* parent, const QString& nom = {}) {
  auto* l = new QLabel(t, parent);
  l->setStyleSheet(style);
  l->setAlignment(Qt::AlignCenter);
  if (!nom.isEmpty()) l->setObjectName(nom);
  return l;
}

// The result ends with a semicolon so that callers can append further declarations, such as
// padding or a bold weight.
QString fondEtTexte(const QColor& fond, const QColor& encre) {
  return QStringLiteral("background: %1; color: %2;").arg(nomCouleur(fond), nomCouleur(encre));
}

// The letter's colour by its class: yellow consonants, aqua vowels, lime joker.
QColor couleurLettre(const Edition& e, uint8_t code) {
  // The joker is tested before the class table is read. Every class other than vowel gets the
  // consonant colour.
  if (code == CODE_JOKER) return QColor(0, 255, 0);
  return e.classe[code] == CLASSE_VOYELLE ? QColor(0, 255, 255) : QColor(255, 255, 0);
}

}  // namespace

// A tile with no place gets black, the same as the window's background. As a text colour it would
// be invisible there, so the draw order handles that case apart.
QColor TFormSituationJetons::couleur(LieuJeton lieu) {
  switch (lieu) {
    case LieuJeton::Sac:
      return QColor(0, 128, 0);
    case LieuJeton::Chevalet:
      return QColor(255, 128, 0);
    case LieuJeton::Plateau:
      return QColor(255, 0, 0);
    case LieuJeton::Aucun:
      break;
  }
  return QColor(0, 0, 0);
}

// The window is a snapshot: the counts and places are turned into labels and HTML here, and
// neither `s` nor `edition` is kept. A later change in the game does not show until a new window
// is built.
TFormSituationJetons::TFormSituationJetons(const SituationJetons& s, const Edition& edition, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Situation des jetons"));
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, Qt::black);
  fond.setColor(QPalette::WindowText, QColor(192, 192, 192));
  setPalette(fond);
  setStyleSheet(QStringLiteral("QGroupBox { color: silver; }"));

  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(6, 6, 6, 6);

  // ---- Legend, with each place's count after its caption
  auto* legende = new QGroupBox(QStringLiteral(" Légende "), this);
  legende->setObjectName(QStringLiteral("GroupBoxLegende"));
  auto* grilleLegende = new QGridLayout(legende);
  grilleLegende->setSpacing(3);
  grilleLegende->setContentsMargins(4, 4, 4, 4);
  const struct {
    const char* nom;
    QString texte;
    LieuJeton lieu;
    int nombre;
  } lieux[3] = {
      {"LabelLegende1", QStringLiteral("Jetons du sac"), LieuJeton::Sac, s.sac},
      {"LabelLegende2", QStringLiteral("Jetons du chevalet"), LieuJeton::Chevalet, s.chevalet},
      {"LabelLegende3", QStringLiteral("Jetons du plateau de jeu"), LieuJeton::Plateau, s.plateau},
  };
  for (int i = 0; i < 3; ++i) {
    QLabel* l = texte(QStringLiteral("%1 %2").arg(lieux[i].texte).arg(lieux[i].nombre),
                      fondEtTexte(couleur(lieux[i].lieu), Qt::white) + QStringLiteral(" padding: 2px;"),
                      legende, QString::fromLatin1(lieux[i].nom));
    // Each caption on one line, its count included: the three share the window's width by their length.
    QFont police = l->font();
    police.setPointSizeF(police.pointSizeF() * 0.85);
    l->setFont(police);
    grilleLegende->addWidget(l, 0, i);
    // The stretch factors are the caption lengths, 13, 18 and 24 characters, so the longest
    // caption gets the widest column and the counts still fit on its line.
    grilleLegende->setColumnStretch(i, lieux[i].texte.size());
  }
  // This second row explains the letter colours. It shares the grid's columns with the places
  // above but has no link with them.
  grilleLegende->addWidget(texte(QStringLiteral("Consonnes"), QStringLiteral("color: yellow;"), legende), 1,
                           0);
  grilleLegende->addWidget(texte(QStringLiteral("Voyelles"), QStringLiteral("color: aqua;"), legende), 1, 1);
  grilleLegende->addWidget(texte(QStringLiteral("Joker « _ »"), QStringLiteral("color: lime;"), legende), 1,
                           2);
  disposition->addWidget(legende);

  // ---- Draw order: one character per bag position, coloured by its place
  auto* groupeOrdre = new QGroupBox(QStringLiteral(" Ordre de tirage des jetons "), this);
  groupeOrdre->setObjectName(QStringLiteral("GroupBoxOrdreTirageJetons"));
  auto* boiteOrdre = new QVBoxLayout(groupeOrdre);
  ordre_ = new QTextEdit(groupeOrdre);
  ordre_->setObjectName(QStringLiteral("RichEditOrdreTirageJetons"));
  ordre_->setReadOnly(true);
  ordre_->setFrameShape(QFrame::NoFrame);
  // The draw order is one long run of characters, so lines must be able to break between any two
  // of them and not only at spaces.
  ordre_->setWordWrapMode(QTextOption::WrapAnywhere);
  ordre_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ordre_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ordre_->setTextInteractionFlags(Qt::NoTextInteraction);
  ordre_->setStyleSheet(QStringLiteral("background: black; color: white;"));
  QFont fixe(QStringLiteral("Courier New"));
  fixe.setStyleHint(QFont::Monospace);
  fixe.setPixelSize(11);
  fixe.setBold(true);
  ordre_->setFont(fixe);
  // HTML would otherwise merge consecutive spaces, and a tile shown as a space could vanish from
  // the sequence.
  QString html = QStringLiteral("<span style=\"white-space: pre-wrap;\">");
  // One entry per bag position: a two-letter tile's colour covers both its characters.
  for (int pos = 1; pos <= std::min(edition.nombreJetons, MAX_JETONS); ++pos) {
    const LieuJeton lieu = s.lieuPosition[static_cast<size_t>(pos)];
    // Escaping comes before the text is put into the markup, so a character such as "<" or "&" is
    // shown and not read as a tag or an entity.
    const QString c = QString::fromLatin1(s.textePosition[static_cast<size_t>(pos)]).toHtmlEscaped();
    // Without a span the text takes the white of the style sheet. The black that couleur() returns
    // for this case could not be read on the black background.
    if (lieu == LieuJeton::Aucun)
      html += c;
    else
      html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(nomCouleur(couleur(lieu)), c);
  }
  html += QStringLiteral("</span>");
  ordre_->setHtml(html);
  // Two lines hold the 102 letters of the French set; two-letter tiles make the text longer.
  const int lignesOrdre = std::max(2, static_cast<int>((s.ordreTirage.size() * 2 + 101) / 102));
  // The line count is twice the text length divided by 102, rounded up, so about 51 characters to
  // a line: 102 characters give 305 / 102 = 2 lines and 103 give 307 / 102 = 3. Both scroll bars
  // are off, so text beyond this height could not be reached.
  ordre_->setFixedHeight(lignesOrdre * QFontMetrics(fixe).lineSpacing() + 10);
  boiteOrdre->addWidget(ordre_);
  disposition->addWidget(groupeOrdre);

  // ---- Per letter: letter, points, number in the set, then bag, rack and board counters
  auto* parType = new QGroupBox(QStringLiteral(" Situation par type de jeton "), this);
  parType->setObjectName(QStringLiteral("GroupBoxSituationParType"));
  auto* grille = new QGridLayout(parType);
  grille->setHorizontalSpacing(3);
  grille->setVerticalSpacing(2);
  constexpr int COLONNES_PAR_BLOC = 7;  // letter, points, set, bag, rack, board, gap
  for (int bloc = 0; bloc < 3; ++bloc) {
    const int x = bloc * COLONNES_PAR_BLOC;
    grille->addWidget(texte(QStringLiteral("Pts"), QStringLiteral("color: silver; font-size: 8pt;"), parType),
                      0, x + 1);
    // The caption spans four columns, those of the number in the set and of the three counters.
    grille->addWidget(
        texte(QStringLiteral("Répartition"), QStringLiteral("color: silver; font-size: 8pt;"), parType), 0,
        x + 2, 1, 4, Qt::AlignLeft);
    // Only the gaps between blocks get a width; after the third there is nothing to separate.
    if (bloc < 2) grille->setColumnMinimumWidth(x + 6, 6);
  }
  const int lettres = std::min(edition.nombreLettres, MAX_LETTRES);
  // Three blocks whatever the alphabet: ten rows for thirty entries.
  const int rangees = std::max(RANGEES, (lettres + 2) / 3);
  // Entries run down each block before moving to the next, and grid row 0 is taken by the
  // captions. `lettres` counts the joker too, so 27 gives (27 + 2) / 3 = 9 rows. Code 14 then has
  // rank 13: row 1 + 13 % 9 = 5 and block 13 / 9 = 1, whose first column is 7.
  for (int code = CODE_JOKER; code <= lettres; ++code) {
    const int rang = code - CODE_JOKER;
    const int ligne = 1 + rang % rangees;
    const int x = (rang / rangees) * COLONNES_PAR_BLOC;
    const ComptesLettre& c = s.parCode[static_cast<size_t>(code)];
    const std::string_view affichage = edition.affichage[static_cast<size_t>(code)];
    // The joker goes by "_", as in the legend, and its labels are named from it: "Label_",
    // "LabelSac_" and so on.
    const QString nom = code == CODE_JOKER
                            ? QStringLiteral("_")
                            : QString::fromLatin1(affichage.data(), static_cast<qsizetype>(affichage.size()));
    const QColor fondLettre = c.couleur == LieuJeton::Aucun ? QColor(Qt::black) : couleur(c.couleur);
    // The background tells the place and the text colour tells the letter's class, so the two are
    // chosen separately.
    QLabel* lettre = texte(nom,
                           fondEtTexte(fondLettre, couleurLettre(edition, static_cast<uint8_t>(code))) +
                               QStringLiteral(" font-weight: bold;"),
                           parType, QStringLiteral("Label") + nom);
    lettre->setMinimumSize(16, QFontMetrics(lettre->font()).height() + 4);
    grille->addWidget(lettre, ligne, x);
    grille->addWidget(texte(QString::number(edition.valeur[static_cast<size_t>(code)]),
                            QStringLiteral("color: silver;"), parType),
                      ligne, x + 1);
    // This figure comes from the edition alone and stays the same wherever the tiles are; the
    // three counters after it come from the situation.
    grille->addWidget(texte(QString::number(nombreDansLeJeu(edition, static_cast<uint8_t>(code))),
                            QStringLiteral("color: silver;"), parType),
                      ligne, x + 2);
    // The order of this table is the order of the columns: entry k goes to column x + 3 + k. With
    // three entries the last is x + 5, just before the gap column, so a fourth would need a larger
    // COLONNES_PAR_BLOC.
    const struct {
      const char* prefixe;
      int nombre;
      LieuJeton lieu;
    } compteurs[3] = {{"LabelSac", c.sac, LieuJeton::Sac},
                      {"LabelChv", c.chevalet, LieuJeton::Chevalet},
                      {"LabelPlt", c.plateau, LieuJeton::Plateau}};
    for (int k = 0; k < 3; ++k) {
      QLabel* compteur =
          texte(QString::number(compteurs[k].nombre), fondEtTexte(couleur(compteurs[k].lieu), Qt::white),
                parType, QString::fromLatin1(compteurs[k].prefixe) + nom);
      compteur->setMinimumWidth(18);
      grille->addWidget(compteur, ligne, x + 3 + k);
    }
  }
  disposition->addWidget(parType);

  // The width is fixed before the height is measured, and the last call then freezes both, so the
  // user cannot resize the window.
  setFixedWidth(LARGEUR);
  adjustSize();
  setFixedSize(LARGEUR, sizeHint().height());
}

// The search goes down through the group boxes, and the result is null when no label has that
// name. Per-letter names end with the tile's display text, so they depend on the edition.
QLabel* TFormSituationJetons::etiquette(const QString& nom) const { return findChild<QLabel*>(nom); }

// Escape is sent to accept() like Enter, so both close the window with the same result. F1 opens
// the help only without modifiers; otherwise it goes on to QDialog.
void TFormSituationJetons::keyPressEvent(QKeyEvent* evenement) {
  switch (evenement->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      return;
    case Qt::Key_F1:
      if (evenement->modifiers() == Qt::NoModifier) {
        commun::ouvrirAide(this);
        return;
      }
      break;
    default:
      break;
  }
  QDialog::keyPressEvent(evenement);
}

void TFormSituationJetons::contextMenuEvent(QContextMenuEvent* evenement) {
  QMenu menu(this);
  QAction* fermer = menu.addAction(QStringLiteral("Fermer"));
  connect(fermer, &QAction::triggered, this, &QDialog::accept);
  // exec() returns only once the menu is closed, which is why the menu can live on the stack.
  // Choosing the entry runs accept() during that call.
  menu.exec(evenement->globalPos());
}

}  // namespace korventil
