/*
 * Turns numbers and texts into display strings, and fills a template one directive at a time.
 * `formater` scans the template once, copies plain text, and rebuilds each directive from
 * characters it has checked, with the length that fits the type passed, before snprintf sees it.
 * Text arguments are cut and padded by hand instead. Nothing is kept between calls.
 */
#include "format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace commun {

namespace {

// A real as an integer without undefined behaviour: NaN gives 0, values beyond the 64-bit range its
// nearest end.
int64_t entierBorne(double v) {
  // NaN compares false with both bounds below, so without this test it would reach the cast.
  if (std::isnan(v)) return 0;
  // 2^63 is exact in a double; every double below it converts.
  constexpr double LIMITE = 9223372036854775808.0;
  if (v >= LIMITE) return INT64_MAX;
  if (v < -LIMITE) return INT64_MIN;
  return static_cast<int64_t>(v);
}

}  // namespace

int64_t arrondiPair(double v) { return entierBorne(std::nearbyint(v)); }

std::string reelFr(double v, int decimales) {
  // The largest double has 309 digits: with a sign and the point, 200 decimals still fit; a longer
  // text is cut.
  char t[512];
  std::snprintf(t, sizeof t, "%.*f", decimales < 0 ? 0 : decimales, v);
  std::string r(t);
  for (char& c : r)
    if (c == '.') c = ',';
  return r;
}

std::string entierMilliers(int64_t v, std::string_view separateur) {
  const bool negatif = v < 0;
  std::string chiffres = std::to_string(v);
  // The sign is cut from the text because negating v would overflow for INT64_MIN.
  if (negatif) chiffres.erase(0, 1);
  std::string r;
  const size_t n = chiffres.size();
  for (size_t i = 0; i < n; ++i) {
    // With 7 digits, a separator goes before i = 1 and i = 4, where 6 and 3 digits remain.
    if (i > 0 && (n - i) % 3 == 0) r += separateur;
    r += chiffres[i];
  }
  return negatif ? "-" + r : r;
}

std::string formater(std::string_view modele, std::initializer_list<Arg> args, bool virguleDecimale) {
  std::vector<const Arg*> liste;
  for (const Arg& a : args) liste.push_back(&a);
  size_t suivant = 0;
  std::string r;
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] != '%') {
      r += modele[i];
      continue;
    }
    size_t j = i + 1;
    if (j < modele.size() && modele[j] == '%') {
      r += '%';
      i = j;
      continue;
    }
    std::string directive = "%";
    while (j < modele.size() &&
           (modele[j] == '-' || modele[j] == '0' || modele[j] == '+' || modele[j] == ' '))
      directive += modele[j++];
    int largeur = 0;
    // The bound stops the width at four digits, 9999 at most, so the buffer sized from it stays
    // small.
    while (j < modele.size() && modele[j] >= '0' && modele[j] <= '9' && largeur < 1000)
      largeur = largeur * 10 + (modele[j++] - '0');
    if (largeur) directive += std::to_string(largeur);
    int precision = -1;
    if (j < modele.size() && modele[j] == '.') {
      precision = 0;
      ++j;
      while (j < modele.size() && modele[j] >= '0' && modele[j] <= '9' && precision < 100)
        precision = precision * 10 + (modele[j++] - '0');
      directive += "." + std::to_string(precision);
    }
    if (j >= modele.size()) {
      // The template ends inside a directive: its text is copied, so "50%" stays "50%".
      r.append(modele.substr(i));
      break;
    }
    const char type = modele[j];
    if (std::string_view("sdiuxXfeg").find(type) == std::string_view::npos) {
      // Unknown type: copied with its letter, and no argument is used up.
      r.append(modele.substr(i, j - i + 1));
      i = j;
      continue;
    }
    i = j;
    const Arg* a = suivant < liste.size() ? liste[suivant++] : nullptr;
    if (!a) continue;
    // 309 digits, a sign, a point and 999 decimals stay under 2048; the width adds its own room.
    std::vector<char> t(2048 + static_cast<size_t>(largeur));
    if (type == 's') {
      std::string texte;
      if (auto s = std::get_if<std::string_view>(&a->v))
        texte = std::string(*s);
      else if (auto n = std::get_if<int64_t>(&a->v))
        texte = std::to_string(*n);
      else
        texte = reelFr(std::get<double>(a->v), 2);
      if (precision >= 0 && texte.size() > static_cast<size_t>(precision))
        texte.resize(static_cast<size_t>(precision));
      const bool gauche = directive.find('-') != std::string::npos;
      const size_t manque =
          static_cast<size_t>(largeur) > texte.size() ? static_cast<size_t>(largeur) - texte.size() : 0;
      r += gauche ? texte + std::string(manque, ' ') : std::string(manque, ' ') + texte;
    } else if (type == 'f' || type == 'e' || type == 'g') {
      // A text given to a numeric directive counts as 0.
      double d = 0;
      if (auto n = std::get_if<int64_t>(&a->v))
        d = static_cast<double>(*n);
      else if (auto x = std::get_if<double>(&a->v))
        d = *x;
      std::snprintf(t.data(), t.size(), (directive + type).c_str(), d);
      std::string s(t.data());
      if (virguleDecimale)
        for (char& c : s)
          if (c == '.') c = ',';
      r += s;
    } else {
      long long n = 0;
      if (auto v = std::get_if<int64_t>(&a->v))
        n = *v;
      else if (auto x = std::get_if<double>(&a->v))
        n = entierBorne(*x);
      const char* longueur = "ll";
      const char t2 = type == 'i' ? 'd' : type;
      std::snprintf(t.data(), t.size(), (directive + longueur + t2).c_str(), n);
      r += t.data();
    }
  }
  return r;
}

}  // namespace commun
