// The points of the score graph: per completed turn, the player's curve and its dark reference, in
// percentages or in absolute values, in the pixels of the drawing area.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace korventil {

class TPartie;

enum class CourbeGraphe : uint8_t { ScorePropositions, ScorePartie, RangPropositions, RangMoyen };
inline constexpr int NOMBRE_COURBES_GRAPHE = 4;

struct PointGraphe {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const PointGraphe&) const = default;
};

// Where the turns and the tenths of the height fall in a drawing area.
struct GeometrieGraphe {
  int tours = 0;   // completed turns, at least two
  int64_t dx = 0;  // between two turns
  int64_t h = 0;   // a tenth of the height: 100 % at y = 0, 0 % at y = 10 h
};

// Nothing to draw before two turns are complete (Tour < 3) or when the game's turn number is out of its
// records.
std::optional<GeometrieGraphe> geometrieGraphe(const TPartie& partie, int largeur, int hauteur);

struct TraceGraphe {
  std::vector<PointGraphe> reference;  // the top or the number of solutions; absolute mode only
  std::vector<PointGraphe> joueur;
};

// The two curves of one pair in drawing order. Values are worked in 64 bits; a turn whose divisor is 0
// (a top worth no point) has no point and the line joins its neighbours.
TraceGraphe tracerCourbe(const TPartie& partie, const GeometrieGraphe& geometrie, CourbeGraphe courbe,
                         bool relatif);

}  // namespace korventil
