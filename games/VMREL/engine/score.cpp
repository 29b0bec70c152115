#include "engine/score.h"

#include <cstdio>

namespace vmrel {

namespace {

// Every amount fits in 64 bits as a count of hundredths; the largest is UNITES_MAX,99.
constexpr uint64_t TOTAL_MAX = static_cast<uint64_t>(UNITES_MAX) * 100u + 99u;

uint64_t enCentimes(const score& a) { return static_cast<uint64_t>(a.unites) * 100u + a.centimes; }

score depuisCentimes(uint64_t total) {
  if (total > TOTAL_MAX) total = TOTAL_MAX;
  return {static_cast<uint32_t>(total / 100u), static_cast<uint32_t>(total % 100u)};
}

}  // namespace

score montant(uint32_t unites, uint32_t centimes) {
  return depuisCentimes(static_cast<uint64_t>(unites) * 100u + centimes);
}

void definirMontant(score& a, uint32_t unites, uint32_t centimes) { a = montant(unites, centimes); }

void AjouterMontant(score& a, const score& b) { a = depuisCentimes(enCentimes(a) + enCentimes(b)); }

void ajouterMontant(score& a, uint32_t unites, uint32_t centimes) {
  a = depuisCentimes(enCentimes(a) + static_cast<uint64_t>(unites) * 100u + centimes);
}

bool RetirerMontant(score& a, const score& b) {
  const uint64_t ta = enCentimes(a), tb = enCentimes(b);
  if (tb > ta) return false;
  a = depuisCentimes(ta - tb);
  return true;
}

void MultiplierMontant(score& a, int n) {
  if (n <= 0) {
    a = {};
    return;
  }
  uint64_t produit = 0;
  if (__builtin_mul_overflow(enCentimes(a), static_cast<uint64_t>(n), &produit)) produit = TOTAL_MAX;
  a = depuisCentimes(produit);
}

void DiviserMontant(score& a, int n) {
  if (n < 1) return;
  a = depuisCentimes(enCentimes(a) / static_cast<uint64_t>(n));
}

bool estNul(const score& a) { return a.unites == 0 && a.centimes == 0; }

bool estInferieur(const score& a, uint32_t unites, uint32_t centimes) {
  return a.unites < unites || (a.unites == unites && a.centimes < centimes);
}

bool estInferieur(const score& a, const score& b) { return estInferieur(a, b.unites, b.centimes); }

std::string texteMontant(const score& a) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%10lu,%02lu", static_cast<unsigned long>(a.unites),
                static_cast<unsigned long>(a.centimes));
  return tampon;
}

std::string texteMontantCourt(const score& a) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%lu,%02lu", static_cast<unsigned long>(a.unites),
                static_cast<unsigned long>(a.centimes));
  return tampon;
}

}  // namespace vmrel
