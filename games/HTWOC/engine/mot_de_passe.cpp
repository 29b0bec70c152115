// Password hashing with PBKDF2-HMAC-SHA256 from OpenSSL.
#include "engine/mot_de_passe.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <string>

#include "core/texte.h"

namespace htwoc {

namespace {

// definir and verifier both pass the entry through here, so the same conversion and the same cut
// at 15 bytes apply when a password is set and when it is checked.
std::string enOctets(std::string_view saisie) {
  std::string octets = commun::utf8VersCp1252(saisie);
  if (octets.size() > MotDePasse::LONGUEUR_MAX) octets.resize(MotDePasse::LONGUEUR_MAX);
  return octets;
}

void empreinte(std::string_view octets, const uint8_t* sel, uint8_t* sortie) {
  if (PKCS5_PBKDF2_HMAC(octets.data(), static_cast<int>(octets.size()), sel,
                        static_cast<int>(MotDePasse::TAILLE_SEL), MotDePasse::ITERATIONS, EVP_sha256(),
                        static_cast<int>(MotDePasse::TAILLE_EMPREINTE), sortie) != 1)
    std::abort();  // only on memory exhaustion inside OpenSSL
}

}  // namespace

void SelSysteme::remplir(std::span<uint8_t> sortie) {
  if (RAND_bytes(sortie.data(), static_cast<int>(sortie.size())) != 1) std::abort();
}

void MotDePasse::definir(std::string_view saisie, SourceSel& sel) {
  const std::string octets = enOctets(saisie);
  // Cleared first, so an empty entry leaves the field in its empty form, with no mark, salt or
  // hash.
  champ_.fill(0);
  if (octets.empty()) return;
  // Layout of the 17 bytes: mark at 0, salt at 1 to 8, hash at 9 to 16. The salt must be filled
  // before empreinte reads it.
  champ_[0] = MARQUE_HACHE;
  sel.remplir(std::span<uint8_t>(champ_.data() + 1, TAILLE_SEL));
  empreinte(octets, champ_.data() + 1, champ_.data() + 1 + TAILLE_SEL);
}

bool MotDePasse::verifier(std::string_view saisie) const {
  const std::string octets = enOctets(saisie);
  if (vide()) return octets.empty();
  if (champ_[0] == MARQUE_HACHE) {
    std::array<uint8_t, TAILLE_EMPREINTE> calcul{};
    empreinte(octets, champ_.data() + 1, calcul.data());
    return CRYPTO_memcmp(calcul.data(), champ_.data() + 1 + TAILLE_SEL, TAILLE_EMPREINTE) == 0;
  }
  std::array<uint8_t, TAILLE> essai{};
  // Both sides are padded with zeros to the full field, so a mere prefix of the stored text does
  // not match.
  for (size_t i = 0; i < octets.size() && i < TAILLE - 1; ++i) essai[i] = static_cast<uint8_t>(octets[i]);
  // Old files stored the text padded with whatever followed the terminator: compare up to it.
  std::array<uint8_t, TAILLE> stocke{};
  for (size_t i = 0; i < TAILLE && champ_[i] != 0; ++i) stocke[i] = champ_[i];
  return CRYPTO_memcmp(essai.data(), stocke.data(), TAILLE) == 0;
}

void MotDePasse::mettreAJour(SourceSel& sel) {
  if (!ancienFormat()) return;
  std::string texte;
  // The text is copied out before the mark and the salt overwrite it. Its bytes are already in
  // cp1252, so they are hashed without conversion.
  for (size_t i = 0; i < TAILLE && champ_[i] != 0; ++i) texte += static_cast<char>(champ_[i]);
  champ_[0] = MARQUE_HACHE;
  sel.remplir(std::span<uint8_t>(champ_.data() + 1, TAILLE_SEL));
  empreinte(texte, champ_.data() + 1, champ_.data() + 1 + TAILLE_SEL);
  OPENSSL_cleanse(texte.data(), texte.size());
}

bool MotDePasse::lireChamp(const Champ& champ) {
  if (champ[0] == MARQUE_HACHE) {
    champ_ = champ;
    return true;
  }
  size_t n = 0;
  while (n < TAILLE && champ[n] != 0) ++n;
  if (n >= TAILLE) return false;
  // What follows the terminator is dropped, so two fields holding the same text compare equal. A
  // field without a terminator has been refused with champ_ unchanged.
  champ_.fill(0);
  for (size_t i = 0; i < n; ++i) champ_[i] = champ[i];
  return true;
}

}  // namespace htwoc
