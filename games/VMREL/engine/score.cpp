/*
 * Does arithmetic on money by turning an amount into a 64-bit count of hundredths, working on that
 * whole number and splitting it back. Results of the arithmetic go through depuisCentimes, which
 * applies the upper limit and brings the cents back to 0..99.
 */
#include "engine/score.h"

#include <cstdio>

namespace vmrel {

namespace {

// Every amount fits in 64 bits as a count of hundredths; the largest is UNITES_MAX,99.
constexpr uint64_t TOTAL_MAX = static_cast<uint64_t>(UNITES_MAX) * 100u + 99u;

uint64_t enCentimes(const score& somme) {
  return static_cast<uint64_t>(somme.unites) * 100u + somme.centimes;
}

score depuisCentimes(uint64_t total) {
  if (total > TOTAL_MAX) total = TOTAL_MAX;
  return {static_cast<uint32_t>(total / 100u), static_cast<uint32_t>(total % 100u)};
}

}  // namespace

score montant(uint32_t unites, uint32_t centimes) {
  // Cents of 100 or more carry into the units: 1 and 250 give 3,50.
  return depuisCentimes(static_cast<uint64_t>(unites) * 100u + centimes);
}

void definirMontant(score& somme, uint32_t unites, uint32_t centimes) { somme = montant(unites, centimes); }

void AjouterMontant(score& somme, const score& ajout) {
  // Two largest amounts together stay far below 2^64, so the sum is exact before it is capped.
  somme = depuisCentimes(enCentimes(somme) + enCentimes(ajout));
}

void ajouterMontant(score& somme, uint32_t unites, uint32_t centimes) {
  somme = depuisCentimes(enCentimes(somme) + static_cast<uint64_t>(unites) * 100u + centimes);
}

bool RetirerMontant(score& solde, const score& retrait) {
  const uint64_t avant = enCentimes(solde), moins = enCentimes(retrait);
  // Must come before the unsigned subtraction, which would wrap. Equal amounts pass and leave
  // zero.
  if (moins > avant) return false;
  solde = depuisCentimes(avant - moins);
  return true;
}

void MultiplierMontant(score& somme, int facteur) { MultiplierDiviserMontant(somme, facteur, 1); }

void DiviserMontant(score& somme, int diviseur) { MultiplierDiviserMontant(somme, 1, diviseur); }

void MultiplierDiviserMontant(score& somme, int facteur, int diviseur) {
  // Also keeps a negative factor from turning into a huge one in the unsigned cast below.
  if (facteur <= 0) {
    somme = {};
    return;
  }
  if (diviseur < 1) diviseur = 1;
  // Any amount times any int stays below 2^75: the product never wraps, and only a quotient that
  // passes the largest amount is cut there.
  const unsigned __int128 produit =
      static_cast<unsigned __int128>(enCentimes(somme)) * static_cast<unsigned>(facteur);
  // Dividing last keeps precision: 10,00 x 7 / 18 is 7000 / 18 = 388, or 3,88, where dividing
  // first would give 55 x 7 = 385.
  const unsigned __int128 quotient = produit / static_cast<unsigned>(diviseur);
  // The comparison is made in 128 bits, before the narrowing cast could drop high bits.
  somme = depuisCentimes(quotient > TOTAL_MAX ? TOTAL_MAX : static_cast<uint64_t>(quotient));
}

bool estNul(const score& somme) { return somme.unites == 0 && somme.centimes == 0; }

bool estInferieur(const score& somme, uint32_t unites, uint32_t centimes) {
  // Correct only while the cents on both sides are below 100.
  return somme.unites < unites || (somme.unites == unites && somme.centimes < centimes);
}

bool estInferieur(const score& somme, const score& autre) {
  return estInferieur(somme, autre.unites, autre.centimes);
}

std::string texteMontant(const score& somme) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%10lu,%02lu", static_cast<unsigned long>(somme.unites),
                static_cast<unsigned long>(somme.centimes));
  return tampon;
}

std::string texteMontantCourt(const score& somme) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%lu,%02lu", static_cast<unsigned long>(somme.unites),
                static_cast<unsigned long>(somme.centimes));
  return tampon;
}

}  // namespace vmrel
