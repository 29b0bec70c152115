// The four best-of-a-turn records (longest word, turn score, points and letters taken), kept per
// user in the program's key store.
#pragma once

#include <array>
#include <string>

#include "core/registre.h"
#include "core/resultat.h"

namespace ulvan {

enum RecordBattu { RECORD_MOT = 1, RECORD_SCORE = 2, RECORD_POINTS_PRIS = 4, RECORD_LETTRES_PRISES = 8 };

struct Record {
  std::string valeur;  // the word, or the number in decimal
  std::string nom;
  std::string date;
};

// In the order "Mot", "Score", "PointsPris", "LettresPrises".
using TableRecords = std::array<Record, 4>;

class Records {
 public:
  explicit Records(commun::Registre& registre) : registre_(registre) {}

  // Reads the four records, giving a missing one its defaults in the store.
  commun::ResultatDe<TableRecords> lire();
  // Compares a turn with the records; a strictly greater value (a longer word) beats one, which is
  // then written with `nom` and `date` ("dd/mm/yyyy hh:nn"). Answers the bits of the beaten records.
  commun::ResultatDe<int> verifier(const std::string& nom, const std::string& mot, int score, int points_pris,
                                   int lettres_prises, const std::string& date);

  // Writes the records of `table` whose bit is set in `nouveaux`, in the table's order; the first
  // failure stops the writing.
  commun::Resultat ecrire_records(const TableRecords& table, int nouveaux);

  static std::string cle(int indice);

 private:
  commun::Registre& registre_;
};

}  // namespace ulvan
