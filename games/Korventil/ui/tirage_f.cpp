/*
 * Paints the rack and turns mouse and keyboard input into changes of the controller's selection
 * array and its premier to dernier range. No copy of the tiles is kept here: the handlers change
 * the controller's data and call update, and paintEvent reads it back. Slots are numbered from 1,
 * and 0 stands for none in CaseActive, caseSouris_ and premier. ajusterTaille sets TailleJeton on
 * resize and show, and both the painting and the pixel-to-slot conversion depend on it. A key goes
 * first to transmettreTouche, then to the moves of the active slot, then to touche.
 */
#include "ui/tirage_f.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "engine/flux/controleur.h"
#include "ui/dessin_jetons.h"
#include "ui/jetons_edition.h"

namespace korventil {

// With tiles of 50 pixels, x = 160 gives 158 / 50 + 1 = 4. The clamp matters during a drag, when
// the mouse may leave the rack: it then counts as slot 1 or 10. A size of zero returns before the
// division.
int slotSousPixel(int x, int tailleJeton) {
  if (tailleJeton <= 0) return 1;
  return std::clamp((x - 2) / tailleJeton + 1, 1, 10);
}

// With tiles in slots 2 and 5 alone, n = 1 gives 2 and n = 2 gives 5; n = 3 runs on to the empty
// slot 10, and n = 4 would step past it and gives 0.
int slotNiemeJeton(const std::array<uint8_t, 11>& selection, int n) {
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    do {
      ++slot;
      if (slot > 10) return 0;
    } while (slot < 10 && selection[static_cast<size_t>(slot)] == 0);
  }
  return slot;
}

TFormTirage::TFormTirage(TControleur& controleur, QWidget* parent)
    : QWidget(parent), controleur_(controleur) {
  setWindowTitle(QStringLiteral("Tirage"));
  setFocusPolicy(Qt::StrongFocus);
  // The size of ten 16-pixel tiles in a row, plus 2 pixels each way: 10 * 16 + 2 by 16 + 2.
  setMinimumSize(162, 18);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
}

void TFormTirage::resizeEvent(QResizeEvent*) { ajusterTaille(); }

void TFormTirage::showEvent(QShowEvent*) { ajusterTaille(); }

void TFormTirage::ajusterTaille() {
  // The tighter of height and width decides. At 520 x 54 that is min(52, 51) = 51, and the window
  // is then fitted to 512 x 53, a size that gives 51 again, so the fitting settles at once.
  TailleJeton = std::max(1, std::min(height() - 2, (width() - 2) / 10));
  // The joker's blank and the letters A to Y decide the letter size.
  TailleLettre = taillePoliceAjustee(TailleJeton, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), TailleLettre);
  TailleDigramme = taillePoliceDigrammes(TailleJeton, controleur_.partie().edition(), TailleDigramme);
  // Only a shown window is fitted: a hidden one keeps the size it was given until it shows. The
  // resize below comes back here, hence the guard.
  if (!isVisible() || redimensionnementEnCours_) return;
  const QSize ajustee(std::max(minimumWidth(), 10 * TailleJeton + 2),
                      std::max(minimumHeight(), TailleJeton + 2));
  if (ajustee == size()) return;
  redimensionnementEnCours_ = true;
  resize(ajustee);
  redimensionnementEnCours_ = false;
}

void TFormTirage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(rect(), Qt::black);
  const TPartie& partie = controleur_.partie();
  const int t = TailleJeton;
  for (int k = 1; k <= 10; ++k) {
    const int jeton = controleur_.selection[static_cast<size_t>(k)];
    if (jeton == 0) continue;
    const int valeur = partie.valeurJeton(jeton);
    // A premier of 0 means no range. While the keyboard entry still waits for its second digit,
    // dernier is 0 and no slot passes this test.
    const bool choisi = controleur_.premier != 0 && k >= controleur_.premier && k <= controleur_.dernier;
    QColor contour = couleurValeur(valeur);
    if (choisi) contour = Qt::red;
    // The two tests come in opposite orders for outline and text: a slot that is both active and
    // in the range gets a blue outline and red text, so both states stay visible.
    if (k == CaseActive) contour = Qt::blue;
    QColor texte = couleurValeur(valeur);
    if (k == CaseActive) texte = Qt::blue;
    if (choisi) texte = Qt::red;
    const QRect r((k - 1) * t + 1, 1, t, t);
    p.setPen(contour);
    p.setBrush(COULEUR_FACE_JETON);
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), t / 10.0, t / 10.0);
    const std::string affichage = partie.AffichageJeton(jeton);
    if (estDigramme(affichage))
      dessinerDigrammeValeur(p, r, texteTuile(affichage), valeur, TailleDigramme, TailleLettre, texte);
    else
      dessinerLettreValeur(p, r, QString::fromStdString(partie.LettreJeton(jeton)), valeur, TailleLettre,
                           texte);
  }
}

// Takes the tile out and shifts those between by one slot to close the gap, so no tile is lost or
// doubled: moving slot 2 to 4 turns A B C D into A C D B. Each loop runs from the gap towards the
// target, so a value is copied before it is overwritten. Equal slots change nothing.
void TFormTirage::deplacer(int depuis, int vers) {
  auto& s = controleur_.selection;
  const uint8_t jeton = s[static_cast<size_t>(depuis)];
  if (depuis < vers)
    for (int k = depuis; k < vers; ++k) s[static_cast<size_t>(k)] = s[static_cast<size_t>(k + 1)];
  else
    for (int k = depuis; k > vers; --k) s[static_cast<size_t>(k)] = s[static_cast<size_t>(k - 1)];
  s[static_cast<size_t>(vers)] = jeton;
}

void TFormTirage::echanger(int a, int b) {
  std::swap(controleur_.selection[static_cast<size_t>(a)], controleur_.selection[static_cast<size_t>(b)]);
}

void TFormTirage::mousePressEvent(QMouseEvent* evenement) {
  caseSouris_ = slotSousPixel(evenement->position().toPoint().x(), TailleJeton);
}

void TFormTirage::mouseDoubleClickEvent(QMouseEvent* evenement) {
  caseSouris_ = slotSousPixel(evenement->position().toPoint().x(), TailleJeton);
  if (evenement->button() == Qt::LeftButton) {
    deplacer(caseSouris_, 1);
  } else if (evenement->button() == Qt::RightButton) {
    // The first click of the pair has already made this slot the range when its button was
    // released, so the range is cleared before the tile moves.
    controleur_.premier = controleur_.dernier = 0;
    deplacer(caseSouris_, 10);
  }
  caseSouris_ = 0;  // the release that follows drags nothing
  update();
}

void TFormTirage::mouseReleaseEvent(QMouseEvent* evenement) {
  if (caseSouris_ == 0) return;
  const int b = slotSousPixel(evenement->position().toPoint().x(), TailleJeton);
  if (evenement->button() == Qt::LeftButton) {
    // A plain left click moves nothing.
    if (b == caseSouris_) return;
    deplacer(caseSouris_, b);
  } else if (evenement->button() == Qt::RightButton) {
    // Ordered, so the drag may go either way: from slot 7 to 3 gives the range 3 to 7.
    controleur_.premier = static_cast<uint8_t>(std::min(caseSouris_, b));
    controleur_.dernier = static_cast<uint8_t>(std::max(caseSouris_, b));
  }
  update();
}

void TFormTirage::keyPressEvent(QKeyEvent* evenement) {
  if (transmettreTouche && transmettreTouche(evenement)) return;
  if (CaseActive != 0) {
    // -1 marks a key that is no move. A real target cannot be -1, since the active slot is at
    // least 1 and Left gives 0 at the lowest, which the clamp brings back to 1.
    int cible = -1;
    switch (evenement->key()) {
      case Qt::Key_End:
        cible = 10;
        break;
      case Qt::Key_Home:
        cible = 1;
        break;
      case Qt::Key_Left:
        cible = CaseActive - 1;
        break;
      case Qt::Key_Right:
        cible = CaseActive + 1;
        break;
      default:
        break;
    }
    if (cible != -1) {
      cible = std::clamp(cible, 1, 10);
      // The tile trades places with the one in the target slot and stays active, so repeated
      // arrows carry it along. Home and End also swap, without shifting the tiles between.
      echanger(CaseActive, cible);
      CaseActive = cible;
      update();
      return;
    }
  }
  const QString texte = evenement->text();
  if (texte.size() == 1) touche(texte.at(0));
}

// ModeClavier is 0 at rest, 1 after "*" while the first tile of the range is awaited, and 2 while
// the last one is. "*", "2", "5" selects from the second tile to the fifth; a second "*" before
// the end cancels.
void TFormTirage::touche(QChar c) {
  if (c == QLatin1Char('*')) {
    if (ModeClavier != 0) {
      ModeClavier = 0;
      controleur_.premier = controleur_.dernier = 0;
      update();
    } else {
      ModeClavier = 1;
    }
    return;
  }
  if (c < QLatin1Char('0') || c > QLatin1Char('7')) return;
  // At rest, a first digit makes its tile active and a second one swaps the two tiles and clears
  // the active slot. Digit 0 finds no tile and so just drops the active slot.
  const int p = CaseActive;
  CaseActive = 0;
  const int n = c.digitValue();
  if (n >= 1) {
    const int trouve = slotNiemeJeton(controleur_.selection, n);
    if (trouve != 0) {
      CaseActive = trouve;
      if (p != 0) {
        echanger(p, trouve);
        CaseActive = 0;
      }
    }
  }
  if (ModeClavier == 1) {
    if (CaseActive != 0) {
      controleur_.premier = static_cast<uint8_t>(CaseActive);
      controleur_.dernier = 0;
      CaseActive = 0;
      ModeClavier = 2;
    } else {
      controleur_.premier = controleur_.dernier = 0;
      ModeClavier = 0;
    }
  } else if (ModeClavier == 2) {
    if (CaseActive != 0) {
      controleur_.dernier = static_cast<uint8_t>(CaseActive);
      CaseActive = 0;
    } else {
      controleur_.premier = controleur_.dernier = 0;
    }
    // The entry ends here whether the digit found a tile or cleared the range.
    ModeClavier = 0;
  }
  update();
}

}  // namespace korventil
