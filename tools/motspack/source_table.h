// The letters-per-length table written as C++ source, to be compiled into the program that ships the list.
#pragma once

#include <string>
#include <string_view>

#include "liste_mots.h"

namespace motspack {

// A C++ identifier, or several joined by "::" when `qualifie` (a namespace).
bool identifiantValide(std::string_view nom, bool qualifie);

// Header declaring `extern const std::array<std::int32_t, 16> <nom>;` inside namespace `espace`.
std::string entete(std::string_view espace, std::string_view nom, std::string_view origine);
// Source defining it from the list, with the word count of each length; it includes `nomEntete`.
std::string source(const ListeMots& liste, std::string_view espace, std::string_view nom,
                   std::string_view nomEntete, std::string_view origine);

}  // namespace motspack
