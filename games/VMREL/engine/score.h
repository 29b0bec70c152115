// Money amounts in units and hundredths, never a floating-point value.
#pragma once

#include <cstdint>
#include <string>

namespace vmrel {

// An amount: units + centimes / 100, the centimes always 0..99 after an operation.
// Amounts never wrap: an operation whose result would pass the largest amount
// (4294967295,99) stops there (saturates), which no game can reach from its starting money.
struct score {
  uint32_t unites = 0;
  uint32_t centimes = 0;

  friend bool operator==(const score&, const score&) = default;
};

inline constexpr uint32_t UNITES_MAX = 4294967295u;

score montant(uint32_t unites, uint32_t centimes);
void definirMontant(score& a, uint32_t unites, uint32_t centimes);
void AjouterMontant(score& a, const score& b);
void ajouterMontant(score& a, uint32_t unites, uint32_t centimes);
// False, with `a` unchanged, when `b` is larger than `a`.
bool RetirerMontant(score& a, const score& b);
// n <= 0 gives zero.
void MultiplierMontant(score& a, int n);
// Truncating division; n < 1 leaves `a` unchanged (there is no amount to give).
void DiviserMontant(score& a, int n);
bool estNul(const score& a);
// `a` strictly smaller than the pair, units compared first.
bool estInferieur(const score& a, uint32_t unites, uint32_t centimes);
bool estInferieur(const score& a, const score& b);

// "%10lu,%02lu": units right-aligned on ten characters, as every report shows them.
std::string texteMontant(const score& a);
// "%lu,%02lu": the short form of status bars and questions.
std::string texteMontantCourt(const score& a);

}  // namespace vmrel
