// Tiles of an edition on screen: a tile's display spelling, the two-letter tiles drawn in capitals at a
// letter size of their own, and the typed spellings that pick a tile (symbol keys, a capital that starts
// only a two-letter tile).
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>

#include "engine/edition.h"

class QPainter;

namespace korventil {

// True when the edition has tiles of two letters (its texts then need the spelling of the codes).
bool aDigrammes(const Edition& edition);
// A display spelling of two letters (An, Ch, ...).
bool estDigramme(const std::string& affichage);
// The text drawn on a tile: its display spelling in capitals.
QString texteTuile(const std::string& affichage);

// The largest size, tried upwards from 2, at which every two-letter tile of the edition, in capitals,
// fits in `cote` − 2 pixels both ways; `defaut` when the edition has none or even size 2 does not fit.
int taillePoliceDigrammes(int cote, const Edition& edition, int defaut = 2);
// A two-letter tile: its text centred over the whole tile (the value's width is not taken off), at the
// top at `taillePolice`, and its value in the lower right corner as a one-letter tile of `tailleLettre`
// shows it.
void dessinerDigrammeValeur(QPainter& p, const QRect& r, const QString& texte, int valeur, int taillePolice,
                            int tailleLettre, const QColor& couleur);

// The display spelling a typed key stands for in windows that pick a tile: a symbol key ("@" An, "&" En,
// "$" Ng, "°" On, "ù" Ou), a letter that is a tile, or a capital that starts a single two-letter tile
// (C for Ch, U for Ui). Empty when the key picks nothing.
QString texteDeTouche(const Edition& edition, const QString& touche);
// The symbol key of a two-letter tile's spelling, empty when it has none.
QString toucheSymbole(const QString& affichage);

}  // namespace korventil
