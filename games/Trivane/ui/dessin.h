// Board geometry and the small pictures of the pawn race, shared by the main window and the legend.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QPolygon>

class QPainter;

namespace trivane {

// Colours as the game shows them (Windows colour values).
QColor couleurEquipe(int equipe);  // 0 black, 1 aqua, 2 red, 3 yellow
QColor couleurDepart(int equipe);  // 0 black, 1 blue, 2 maroon, 3 olive
QColor couleurFond();              // teal

// Left-top anchor of a cell, and its hexagon.
QPoint ancreCase(int ligne, int colonne);
QPolygon hexagone(QPoint ancre);
// Cell under a point of the board area; (0, 0) outside the hexagon.
QPoint caseSousPoint(QPoint point);

void dessinerHexagone(QPainter& p, QPoint ancre, const QColor& couleur);
// A pawn in the circle of a cell anchored at `ancre`, with its number when asked.
void dessinerPion(QPainter& p, QPoint ancre, int equipe, int numero, bool avecNumero);
// The mark of an arrival cell of a team, at a cell's anchor.
void dessinerMarqueArrivee(QPainter& p, QPoint ancre, int equipe);
// Segment lines of an empty cell: one per axis, in the team colour of that axis (0 for none).
void dessinerSegments(QPainter& p, QPoint ancre, const int (&equipeParAxe)[4]);
// A round pawn of a column (captured or arrived) in a 28-pixel square at `coin`.
void dessinerRond(QPainter& p, QPoint coin, const QColor& couleur);
// Header of the captured (`arrivee` false) or arrived column of a team, 28 pixels square.
void dessinerEnTeteColonne(QPainter& p, QPoint coin, int equipe, bool arrivee);
// Sign of the team to play, 28 pixels square.
void dessinerSigneTour(QPainter& p, QPoint coin, int equipe);

// Icons of the tool bar (display bits) and of the heuristics dialog's buttons.
QIcon iconeAffichage(int bit);
QIcon iconeEquipe(int equipe);
QIcon iconeRecopie(int source, int cible);
enum class Bouton { RemiseAZero, Ouvrir, Enregistrer };
QIcon iconeBouton(Bouton b);

}  // namespace trivane
