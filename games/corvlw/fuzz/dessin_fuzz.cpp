// Fuzz target of the level drawing reader: never crashes; a refused drawing leaves the level as it
// was; an accepted one draws back as it was read (line ends aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/niveau.h"

using namespace corvlw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  niveau n;
  n.numero = 5;
  const std::string avant = dessin(n);
  if (!lireDessin(n, texte)) {
    if (dessin(n) != avant || n.numero != 5) std::abort();
    return 0;
  }
  std::string attendu;
  for (char c : texte)
    if (c != '\r') attendu += c;
  if (!attendu.empty() && attendu.back() != '\n') attendu += '\n';
  if (dessin(n) != attendu) std::abort();
  return 0;
}
