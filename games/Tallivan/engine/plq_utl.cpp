// The text of a recorded calculation: among every order of combining the terms of each list two at
// a time, the one that is simplest (or most involved), one line per operation.
#include <bit>
#include <cstdio>
#include <limits>

#include "engine/plq_utl.h"

namespace tallivan {

int plq_utl::nb_plaques() const { return std::popcount(static_cast<unsigned>(masque_plaques & 63)); }

bool meme_calcul(const plq_utl& u, const plq_utl& v) {
  if (!v.forme || !u.forme) return false;
  if (u.masque_plaques != v.masque_plaques) return false;
  return memeForme(*u.forme, *v.forme);
}

std::string ligneCalcul(uint8_t operation, int64_t grand, int64_t petit, int64_t resultat) {
  static const char signes[4] = {'+', '-', '*', '/'};
  char tampon[80];
  const int n =
      std::snprintf(tampon, sizeof tampon, "%lld%c%lld=%lld\n", static_cast<long long>(grand),
                    signes[operation & 3], static_cast<long long>(petit), static_cast<long long>(resultat));
  return std::string(tampon, static_cast<size_t>(n));
}

namespace {

// The pair (t1, t2) may be combined: terms of opposite signs only when the result stays a whole
// positive number.
bool pairePermise(uint8_t fam, const operande_1ere_forme& grand, const operande_1ere_forme& petit) {
  if (grand.inverse == petit.inverse) return true;
  const operande_1ere_forme& direct = grand.inverse ? petit : grand;
  const operande_1ere_forme& retire = grand.inverse ? grand : petit;
  if (fam == 0) return direct.valeur > retire.valeur;
  return retire.valeur != 0 && direct.valeur % retire.valeur == 0;
}

std::string texteSousCalcul(const operande_1ere_forme& t, int64_t final, int64_t& somme, int64_t& maximum,
                            bool simple, int profondeur) {
  if (!t.sous_calcul) return {};
  return ecrire_calcul(*t.sous_calcul, final, somme, maximum, simple, profondeur + 1);
}

}  // namespace

std::string ecrire_calcul(const calcul_1ere_forme& forme, int64_t final, int64_t& somme, int64_t& maximum,
                          bool simple, int profondeur) {
  const auto& termes = forme.termes;
  const size_t n = termes.size();
  // The largest 64-bit value: with tiles beyond the pool a written result can pass 32 bits and
  // must still be a candidate.
  constexpr int64_t toutAuPlus = std::numeric_limits<int64_t>::max();
  int64_t meilleurMax = simple ? toutAuPlus : 0;
  int64_t meilleureSomme = simple ? toutAuPlus : 0;
  const int64_t s0 = somme, m0 = maximum;
  std::string reponse;
  calcul_1ere_forme reste;
  reste.famille = forme.famille;
  for (size_t i = 0; i + 1 < n; ++i) {
    if (termes[i].valeur == 0) continue;
    for (size_t j = i + 1; j < n; ++j) {
      if (termes[j].valeur == 0) continue;
      const operande_1ere_forme& t1 = termes[i];
      const operande_1ere_forme& t2 = termes[j];
      const operande_1ere_forme& grand = t1.valeur > t2.valeur ? t1 : t2;
      const operande_1ere_forme& petit = t1.valeur > t2.valeur ? t2 : t1;
      if (!pairePermise(forme.famille, grand, petit)) continue;
      const auto op = static_cast<uint8_t>((grand.inverse ^ petit.inverse) + 2 * forme.famille);
      const int64_t o = appliquer(op, grand.valeur, petit.valeur);
      if (o == grand.valeur || o == petit.valeur) continue;

      reste.termes = termes;
      reste.termes[i] = {o, grand.inverse, nullptr};
      reste.termes[j] = {0, 1, nullptr};
      int64_t s1 = s0 + o;
      int64_t m1 = o != final ? std::max(m0, o) : m0;
      std::string texte2 = ecrire_calcul(reste, final, s1, m1, simple, profondeur + 1);
      if (texte2.empty() && nb_non_nuls(reste.termes) >= 2) continue;

      // The totals compared leave out the sub-calculations of t1 and t2 (those inside the rest are
      // in): the texts and their order in the list depend on exactly this.
      const bool mieux = simple ? (m1 < meilleurMax || (m1 == meilleurMax && s1 < meilleureSomme))
                                : (m1 > meilleurMax || (m1 == meilleurMax && s1 > meilleureSomme));
      if (!mieux) continue;
      somme = s1;
      maximum = m1;
      meilleurMax = m1;
      meilleureSomme = s1;
      const bool t2Avant =
          t1.sous_calcul && t2.sous_calcul && nb_operations(*t2.sous_calcul) > nb_operations(*t1.sous_calcul);
      const operande_1ere_forme& a = t2Avant ? t2 : t1;
      const operande_1ere_forme& b = t2Avant ? t1 : t2;
      reponse = texteSousCalcul(a, final, somme, maximum, simple, profondeur);
      reponse += texteSousCalcul(b, final, somme, maximum, simple, profondeur);
      reponse += ligneCalcul(op, grand.valeur, petit.valeur, o);
      reponse += texte2;
    }
  }
  return reponse;
}

}  // namespace tallivan
