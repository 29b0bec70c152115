// The game parameters as the players choose them: three choices for each, so that a value of these
// types is always one the game accepts and applying it cannot be refused.
#pragma once

#include <cstdint>
#include <optional>

namespace elmir {

// In the order the parameters dialog shows them.
enum class ChoixPions : uint8_t { Cinq, Six, Sept };
enum class ChoixTours : uint8_t { DeuxFoisDix, DeuxFoisVingt, DeuxFoisTrente };
enum class ChoixTemps : uint8_t { TrenteSecondes, UneMinute, UneMinuteTrente };

struct Parametres {
  ChoixPions pions = ChoixPions::Six;
  ChoixTours tours = ChoixTours::DeuxFoisVingt;
  ChoixTemps temps = ChoixTemps::UneMinute;

  int32_t nbPions() const { return 5 + static_cast<int32_t>(pions); }
  // Turns of the whole game, both halves.
  int32_t nbTours() const { return 20 * (1 + static_cast<int32_t>(tours)); }
  int32_t msParTour() const { return 30000 * (1 + static_cast<int32_t>(temps)); }

  // The choices giving these values; none when one of them is not among the choices.
  static std::optional<Parametres> depuis(int32_t nbPions, int32_t nbTours, int32_t msParTour) {
    if (nbPions < 5 || nbPions > 7 || nbTours % 20 != 0 || nbTours < 20 || nbTours > 60 ||
        msParTour % 30000 != 0 || msParTour < 30000 || msParTour > 90000)
      return std::nullopt;
    return Parametres{static_cast<ChoixPions>(nbPions - 5), static_cast<ChoixTours>(nbTours / 20 - 1),
                      static_cast<ChoixTemps>(msParTour / 30000 - 1)};
  }

  bool operator==(const Parametres&) const = default;
};

}  // namespace elmir
