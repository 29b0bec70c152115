// Escaping of text put into HTML reports, and web/file addresses.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace commun {

// & < > " ' become entities; everything else is copied.
std::string echapperHtml(std::string_view texte);

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - _ . ~) and those in `garder`;
// "%" itself always, so that the result decodes to the text.
std::string encoderUrl(std::string_view texte, std::string_view garder = {});

// "file:///dossier/fichier%20avec%20espaces.html" for an absolute path (a relative one is taken from the
// current folder); an empty text for an empty path.
std::string urlFichier(const std::filesystem::path& chemin);

}  // namespace commun
