// Drawing of the duel on the window's 640 x 346 picture: corridor views, digits, score board, distance,
// crash flash, frames and the replay map. Everything paints through a QPainter, so it works on a QImage
// without a screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include "core/aleatoire.h"
#include "engine/couleurs.h"
#include "engine/partie.h"

class QPainter;

namespace zerd3dw {

constexpr int LARGEUR_ECRAN = 640;
constexpr int HAUTEUR_ECRAN = 346;

QColor couleur(int indice);
QColor couleur(Rgb rgb);

// Window point of view coordinates (u, v), 0..200, of rider p's view.
inline QPoint pointVue(int p, int u, int v) { return {70 + 319 * p + u, 8 + v}; }

// The two view frames and the two map frames (which erase the map's cells).
void dessinerCadres(QPainter& peintre, const Partie& partie);
void dessinerCadresCarte(QPainter& peintre, const Partie& partie);

// Rider p's whole corridor view and its heading label; sparks draw from `alea`.
void dessinerVue(QPainter& peintre, const Partie& partie, int p, commun::Aleatoire& alea);
QString libelleCap(int capVue);

void dessinerCadreChiffre(QPainter& peintre, int x, int y);
// A digit of 10 or more lights nothing.
void dessinerChiffre(QPainter& peintre, int x, int y, int chiffre, const QColor& c);
// Every empty digit cell and the decimal point of the distance.
void dessinerCellulesChiffres(QPainter& peintre);
void dessinerTableauScore(QPainter& peintre, const Partie& partie);
void dessinerDistance(QPainter& peintre, double distance);

// One frame of the crash flash: the crashed views (bit 1 left, bit 2 right) in red of 0..255.
void dessinerEclatCollision(QPainter& peintre, int masque, int rouge);

// Replay map: one cell, and every cube of the board.
void dessinerCaseCarte(QPainter& peintre, const Partie& partie, const CaseCarte& c);
void dessinerCubesCarte(QPainter& peintre, const Partie& partie);

// The whole screen from the present state: cells, score, frames, both views, distance.
void dessinerEcran(QPainter& peintre, const Partie& partie, commun::Aleatoire& alea);

// The corridor's wire frame, 201 x 201, white on black.
QImage dessinerSquelette();

}  // namespace zerd3dw
