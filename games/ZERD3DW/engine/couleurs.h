// The game's sixteen colours: greens for cubes, oranges and blues for the riders, white.
#pragma once

#include <array>
#include <cstdint>

namespace zerd3dw {

// Computes the palette at compile time and, separately, the shaded colour of a corridor face.
// Table entries are chosen by index, as the replay map does, while couleurFace works from a cell's
// content and depth without reading the table.
struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};

// Within a ramp the lowest index is the brightest: k = 5 fills entry 1 with (168, 224, 168), k = 0
// entry 6 with (28, 84, 28). Entry 0 stays black.
constexpr std::array<Rgb, 16> construireTableCouleurs() {
  std::array<Rgb, 16> t{};
  for (int k = 5; k >= 0; --k)
    t[static_cast<size_t>(6 - k)] = {static_cast<uint8_t>(28 * k + 28), static_cast<uint8_t>(28 * k + 84),
                                     static_cast<uint8_t>(28 * k + 28)};
  for (int k = 2; k >= 0; --k) {
    // Blue is orange with red and blue swapped: (252, 168, 84) in 7, (84, 168, 252) in 10.
    t[static_cast<size_t>(9 - k)] = {static_cast<uint8_t>(72 * k + 108), static_cast<uint8_t>(48 * k + 72),
                                     static_cast<uint8_t>(24 * k + 36)};
    t[static_cast<size_t>(12 - k)] = {static_cast<uint8_t>(24 * k + 36), static_cast<uint8_t>(48 * k + 72),
                                      static_cast<uint8_t>(72 * k + 108)};
  }
  t[13] = {56, 84, 56};
  t[14] = {28, 56, 28};
  t[15] = {255, 255, 255};
  return t;
}

inline constexpr std::array<Rgb, 16> TABLE_COULEURS = construireTableCouleurs();

// Colour of a face of the corridor by content (cube or trail) and depth shade 1..6.
constexpr Rgb couleurFace(uint8_t contenu, int ombre) {
  // Shade 0 would give a green of 280, which wraps in a uint8_t.
  switch (contenu) {
    case 1:
      return {static_cast<uint8_t>(224 - 28 * ombre), static_cast<uint8_t>(280 - 28 * ombre),
              static_cast<uint8_t>(224 - 28 * ombre)};
    case 2:
      return {static_cast<uint8_t>(264 - 24 * ombre), static_cast<uint8_t>(176 - 16 * ombre),
              static_cast<uint8_t>(88 - 8 * ombre)};
    default:
      return {static_cast<uint8_t>(88 - 8 * ombre), static_cast<uint8_t>(176 - 16 * ombre),
              static_cast<uint8_t>(264 - 24 * ombre)};
  }
}

}  // namespace zerd3dw
