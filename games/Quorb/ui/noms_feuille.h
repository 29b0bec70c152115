// The eighteen entries of the score sheet (thirteen categories and five totals) as both windows show them.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QString>
#include <array>

class QWidget;

namespace quorb {

constexpr int NB_NOMS = 18;

// Name indexes of the five totals.
enum IndiceTotal : int {
  NomTotalGauche = 6,
  NomBonus = 7,
  NomCumulGauche = 8,
  NomCumulDroite = 16,
  NomTotal = 17,
};

struct NomFeuille {
  QString nom;          // "TotalDes1": suffix of the widgets' object names
  int code;             // category code 0..12, -1 for a total
  QString bulle;        // hint of its picture
  QColor couleurReset;  // text colour when free
};

// In sheet order: the left column (indexes 0..8) then the right one (9..17).
const std::array<NomFeuille, NB_NOMS>& nomsFeuille();

// Name index of a category code.
int indiceNom(int code);

// Caption and key of the action that chooses a category.
QString libelleCombinaison(int code);
QKeySequence toucheCombinaison(int code);

// Colours of the sheet.
namespace couleurs {
inline const QColor noir{0, 0, 0};
inline const QColor marine{0, 0, 128};
// The offered scores' blue, lightened in the same hue: pure blue on navy is hard to read.
inline const QColor bleuClair{120, 120, 255};
inline const QColor sarcelle{0, 128, 128};
inline const QColor cyan{0, 255, 255};
inline const QColor rouge{255, 0, 0};
inline const QColor vert{0, 128, 0};
inline const QColor citron{0, 255, 0};
inline const QColor orange{255, 128, 64};
inline const QColor fuchsia{255, 0, 255};
}  // namespace couleurs

// Background and text colour of a label or panel (its palette's Window and WindowText).
void colorer(QWidget* w, const QColor& fond, const QColor& texte);

}  // namespace quorb
