// The 40-square circuit: fixed tables, owners, mortgages, buildings, the stock, rents and arrival places.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/edition.h"

namespace htwoc {

inline constexpr int NB_CASES = 40;
inline constexpr int NB_RUES = 22;
inline constexpr int NB_JOUEURS_MAX = 6;
inline constexpr int NB_GROUPES_ARRIVEE = 11;
inline constexpr int STOCK_MAISONS = 32;
inline constexpr int STOCK_HOTELS = 12;
inline constexpr int SALAIRE = 20000;
inline constexpr int CAUTION = 5000;
inline constexpr int HOTEL = 5;  // buildings count of a hotel

enum class Genre { Coin = 0, Rue = 1, Gare = 2, Compagnie = 3, Taxe = 4, Carte = 5 };

// One square. Kind, parameter, price and group size come from the tables; owner, mortgage and
// buildings are what play changes.
struct Parcours {
  Genre genre = Genre::Coin;
  int parametre = 0;
  int32_t prix = 0;
  int tailleGroupe = 1;
  int proprietaire = 0;  // 0 the bank, else player + 1
  bool hypotheque = false;
  int constructions = 0;  // 0..4 houses, 5 a hotel

  bool achetable() const { return genre == Genre::Rue || genre == Genre::Gare || genre == Genre::Compagnie; }
};

struct DonneesRue {
  int groupe;
  int32_t prix;
  int taille;
  std::array<int32_t, 6> loyers;
};
const DonneesRue& donneesRue(int rue);  // 1..22

class Plateau {
 public:
  explicit Plateau(const Edition& edition = Edition::occitane());

  void Reinitialise();

  Parcours& operator[](int c) { return cases_[static_cast<size_t>(c)]; }
  const Parcours& operator[](int c) const { return cases_[static_cast<size_t>(c)]; }

  // Names: street 1..22, station 0..3, company 0..1, tax 0..1; corners and card squares fixed.
  std::string nomCase(int c) const;
  std::string& nomRue(int rue) { return nomsRues_[static_cast<size_t>(rue)]; }
  std::string& nomGare(int g) { return nomsGares_[static_cast<size_t>(g)]; }
  std::string& nomCompagnie(int g) { return nomsCompagnies_[static_cast<size_t>(g)]; }
  std::string& nomTaxe(int g) { return nomsTaxes_[static_cast<size_t>(g)]; }
  const std::string& nomRue(int rue) const { return nomsRues_[static_cast<size_t>(rue)]; }
  const std::string& nomGare(int g) const { return nomsGares_[static_cast<size_t>(g)]; }
  const std::string& nomCompagnie(int g) const { return nomsCompagnies_[static_cast<size_t>(g)]; }
  const std::string& nomTaxe(int g) const { return nomsTaxes_[static_cast<size_t>(g)]; }

  int MaisonsDisponibles() const;
  int HotelsDisponibles() const;
  bool ConstructionPossible(int c, bool constructionsLimitees) const;
  bool GroupeEntier(int c) const;
  int32_t Loyer(int c, int totalDes) const;
  bool Cessible(int c, int joueur) const;
  int CasesManquantes(int c, int joueur) const;
  int32_t PrixMaxGroupe(int c) const;
  void MajArrivees(int c, int ancien, int nouveau);  // owners: 0 bank, else player + 1
  bool ToutVendu() const;

  // The squares of the group of square c (street group, all stations or both companies).
  int casesDuGroupe(int c, std::array<int, 4>& sortie) const;
  int groupeRue(int c) const;  // 1..8 for a street, else 0
  static int emplacementArrivee(int c);
  // The corners, by what a click on them tells: the laps from the start, the prisoner (from the
  // prison and from the square that sends there), the pot.
  enum class Coin { Aucun, Depart, Prison, ParcGratuit };
  static Coin coin(int c) {
    switch (c) {
      case 0:
        return Coin::Depart;
      case 10:
      case 30:
        return Coin::Prison;
      case 20:
        return Coin::ParcGratuit;
      default:
        return Coin::Aucun;
    }
  }
  static int coutConstruction(int c) { return (c / 10 + 1) * 5000; }
  static int valeurVenteConstruction(int c) { return (c / 10 + 1) * 2500; }
  static int caseDeRue(int rue);
  static int premiereRueDuGroupe(int groupe);

  int& arrivee(int emplacement, int joueur) {
    return arrivees_[static_cast<size_t>(emplacement)][static_cast<size_t>(joueur)];
  }
  int arrivee(int emplacement, int joueur) const {
    return arrivees_[static_cast<size_t>(emplacement)][static_cast<size_t>(joueur)];
  }

  int32_t cagnotte = 0;
  int de1 = 0;
  int de2 = 0;

  void AjouteCagnotte(int32_t montant) { cagnotte += montant; }
  // Takes the pot, or no more than `auPlus` of it: the rest waits there.
  int32_t PrendCagnotte(int32_t auPlus) {
    const int32_t c = std::min(cagnotte, auPlus);
    cagnotte -= c;
    return c;
  }

 private:
  std::array<Parcours, NB_CASES> cases_{};
  std::array<std::string, NB_RUES + 1> nomsRues_;
  std::array<std::string, 4> nomsGares_;
  std::array<std::string, 2> nomsCompagnies_;
  std::array<std::string, 2> nomsTaxes_;
  std::array<std::string, 4> nomsCoins_;
  std::array<std::string, 2> nomsPaquets_;
  std::array<std::array<int, NB_JOUEURS_MAX>, NB_GROUPES_ARRIVEE> arrivees_{};
};

}  // namespace htwoc
