// HTML escaping and addresses: the escaped text holds no markup and unescapes to the input; an encoded
// address holds only safe bytes and decodes to the input; a file address is made for any path.
#include <string>

#include "core/html.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

namespace {

// Scans once from left to right and never rereads its own output, so "&amp;lt;" gives "&lt;" and
// not "<". An ampersand that starts none of the listed entities is copied as it is.
std::string desechapper(std::string_view s) {
  static const std::pair<std::string_view, char> entites[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string r;
  for (size_t i = 0; i < s.size();) {
    bool trouve = false;
    for (const auto& [entite, c] : entites) {
      if (s.substr(i, entite.size()) == entite) {
        r += c;
        i += entite.size();
        trouve = true;
        break;
      }
    }
    if (!trouve) r += s[i++];
  }
  return r;
}

// Lower-case hexadecimal digits give -1, so decoderUrl accepts "%2F" but refuses "%2f".
int chiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool sur(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Decodes what encoderUrl writes; false on anything it would not write.
bool decoderUrl(std::string_view s, std::string_view garder, std::string& r) {
  // `r` is only appended to: the caller passes it empty, and after a refusal it holds the part
  // decoded so far.
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%') {
      // Two digits must follow the percent sign: a final "%4" is refused, while "%41" gives 4 * 16
      // + 1 = 65, 'A'.
      if (i + 2 >= s.size() || chiffre(s[i + 1]) < 0 || chiffre(s[i + 2]) < 0) return false;
      r += static_cast<char>(chiffre(s[i + 1]) * 16 + chiffre(s[i + 2]));
      i += 2;
    } else if (sur(s[i]) || (s[i] != '%' && garder.find(s[i]) != std::string_view::npos)) {
      r += s[i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);

  const std::string html = commun::echapperHtml(texte);
  verifier(html.find_first_of("<>\"'") == std::string::npos, "le texte échappé ne contient aucun balisage");
  verifier(desechapper(html) == texte, "le texte échappé redonne le texte");

  // The third set of kept characters is the input's own first byte, whatever it is. Even when that
  // is '%', decoderUrl reads the sign as an escape, so the encoder still has to encode it.
  const std::string_view garder = texte.substr(0, texte.empty() ? 0 : 1);
  for (std::string_view g : {std::string_view(), std::string_view("/"), garder}) {
    std::string decode;
    const std::string url = commun::encoderUrl(texte, g);
    verifier(decoderUrl(url, g, decode) && decode == texte, "l'adresse encodée redonne le texte");
  }

  const std::string fichier = commun::urlFichier(std::string(texte));
  if (!texte.empty()) {
    verifier(fichier.rfind("file:///", 0) == 0, "une adresse de fichier commence par file:///");
    std::string decode;
    verifier(decoderUrl(fichier.substr(7), "/", decode), "l'adresse de fichier est encodée");
  }
  return 0;
}
