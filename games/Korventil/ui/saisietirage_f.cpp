// The draw-entry dialog.
#include "ui/saisietirage_f.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/outils/saisie_tirage.h"
#include "qt/aide.h"
#include "ui/jetons_edition.h"

namespace korventil {

namespace {

// Used for editions without two-letter tiles. Seven buttons of 25 pixels at a pitch of 32 end at
// 16 + 32 * 6 + 25 = 233, which fits the 250-pixel window.
constexpr int LETTRES_PAR_RANGEE = 7;

// `parent` owns the label. The 27-pixel font set here is only a starting size: the constructor
// lowers it to 16 when tiles have two letters.
QLabel* etiquette(QWidget* parent, const char* nom, const QRect& cadre, const QString& style,
                  const QString& aide) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setGeometry(cadre);
  l->setStyleSheet(style);
  l->setToolTip(aide);
  QFont police(QStringLiteral("Courier New"));
  police.setStyleHint(QFont::Monospace);
  police.setBold(true);
  police.setPixelSize(27);
  l->setFont(police);
  return l;
}

}  // namespace

// `saisie_` is the caller's object, so each tile picked or erased changes it at once and there is
// nothing to copy back on OK. The window flags ask for a title but no close button, in line with
// reject() and closeEvent(), which refuse to end the entry.
TFormSaisieTirage::TFormSaisieTirage(TSaisieTirage& saisie, const Edition& edition, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      saisie_(saisie),
      edition_(edition) {
  setWindowTitle(QStringLiteral("Proposition de tirage"));
  // An edition with two-letter tiles has thirty buttons, eight to a row, and narrower tile strips.
  const bool digrammes = aDigrammes(edition_);
  // With eight buttons to a row the last one ends at 16 + 32 * 7 + 25 = 265, and a margin of 16
  // gives the width of 281.
  setFixedSize(digrammes ? 281 : 250, digrammes ? 192 : 217);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, Qt::black);
  setPalette(fond);

  // The left strip is aligned right and the other one left, so the two texts meet at the shared
  // edge and read as a single rack. Moving one strip means moving the other.
  labelReliquat_ = etiquette(this, "LabelReliquat", QRect(0, 0, 125, 31),
                             QStringLiteral("background: rgb(128,128,128); color: rgb(192,192,192);"),
                             QStringLiteral("Reliquat (en gris - non modifiable)"));
  labelReliquat_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (digrammes) labelReliquat_->setGeometry(0, 0, 141, 17);
  labelNouveau_ = etiquette(this, "LabelNouveauTirage", QRect(125, 0, 127, 31),
                            QStringLiteral("background: rgb(192,192,192); color: white;"),
                            QStringLiteral("Nouveau tirage (en blanc)"));
  labelNouveau_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (digrammes) {
    labelNouveau_->setGeometry(140, 0, 141, 17);
    for (QLabel* l : {labelReliquat_, labelNouveau_}) {
      QFont police = l->font();
      police.setPixelSize(16);
      l->setFont(police);
    }
  }

  auto* information =
      new QLabel(QStringLiteral("Utilisez la touche Retour Arrière pour effacer le dernier jeton."), this);
  information->setObjectName(QStringLiteral("LabelInformation"));
  information->setGeometry(16, digrammes ? 152 : 176, digrammes ? 249 : 217, 30);
  information->setAlignment(Qt::AlignCenter);
  information->setWordWrap(true);
  information->setStyleSheet(QStringLiteral("color: white;"));

  // The letters in rows of seven (eight with two-letter tiles), then the joker beside the last row and
  // OK after it. A two-letter tile reached by a symbol key shows that key instead of an accelerator.
  const int lettres = std::min(edition_.nombreLettres, MAX_LETTRES);
  const int parRangee = digrammes ? 8 : LETTRES_PAR_RANGEE;
  const int haut = digrammes ? 24 : 48;
  // Code 1 is the joker, so letters start at code 2 with rank 0. In rows of seven, code 27 has
  // rank 25, hence column 4 and row 3: x = 144, y = 144. The joker placed at x = 176 is then the
  // next column of that row.
  for (int code = 2; code <= lettres; ++code) {
    const int rang = code - 2;
    const std::string_view affichage = edition_.affichage[static_cast<size_t>(code)];
    const QString texte = QString::fromLatin1(affichage.data(), static_cast<qsizetype>(affichage.size()));
    const QString symbole = toucheSymbole(texte);
    auto* b = new QPushButton(symbole.isEmpty() ? QStringLiteral("&") + texte : texte, this);
    if (!symbole.isEmpty()) b->setToolTip(symbole);
    // The number is the code less one, which leaves "Button0" for the joker.
    b->setObjectName(QStringLiteral("Button%1").arg(code - 1));
    b->setGeometry(16 + 32 * (rang % parRangee), haut + 32 * (rang / parRangee), 25, 25);
    // A tile button that took the focus on a click would then answer the space bar itself. Without
    // focus, typing keeps going to keyPressEvent.
    b->setFocusPolicy(Qt::NoFocus);
    boutons_[static_cast<size_t>(code)] = b;
  }
  auto* joker = new QPushButton(QStringLiteral("&?"), this);
  joker->setObjectName(QStringLiteral("Button0"));
  joker->setGeometry(176, digrammes ? 120 : 144, 25, 25);
  joker->setFocusPolicy(Qt::NoFocus);
  // The array is indexed by tile code. Entry 0 and the codes past the edition's alphabet stay
  // null, so readers of the array must test for it.
  boutons_[CODE_JOKER] = joker;
  // `code` is captured by value because the loop variable is gone by the time a button is clicked.
  for (int code = CODE_JOKER; code <= lettres; ++code)
    connect(boutons_[static_cast<size_t>(code)], &QPushButton::clicked, this,
            [this, code] { choisir(static_cast<uint8_t>(code)); });

  boutonOK_ = new QPushButton(QStringLiteral("OK"), this);
  boutonOK_->setObjectName(QStringLiteral("ButtonOK"));
  boutonOK_->setGeometry(207, digrammes ? 120 : 144, digrammes ? 58 : 33, 25);
  // As the default button, OK also answers Enter through QDialog::keyPressEvent, but not while it
  // is disabled.
  boutonOK_->setDefault(true);
  connect(boutonOK_, &QPushButton::clicked, this, [this] {
    if (saisie_.complet()) accept();
  });

  // These two calls come last because they use both strips, the tile buttons and OK, which must
  // all exist by then.
  afficherTirage();
  actualiserBoutons();
}

// Returns null for a code beyond the array as well as for one that has no button.
QPushButton* TFormSaisieTirage::bouton(uint8_t code) const {
  return code <= MAX_LETTRES ? boutons_[code] : nullptr;
}

void TFormSaisieTirage::afficherTirage() {
  // The entry holds one code character per tile; the strips show each tile's display spelling.
  const auto afficher = [this](const std::string& codes) {
    QString texte;
    for (const char c : codes) {
      // A character with no code in the edition is shown as it is. The view on `c` is valid only
      // within this pass of the loop, and it is copied into `texte` before the pass ends.
      const uint8_t code = edition_.codeDeCaractere(c);
      const std::string_view a = code != 0 ? edition_.affichage[code] : std::string_view(&c, 1);
      texte += QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()));
    }
    return texte;
  };
  labelReliquat_->setText(afficher(saisie_.reliquat()));
  labelNouveau_->setText(afficher(saisie_.nouveauTirage()));
}

// Every button is checked again after each change, since one pick or erasure can alter which tiles
// remain available and whether the draw is complete.
void TFormSaisieTirage::actualiserBoutons() {
  for (int code = CODE_JOKER; code <= MAX_LETTRES; ++code)
    if (QPushButton* b = boutons_[static_cast<size_t>(code)])
      b->setEnabled(saisie_.disponible(static_cast<uint8_t>(code)));
  boutonOK_->setEnabled(saisie_.complet());
}

// The entry must change first, because both refreshes read their state from it. Mouse and keyboard
// both arrive here, as a typed letter clicks its button.
void TFormSaisieTirage::choisir(uint8_t code) {
  saisie_.choisir(code);
  afficherTirage();
  actualiserBoutons();
}

void TFormSaisieTirage::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_F1 && evenement->modifiers() == Qt::NoModifier) {
    commun::ouvrirAide(this);
    return;
  }
  // Backspace is consumed even when there is nothing to erase; the display is refreshed only if
  // the entry really changed.
  if (evenement->key() == Qt::Key_Backspace) {
    if (saisie_.effacer()) {
      afficherTirage();
      actualiserBoutons();
    }
    return;
  }
  // A plain letter (or "?") presses its button when that button may be pressed; with two-letter tiles
  // the typed text is read as a tile spelling, so the symbol keys work whatever the keyboard layout.
  const QString texte = evenement->text().toUpper();
  // Some layouts give the symbols through AltGr, which comes as a group switch.
  const Qt::KeyboardModifiers permis =
      aDigrammes(edition_) ? (Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)
                           : (Qt::ShiftModifier | Qt::KeypadModifier);
  // Ctrl and Alt combinations fail this test and go on to QDialog, so they never pick a tile.
  if (texte.size() == 1 && (evenement->modifiers() & ~permis) == 0) {
    const char c = texte.at(0).toLatin1();
    uint8_t code = c == '?' ? CODE_JOKER : edition_.codeDeCaractere(c);
    if (aDigrammes(edition_) && c != '?') {
      // With two-letter tiles the code found from the single character is dropped, and the whole
      // spelling is compared with each tile's display text. An empty or unknown spelling leaves 0,
      // and the key goes to QDialog.
      code = 0;
      const QString tuile = texteDeTouche(edition_, evenement->text());
      for (int k = CODE_JOKER + 1; k <= edition_.nombreLettres && code == 0 && !tuile.isEmpty(); ++k)
        if (edition_.affichage[static_cast<size_t>(k)] == tuile.toStdString()) code = static_cast<uint8_t>(k);
    }
    if (code != 0) {
      // Clicking the button keeps one path for both inputs. A letter whose button is disabled is
      // swallowed without effect.
      if (QPushButton* b = bouton(code); b && b->isEnabled()) b->click();
      return;
    }
  }
  QDialog::keyPressEvent(evenement);
}

// QDialog turns Escape into a call to reject(), so the empty body is what keeps the dialog open.
void TFormSaisieTirage::reject() {}

// The result is still Rejected until accept() has run, so a close request from the system before
// that is ignored.
void TFormSaisieTirage::closeEvent(QCloseEvent* evenement) {
  if (result() == QDialog::Accepted)
    evenement->accept();
  else
    evenement->ignore();
}

}  // namespace korventil
