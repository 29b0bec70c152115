// The four best-of-a-turn records.
#include "engine/records/records.h"

#include <charconv>

#include "core/texte.h"

namespace ulvan {

namespace {
// The position in this list is also the index in TableRecords and the bit number in RecordBattu:
// "PointsPris" at 2 goes with 1 << 2 = 4.
constexpr std::array<const char*, 4> SOUS_CLES = {"Mot", "Score", "PointsPris", "LettresPrises"};

// Number of characters of a UTF-8 text.
size_t longueurTexte(const std::string& texte) { return commun::decoderUtf8(texte).size(); }
}  // namespace

std::string Records::cle(int indice) {
  // The four keys are built once, on the first call. The index is not checked, so callers must
  // stay within 0..3.
  static const std::array<std::string, 4> CLES = [] {
    std::array<std::string, 4> cles;
    for (size_t i = 0; i < cles.size(); ++i) {
      cles[i] = "Software\\Qrtz\\Ulvan²\\Records\\";
      cles[i].append(SOUS_CLES[i]);
    }
    return cles;
  }();
  return CLES[static_cast<size_t>(indice)];
}

commun::ResultatDe<TableRecords> Records::lire() {
  TableRecords table;
  for (int i = 0; i < 4; ++i) {
    const auto cleRecord = cle(i);
    auto& record = table[static_cast<size_t>(i)];
    // Only "Record" decides whether a record is missing. The word is stored as a string and the
    // three others as integers, matching the typed reads below.
    if (!registre_.valeurExiste(cleRecord, "Record")) {
      commun::Resultat ecrit = i == 0 ? registre_.ecrireChaine(cleRecord, "Record", "")
                                      : registre_.ecrireEntier(cleRecord, "Record", 0);
      if (ecrit) ecrit = registre_.ecrireChaine(cleRecord, "Nom", "");
      if (ecrit) ecrit = registre_.ecrireChaine(cleRecord, "Date", "");
      if (!ecrit) return ecrit;
      // The numeric default is "0" rather than empty because verifier passes it to std::stoll,
      // which throws on an empty string.
      record.valeur = i == 0 ? "" : "0";
      continue;
    }
    if (i == 0) {
      auto mot = registre_.lireChaine(cleRecord, "Record");
      if (!mot)
        return commun::Resultat::Echec("La valeur « Record » du mot le plus long n'est pas un texte.");
      record.valeur = *mot;
    } else {
      auto nombre = registre_.lireEntier(cleRecord, "Record");
      if (!nombre) return commun::Resultat::Echec("La valeur « Record » d'un record n'est pas un entier.");
      record.valeur = std::to_string(*nombre);
    }
    // Unlike "Record", a name or date that cannot be read does not fail the call; it becomes
    // empty.
    record.nom = registre_.lireChaine(cleRecord, "Nom").value_or("");
    record.date = registre_.lireChaine(cleRecord, "Date").value_or("");
  }
  return table;
}

commun::ResultatDe<int> Records::verifier(const std::string& nom, const std::string& mot, int score,
                                          int points_pris, int lettres_prises, const std::string& date) {
  auto lus = lire();
  if (!lus) return lus.resultat();
  auto table = *lus;
  int nouveaux = 0;
  // Lengths are compared in characters, since accented letters take several bytes in UTF-8: "ÉTÉ"
  // counts 3, not 5. A word of equal length leaves the old record in place.
  if (longueurTexte(table[0].valeur) < longueurTexte(mot)) {
    nouveaux |= RECORD_MOT;
    table[0] = {mot, nom, date};
  }
  const std::array<int, 3> valeurs = {score, points_pris, lettres_prises};
  for (size_t i = 0; i < 3; ++i) {
    if (std::stoll(table[i + 1].valeur) < valeurs[i]) {
      // The shift starts from 2 because bit 1 belongs to the word: i = 0 gives 2 for the score, i
      // = 2 gives 8 for the letters taken.
      nouveaux |= 2 << i;
      table[i + 1] = {std::to_string(valeurs[i]), nom, date};
    }
  }
  // With no record beaten the mask is 0, so this call writes nothing and succeeds.
  if (auto ecrit = ecrire_records(table, nouveaux); !ecrit) return ecrit;
  return nouveaux;
}

commun::Resultat Records::ecrire_records(const TableRecords& table, int nouveaux) {
  for (int i = 0; i < 4; ++i) {
    // A mask of 5, for instance, writes entries 0 and 2 and skips the others.
    if (!(nouveaux & (1 << i))) continue;
    const auto cleRecord = cle(i);
    const auto& record = table[static_cast<size_t>(i)];
    commun::Resultat ecrit;
    if (i == 0) {
      ecrit = registre_.ecrireChaine(cleRecord, "Record", record.valeur);
    } else {
      int valeur = 0;
      const auto* fin = record.valeur.data() + record.valeur.size();
      // Checking p against fin refuses text with a numeric start, such as "12x", which from_chars
      // alone would accept as 12. Empty text and numbers too large for int give an error code. The
      // refusal comes before anything of this record is written, though earlier records in the
      // table stay written.
      if (auto [p, e] = std::from_chars(record.valeur.data(), fin, valeur); e != std::errc{} || p != fin)
        return commun::Resultat::Echec("Valeur de record invalide : « " + record.valeur + " ».");
      ecrit = registre_.ecrireEntier(cleRecord, "Record", valeur);
    }
    if (ecrit) ecrit = registre_.ecrireChaine(cleRecord, "Nom", record.nom);
    if (ecrit) ecrit = registre_.ecrireChaine(cleRecord, "Date", record.date);
    if (!ecrit) return ecrit;
  }
  return {};
}

}  // namespace ulvan
