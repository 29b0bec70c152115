// Top-10 tables in the key store: one per level of a series (ties to the lower turn period) and one
// per series for whole games (ties to the lower level reached).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/registre.h"
#include "core/resultat.h"

namespace corvlw {

inline constexpr const char* CLE_PARTIE = "Partie";
inline constexpr int NB_PLACES = 10;
inline constexpr const char* ERREUR_RECORDS = "Une erreur s'est produite lors de l'accès aux records.";
inline constexpr const char* ERREUR_RECORDS_NIVEAU =
    "Une erreur s'est produite lors de l'accès aux records du niveau.";

struct PlaceRecord {
  std::string nom;
  int32_t score = 0;
  int32_t departage = 0;  // turn period (level tables) or level reached (game tables)
  double date = 0;        // days from 1899-12-30; 0 for none
  bool operator==(const PlaceRecord&) const = default;
};
using TableRecords = std::array<PlaceRecord, NB_PLACES>;

// The deletions the records window offers.
enum class Reinitialisation { Non = 0, Niveau = 1, Serie = 2, Tout = 3 };

// "%03d" of a level number: the key of its table.
std::string cleNiveau(int numero);
bool estTablePartie(const std::string& cle);
// The values an empty place shows.
PlaceRecord placeVide(const std::string& cle);

class Records {
 public:
  explicit Records(commun::Registre& registre) : registre_(registre) {}

  TableRecords lire(const std::string& serie, const std::string& cle) const;
  // The table as the records window shows it: its ten place keys are created when missing, so a
  // series and level once shown stay listed. Failing to create them only leaves them missing.
  TableRecords afficher(const std::string& serie, const std::string& cle);
  commun::Resultat ecrire(const std::string& serie, const std::string& cle, const TableRecords& table);

  // Where a candidate enters: before a lower score, or an equal score with a larger tie-break; a
  // full tie goes after. -1 when it does not enter.
  static int position(const TableRecords& table, int32_t score, int32_t departage);
  // Inserts at `place`; the later places move down and the tenth falls out.
  static void inserer(TableRecords& table, int place, const PlaceRecord& candidat);

  // Record entry as the end of a level offers it: the chosen deletion runs first, then the candidate
  // is placed in the table as it then stands, so a deletion never loses the new record. The place
  // taken, or -1.
  commun::ResultatDe<int> enregistrer(const std::string& serie, const std::string& cle,
                                      const PlaceRecord& candidat,
                                      Reinitialisation suppression = Reinitialisation::Non);

  commun::Resultat effacerNiveau(const std::string& serie, const std::string& cle);
  commun::Resultat effacerSerie(const std::string& serie);
  commun::Resultat effacerTous();

  // Names as the window lists them, sorted; the level keys without "Partie".
  std::vector<std::string> series() const;
  std::vector<std::string> niveaux(const std::string& serie) const;

 private:
  commun::Registre& registre_;
};

}  // namespace corvlw
