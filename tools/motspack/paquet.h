// The two binary files of a word list: the packed list "L23456789ABCDEF" and the anagram index
// "R23456789ABCDEF".
#pragma once

#include <string>
#include <string_view>

#include "liste_mots.h"

namespace motspack {

// Packs letters A..Z five to three bytes: the group's value is the sum of (letter - 'A') * 26^k over its
// letters k = 0..4, written as 24 bits little-endian. When the stream's last letter is an 'E' that would
// open a group of its own, it is left out, as the readers restore it; otherwise the last group is padded
// with 'A'.
std::string emballerLettres(std::string_view lettres);

// The index: for each length 2..15, an int32 count of classes, then per class (keys in ascending byte
// order) its sorted letters, a byte word count and the 16-bit numbers of its words in the list. False,
// with the reason in `erreur`, when the list does not fit the layout (more than 65,536 words of one
// length, more than 65,535 classes, or more than 255 words in one class).
bool construireIndex(const ListeMots& liste, std::string& index, std::string& erreur);

}  // namespace motspack
