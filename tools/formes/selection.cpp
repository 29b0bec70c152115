// Entry and form selection.
#include "selection.h"

#include <algorithm>

#include "core/texte.h"

namespace formes {

namespace {

bool majuscule(char32_t c) {
  if (c >= U'A' && c <= U'Z') return true;
  // 0xD7 is the multiplication sign, which sits among the accented capitals.
  if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
  // Latin Extended-A pairs capitals with small letters, on even code points except in U+0139..U+0148
  // and U+0179..U+017E.
  if (c >= 0x100 && c <= 0x17F) {
    // In these two stretches the capitals are odd. Elsewhere they are even: 0x152 (Œ) is a capital
    // and 0x153 (œ) is not. 0x138 is a small letter without a capital.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1;
    return c == 0x178 || (c % 2 == 0 && c != 0x138);
  }
  if (c >= 0x391 && c <= 0x3A9) return true;  // Greek
  if (c >= 0x400 && c <= 0x42F) return true;  // Cyrillic
  return false;
}

// Parts of speech that do not make a playable word on their own.
bool categorieEcartee(std::string_view po) {
  // Expects the value without its "po:" mark. The prefix test covers every kind of locution, such
  // as "loc.adv" and "loc.cj".
  return po == "err" || po.starts_with("loc.") || po == "pfx" || po == "sfx" || po == "npr" || po == "prn" ||
         po == "patr" || po == "nbro";
}

}  // namespace

Abreviations lireAbreviations(std::string_view texte) {
  Abreviations abreviations;
  while (!texte.empty()) {
    const size_t fin = texte.find('\n');
    std::string_view ligne = texte.substr(0, fin);
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
    // The comment is cut before trimming, so that blanks standing in front of '#' go too.
    ligne = ligne.substr(0, ligne.find('#'));
    while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t' || ligne.back() == '\r'))
      ligne.remove_suffix(1);
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
    if (!ligne.empty()) abreviations.insert(commun::decoderUtf8(ligne));
  }
  return abreviations;
}

bool entreeRetenue(const Entree& entree, const Affixes& affixes, const Abreviations& abreviations) {
  if (std::any_of(entree.mot.begin(), entree.mot.end(), majuscule)) return false;
  if (abreviations.count(entree.mot)) return false;
  if (affixes.porte(entree, affixes.gardeCasse()) || affixes.porte(entree, affixes.interdit())) return false;
  // One acceptable part of speech is enough, so "po:mg po:loc.cj" is kept. An entry that names
  // none is kept as well.
  bool categorie = false, retenue = false;
  for (const std::string& champ : entree.morphologie) {
    if (!champ.starts_with("po:")) continue;
    categorie = true;
    if (!categorieEcartee(std::string_view(champ).substr(3))) retenue = true;
  }
  return !categorie || retenue;
}

bool formeRetenue(std::u32string_view forme) {
  // The empty test is needed because all_of is true on an empty range. 0xF7 is the division sign,
  // and œ is listed apart because it lies outside Latin-1.
  return !forme.empty() && std::all_of(forme.begin(), forme.end(), [](char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFF && c != 0xF7) || c == U'œ';
  });
}

}  // namespace formes
