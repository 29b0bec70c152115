// Where the shepherd puzzle keeps its records and saved games in the key store, and the value
// encodings both use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/registre.h"

namespace corvlw {

inline constexpr const char* CLE_PROGRAMME = "Software\\Qrtz\\Le Corvale";
inline constexpr const char* CLE_RECORDS = "Software\\Qrtz\\Le Corvale\\Records";
inline constexpr const char* CLE_PARTIES = "Software\\Qrtz\\Le Corvale\\Parties";

// Key path joined with "\"; `segment` is escaped so a name can never reach another key.
std::string sousCle(std::string_view parent, std::string_view segment);

// The name a child of `parent`, listed by the store as `stocke`, stands for, when that name leads
// back to an existing key: a section written by hand can list a segment no name reaches (an empty
// or blank last segment, a raw "%"), which could be shown but neither read nor deleted.
std::optional<std::string> nomAtteignable(const commun::Registre& registre, std::string_view parent,
                                          std::string_view stocke);

// 8-byte IEEE date and 4-byte integer values, little-endian; a value of another size reads as none.
std::string octetsDate(double date);
std::optional<double> dateDesOctets(const std::optional<std::string>& octets);
std::string octetsEntier(int32_t v);
std::optional<int32_t> entierDesOctets(const std::optional<std::string>& octets);
// A stored date as the records and saved-games windows show it, "dd/mm/yyyy hh:nn"; empty for 0.
std::string texteDate(double date);
// A decimal text such as "000450"; none when it is not a number.
std::optional<int32_t> entierDuTexte(const std::optional<std::string>& texte);

}  // namespace corvlw
