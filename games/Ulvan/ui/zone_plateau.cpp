// Board area and the window's painting and mouse handling.
#include "ui/zone_plateau.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "qt/application.h"
#include "ui/plateau_f.h"

namespace ulvan {

// Paints the board area and turns mouse play into engine calls; the widget itself just forwards
// its events to the window, which holds the state. In mode 1 the player picks a hand letter or a
// token, in mode 2 carries it, and other modes ignore the mouse. Moves record the hovered cell and
// the permitted drop cell, and a button release acts on what they recorded. prise_ says what is
// carried: 1 for a hand letter, 2 for a board token, whose source cell must then be set. A
// successful drop leads to mode 3 and the next turn.
ZonePlateau::ZonePlateau(TfrmPlateau& fenetre) : QWidget(&fenetre), fenetre_(fenetre) {
  setFixedSize(LARGEUR_PLATEAU, HAUTEUR_PLATEAU);
  // Without tracking, Qt sends move events only while a button is held, and the hover hints would
  // not follow the free mouse.
  setMouseTracking(true);
  // Qt then fills the widget with the palette's Window colour before paintEvent; dessiner_plateau
  // paints no background of its own.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(palette);
}

void ZonePlateau::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  fenetre_.dessiner_plateau(p);
}

void ZonePlateau::mouseMoveEvent(QMouseEvent* evenement) {
  fenetre_.FormMouseMove(evenement->position().toPoint());
}

void ZonePlateau::mouseReleaseEvent(QMouseEvent* evenement) {
  fenetre_.FormMouseUp(evenement->position().toPoint(), evenement->button());
}

// --- painting ---

void TfrmPlateau::dessiner_plateau(QPainter& p) {
  // joueur_courant counts from 0, while cell owners and player colours count from 1, owner 0
  // meaning a free cell.
  const int joueur = partie_->etat().joueur_courant + 1;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) {
      if (!Grille::surPlateau(r, c)) continue;
      // The preview of a drop cell, until a letter lands there.
      if (r == vise_ligne_ && c == vise_colonne_ && mode_ == 2 &&
          partie_->grille().at(r, c).proprietaire == 0) {
        const QPoint pt = pointCase(r, c);
        dessinerTuile(p, pt.x(), pt.y(), 0, 0, couleurClaire(joueur), Qt::black);
        continue;
      }
      // While a word's line is shown its letters stand out in white, the cell just played in silver.
      const auto ev = evidence_[static_cast<size_t>(r)][static_cast<size_t>(c)];
      // Black means no highlight here, and leaves dessiner_case free to put the owner's dark
      // colour in its place.
      dessiner_case(p, r, c,
                    ev == Evidence::CaseJouee ? QColor(0xC0, 0xC0, 0xC0)
                    : ev == Evidence::Mot     ? QColor(Qt::white)
                                              : QColor(Qt::black));
    }
  // Row numbers along the left edges (blue), column numbers along the right ones (maroon).
  QFont petite(commun::familleSubstituee(QStringLiteral("Small Fonts")));
  petite.setPixelSize(9);
  p.setFont(petite);
  for (int n = 0; n < TAILLE; ++n) {
    // Down to row 7 each label moves 30 left and 17 down; from there x stays at 83 and y grows by
    // 34. So n = 0 gives (293, 11), n = 7 gives (83, 130) and n = 8 gives (83, 164). The column
    // numbers mirror this at 633 - x.
    const int x = 293 - 30 * std::min(n, 7), y = 11 + 17 * n + 17 * std::max(0, n - 7);
    p.setPen(QColor(0, 0, 0xFF));
    p.drawText(QRect(x, y, 16, 11), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(QRect(633 - x, y, 16, 11), Qt::AlignLeft | Qt::AlignTop, QString::number(n));
  }
  for (int i = 0; i < 26; ++i) {
    const QPoint l = pointLegende(i);
    dessinerTuile(p, l.x(), l.y(), 'A' + i, Grille::valeur('A' + i), QColor(0xC0, 0xC0, 0xC0), Qt::black);
  }
  const auto& courant = partie_->joueur_courant();
  // Once the game is over, the hand is drawn only if letters remain in it.
  if (!partie_->terminee() || courant.total_main > 0) dessiner_main(p, courant);
}

void TfrmPlateau::dessiner_case(QPainter& p, int r, int c, QColor couleur) {
  const QPoint pt = pointCase(r, c);
  const auto& cg = partie_->grille().at(r, c);
  // Letter 0 marks an empty cell, which has no value or owner to look up below.
  if (cg.lettre == 0) {
    dessinerTuile(p, pt.x(), pt.y(), 0, 0, QColor(0xC0, 0xC0, 0xC0), Qt::black);
    return;
  }
  // A full cell shows its text in its owner's dark colour.
  if (couleur == QColor(Qt::black) && cg.poids >= Grille::valeur(cg.lettre))
    couleur = couleurFoncee(cg.proprietaire);
  // Only black was replaced above, so a white or silver highlight survives on a full cell. With a
  // letter worth 3, a weight of 3 or more counts as full and 2 does not.
  dessiner_jeton(p, pt.x(), pt.y(), cg.lettre, cg.poids, cg.proprietaire, couleur);
}

void TfrmPlateau::dessiner_main(QPainter& p, const Joueur& joueur) {
  for (int i = 0; i < 26; ++i) {
    const QPoint m = pointMain(i);
    const int n = joueur.compte('A' + i);
    // The hand letter under the mouse stands out in silver.
    const bool surligne = mode_ == 1 && lettre_choisie_ == 'A' + i && !joueur.automate;
    dessinerTuile(p, m.x(), m.y(), 'A' + i, n,
                  n > 0 ? couleurClaire(joueur.numero + 1) : QColor(0xC0, 0xC0, 0xC0),
                  surligne ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black));
  }
}

// --- mouse ---

bool TfrmPlateau::caseDepot(int r, int c) {
  // A token's permission depends on where it comes from, so the source cell must be set before
  // prise_ becomes 2.
  return prise_ == 1 ? partie_->depotLettrePermis(r, c)
                     : partie_->depotJetonPermis(source_ligne_, source_colonne_, r, c);
}

void TfrmPlateau::oublierSurvol() {
  survol_ligne_ = survol_colonne_ = vise_ligne_ = vise_colonne_ = -1;
  zone_->update();
}

void TfrmPlateau::fixerSurvol(CaseEcran cellule) {
  survol_ligne_ = cellule.ligne;
  survol_colonne_ = cellule.colonne;
}

void TfrmPlateau::fixerVise(CaseEcran cellule) {
  vise_ligne_ = cellule.ligne;
  vise_colonne_ = cellule.colonne;
}

bool TfrmPlateau::estSurvol(CaseEcran cellule) const {
  // The validity test keeps a point outside the board from matching a hover that is itself unset.
  return cellule.valide() && cellule.ligne == survol_ligne_ && cellule.colonne == survol_colonne_;
}

void TfrmPlateau::FormMouseMove(QPoint point) {
  // A modal pause inside an engine call can still deliver mouse events; they are dropped so that
  // the engine is not entered again halfway through a move.
  if (occupe_ || partie_->etatTour() != EtatTour::Humain) return;
  if (mode_ == 1)
    survolMode1(point);
  else if (mode_ == 2)
    survolMode2(point);
}

void TfrmPlateau::survolMode1(QPoint point) {
  const auto& j = partie_->joueur_courant();
  const int tour = partie_->etat().tour;
  if (const int i = lettreMainSousPoint(point.x(), point.y()); i >= 0) {
    etat(QStringLiteral("Cliquez gauche sur la lettre à placer sur le plateau de jeu."));
    const int lettre = 'A' + i;
    // Moving within the chosen letter causes no repaint. A letter that may not be played is stored
    // as 0, so it is tested again on each move.
    if (lettre == lettre_choisie_) return;
    // In turn 0 holding the letter is not enough: the engine must also accept it as a first
    // letter.
    const bool eligible = j.compte(lettre) > 0 && (tour != 0 || partie_->premiereLettrePermise(lettre));
    lettre_choisie_ = eligible ? lettre : 0;
    lettre_jeton_ = 0;
    zone_->update();
    return;
  }
  etat(tour != 0 ? QStringLiteral("Cliquez gauche sur la lettre à déplacer sur le plateau de jeu.")
                 : QStringLiteral(
                       "Vous devez placer une lettre au sommet du plateau correspondant à votre couleur."));
  if (lettre_choisie_ != 0) {
    lettre_choisie_ = 0;
    zone_->update();
  }
  const CaseEcran cellule = caseSousPoint(point.x(), point.y());
  if (!cellule.valide()) {
    fixerSurvol(CaseEcran{});
    zone_->unsetCursor();
    return;
  }
  if (estSurvol(cellule)) return;
  const auto& cg = partie_->grille().at(cellule.ligne, cellule.colonne);
  if (cg.proprietaire != partie_->etat().joueur_courant + 1 || cg.poids <= 0) {
    fixerSurvol(CaseEcran{});
    zone_->unsetCursor();
    return;
  }
  // Bit 1 means the cell can be harvested and bit 2 that its token can move, so w = 3 is both.
  // Cursors 27 to 29 show these cases, following the 1 to 26 used for carried letters.
  const int w = (partie_->recoltable(cellule.ligne, cellule.colonne) ? 1 : 0) +
                (partie_->jetonDeplacable(cellule.ligne, cellule.colonne) ? 2 : 0);
  if (w > 0) {
    zone_->setCursor(curseur(26 + w));
    fixerSurvol(cellule);
    if (w & 2) {
      lettre_jeton_ = cg.lettre;
      lettre_choisie_ = 0;
    }
  } else {
    fixerSurvol(CaseEcran{});
    zone_->unsetCursor();
  }
  etat(QStringLiteral(
      "Cliquez gauche sur la lettre à déplacer ou cliquez droit sur la lettre pour incrémenter "
      "son compte dans votre jeu (curseur +1)."));
}

void TfrmPlateau::survolMode2(QPoint point) {
  const CaseEcran cellule = caseSousPoint(point.x(), point.y());
  // The engine holds a letter taken from the hand, while a token's letter is remembered by the
  // window.
  const int porte = prise_ == 1 ? partie_->lettrePortee() : lettre_jeton_;
  if (!cellule.valide()) {
    if (survol_ligne_ >= 0 || vise_ligne_ >= 0) oublierSurvol();
    zone_->setCursor(curseur(porte - 'A' + 1));
    return;
  }
  if (estSurvol(cellule)) return;
  // Set before the cursor is chosen, since the branches below test vise_ligne_. A refused cell
  // clears the target, which also blocks a left-click drop.
  fixerVise(caseDepot(cellule.ligne, cellule.colonne) ? cellule : CaseEcran{});
  if (partie_->recoltable(cellule.ligne, cellule.colonne)) {
    zone_->setCursor(curseur(CURSEUR_P1));
    etat(QStringLiteral(
        "Cliquez gauche sur la lettre à déplacer ou cliquez droit sur la lettre pour incrémenter "
        "son compte dans votre jeu (curseur +1)."));
  } else if (vise_ligne_ >= 0) {
    zone_->setCursor(curseur(porte - 'A' + 1));
  } else {
    etat(
        QStringLiteral("Cliquez gauche sur la case où vous souhaitez placer la lettre ou cliquez droit pour "
                       "annuler (choisir une autre lettre)."));
    zone_->unsetCursor();
  }
  fixerSurvol(cellule);
  zone_->update();
}

void TfrmPlateau::FormMouseUp(QPoint point, Qt::MouseButton bouton) {
  if (occupe_ || partie_->etatTour() != EtatTour::Humain) return;
  // A click without a move first still aims where it lands.
  FormMouseMove(point);
  if (mode_ == 1) {
    if (lettre_choisie_ != 0 && partie_->prendreLettre(lettre_choisie_)) {
      prise_ = 1;
      changer_mode_saisie(2);
      return;
    }
    if (survol_ligne_ < 0) return;
    if (bouton == Qt::LeftButton && partie_->jetonDeplacable(survol_ligne_, survol_colonne_)) {
      // The source is saved before the hover is wiped, for caseDepot and the later call to
      // deplacer. This method asks the engine to move the token only at the drop.
      source_ligne_ = survol_ligne_;
      source_colonne_ = survol_colonne_;
      lettre_jeton_ = partie_->grille().at(source_ligne_, source_colonne_).lettre;
      prise_ = 2;
      // With the hover cleared, the next move is evaluated afresh even if the mouse is still on
      // the same cell; otherwise estSurvol would cut it short.
      survol_ligne_ = survol_colonne_ = vise_ligne_ = vise_colonne_ = -1;
      changer_mode_saisie(2);
    } else if (bouton == Qt::RightButton) {
      Occupation o(occupe_);
      // The harvest changed the cell, so forgetting the hover makes the next move work out its
      // cursor again.
      if (partie_->recolter(survol_ligne_, survol_colonne_)) fixerSurvol(CaseEcran{});
    }
    return;
  }
  if (mode_ != 2) return;
  const CaseEcran cellule = caseSousPoint(point.x(), point.y());
  if (bouton == Qt::LeftButton) {
    // The drop must land on the cell that the move handler has just approved for this same point.
    if (vise_ligne_ < 0 || cellule.ligne != vise_ligne_ || cellule.colonne != vise_colonne_) return;
    bool joue = false;
    {
      // The inner block lowers the count before close() or demarrerTour() runs, so neither starts
      // with this call still counted as in progress.
      Occupation o(occupe_);
      joue = prise_ == 1 ? partie_->poserLettrePortee(vise_ligne_, vise_colonne_)
                         : partie_->deplacer(source_ligne_, source_colonne_, vise_ligne_, vise_colonne_);
    }
    evidence_ = {};
    if (!joue) {
      // No word: the letter stays carried.
      oublierSurvol();
      return;
    }
    prise_ = 0;
    changer_mode_saisie(3);
    // A close requested during the engine call is carried out here, instead of starting another
    // turn.
    if (fermetureDemandee_) {
      close();
      return;
    }
    demarrerTour();
    return;
  }
  if (bouton != Qt::RightButton) return;
  if (cellule.valide() && partie_->recoltable(cellule.ligne, cellule.colonne)) {
    {
      Occupation o(occupe_);
      partie_->recolter(cellule.ligne, cellule.colonne);
    }
    // Harvesting the cell the carried token came from ends the carrying and returns to mode 1.
    // Harvesting another cell leaves the letter or token carried.
    if (prise_ == 2 && cellule.ligne == source_ligne_ && cellule.colonne == source_colonne_) {
      prise_ = 0;
      changer_mode_saisie(1);
    }
    fixerSurvol(CaseEcran{});
    return;
  }
  // A right click elsewhere cancels the carrying, whether prise_ was 1 or 2, and lets the player
  // choose again.
  partie_->rendreLettrePortee();
  prise_ = 0;
  changer_mode_saisie(1);
}

}  // namespace ulvan
