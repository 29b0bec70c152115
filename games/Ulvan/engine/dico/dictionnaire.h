// The word list: the packed file "L23456789ABCDEF" unpacked into one letter stream, answering
// whether a word of 2 to 15 letters is listed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/progression.h"
#include "core/resultat.h"

namespace ulvan {

inline constexpr char NOM_FICHIER_DICO[] = "L23456789ABCDEF";

// Letters of all the words of each length, indexed by the length (entries 0, 1 unused): the table of
// the file shipped with the program, generated with it.
using TableLongueurs = std::array<std::int32_t, 16>;

class Dictionnaire {
 public:
  // An empty list: every lookup fails.
  Dictionnaire() = default;

  // Reads "L23456789ABCDEF" in `dossier`, whose letters per length are `nb_lettres`; on failure the
  // list is left as it was and the reason says whether the file is missing, short or damaged.
  commun::Resultat charger_dictionnaire(const std::filesystem::path& dossier,
                                        const TableLongueurs& nb_lettres,
                                        commun::Progression* progression = nullptr);
  // The same from the file's bytes (the name only serves the messages).
  commun::Resultat chargerOctets(std::string_view octets, const TableLongueurs& table,
                                 commun::Progression* progression = nullptr);

  // Bytes of the file a list in this format is stored as (the reverse of the reading).
  std::string octetsPaquet() const;

  bool mot_existe(const char* mot, int n) const;
  bool mot_existe(std::string_view mot) const { return mot_existe(mot.data(), static_cast<int>(mot.size())); }
  bool charge() const { return !lettres_.empty(); }
  int nombreMots(int longueur) const;

  // Groups of three bytes a file holds for a table (one more is also accepted when the list's letters
  // leave one over: that last letter is then not the 'E' the reader restores).
  static int64_t groupesAttendus(const TableLongueurs& table);

 private:
  TableLongueurs nb_lettres_{};
  std::array<int64_t, 16> origine_{};
  std::string lettres_;  // every letter of the packed groups, padding included
};

}  // namespace ulvan
