// Money amounts in units and hundredths, never a floating-point value.
#pragma once

#include <cstdint>
#include <string>

namespace vmrel {

// An amount: units + centimes / 100, the centimes always 0..99 after an operation.
// Amounts never wrap: an operation whose final result would pass the largest amount
// (4294967295,99) stops there (saturates); what it works out on the way is never cut.
struct score {
  uint32_t unites = 0;
  uint32_t centimes = 0;

  friend bool operator==(const score&, const score&) = default;
};

inline constexpr uint32_t UNITES_MAX = 4294967295u;

score montant(uint32_t unites, uint32_t centimes);
void definirMontant(score& somme, uint32_t unites, uint32_t centimes);
void AjouterMontant(score& somme, const score& ajout);
void ajouterMontant(score& somme, uint32_t unites, uint32_t centimes);
// False, with `solde` unchanged, when `retrait` is larger than `solde`.
bool RetirerMontant(score& solde, const score& retrait);
// A factor of 0 or less gives zero.
void MultiplierMontant(score& somme, int facteur);
// Truncating division; a divisor below 1 leaves `somme` unchanged (there is no amount to give).
void DiviserMontant(score& somme, int diviseur);
// `somme` x `facteur` / `diviseur` in one step, truncated: the product is kept whole, so a share of
// an amount is exact whenever the share itself fits. A factor of 0 or less gives zero, a divisor
// below 1 divides by nothing.
void MultiplierDiviserMontant(score& somme, int facteur, int diviseur);
bool estNul(const score& somme);
// `somme` strictly smaller than the pair, units compared first.
bool estInferieur(const score& somme, uint32_t unites, uint32_t centimes);
bool estInferieur(const score& somme, const score& autre);

// "%10lu,%02lu": units right-aligned on ten characters, as every report shows them.
std::string texteMontant(const score& somme);
// "%lu,%02lu": the short form of status bars and questions.
std::string texteMontantCourt(const score& somme);

}  // namespace vmrel
