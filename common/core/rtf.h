// Styled text (colour, bold, italic, underline per run) with an RTF writer and a reader for what
// the writer produces and for plain RTF as rich-text controls write it.
#pragma once

#include "core/resultat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commun {

struct StyleTexte {
  uint32_t couleur = 0x000000;  // 0xRRGGBB
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool operator==(const StyleTexte&) const = default;
};

struct SegmentTexte {
  std::string texte;  // UTF-8; "\n" ends a paragraph, "\t" is a tab
  StyleTexte style;
  bool operator==(const SegmentTexte&) const = default;
};

class TexteStyle {
 public:
  // Appends text in a style; joins it to the last run when the style is the same.
  void ajouter(std::string_view texte, const StyleTexte& style = {});
  void vider() { segments_.clear(); }
  bool vide() const { return segments_.empty(); }
  const std::vector<SegmentTexte>& segments() const { return segments_; }
  std::string textePlat() const;
  bool operator==(const TexteStyle&) const = default;

 private:
  std::vector<SegmentTexte> segments_;
};

// RTF in cp1252 (\'hh for bytes above 127, \uN for characters outside cp1252).
std::string ecrireRtf(const TexteStyle& texte, std::string_view police = "Arial", int taillePoints = 10);

// Reads text, colours and styles; ignores fonts, sizes, pictures and unknown destinations.
// Not RTF, unbalanced or nested too deep: a failure with a French reason.
ResultatDe<TexteStyle> lireRtf(std::string_view rtf);

}  // namespace commun
