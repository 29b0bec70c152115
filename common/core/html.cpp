/*
 * Makes text fit for HTML or for an address by replacing, byte by byte, what has a meaning there.
 * File addresses are built on the URL encoder, which is told to leave the slashes.
 */
#include "html.h"

#include <cstdio>
#include <system_error>

namespace commun {

std::string echapperHtml(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  // One pass over the source: the "&" of an entity just added is not escaped again.
  for (char c : texte) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\'':
        r += "&#39;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

std::string encoderUrl(std::string_view texte, std::string_view garder) {
  std::string r;
  // Unsigned, so that a byte from 0x80 up prints as two digits: "é" in UTF-8 gives "%C3%A9".
  for (unsigned char c : texte) {
    const bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' ||
                       (c != '%' && garder.find(static_cast<char>(c)) != std::string_view::npos);
    if (libre) {
      r += static_cast<char>(c);
    } else {
      char t[4];
      std::snprintf(t, sizeof t, "%%%02X", c);
      r += t;
    }
  }
  return r;
}

std::string urlFichier(const std::filesystem::path& chemin) {
  // An empty path has no address; nor has any when the current folder cannot be known.
  if (chemin.empty()) return {};
  std::error_code ec;
  const std::filesystem::path absolu = std::filesystem::absolute(chemin, ec);
  if (ec) return {};
  return "file://" + encoderUrl(absolu.lexically_normal().string(), "/");
}

}  // namespace commun
