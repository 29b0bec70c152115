// Folding of a dictionary entry to the games' alphabet: capitals A..Z, accents dropped, ligatures spelt out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace motspack {

// The entry (UTF-8) in capitals A..Z: accented Latin letters lose their accent, Œ gives OE and Æ gives
// AE. Nothing when the entry holds anything else (hyphen, apostrophe, dot, space, digit, other letter)
// or is not valid UTF-8.
std::optional<std::string> plierMot(std::string_view utf8);

}  // namespace motspack
