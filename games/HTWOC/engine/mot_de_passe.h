// A player's password as it sits in the 17-byte field of the player record: empty, an old plain
// text (read, checked, then replaced by its hash on the next save), or a salted slow hash.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace htwoc {

// Where salts come from. Kept apart from the game's generator: a salt drawn from it would shift
// every later dice throw, and it needs no seeding to be unpredictable.
class SourceSel {
 public:
  virtual ~SourceSel() = default;
  virtual void remplir(std::span<uint8_t> sortie) = 0;
};

// The system's cryptographic generator (OpenSSL).
class SelSysteme : public SourceSel {
 public:
  void remplir(std::span<uint8_t> sortie) override;
};

class MotDePasse {
 public:
  static constexpr size_t TAILLE = 17;
  static constexpr uint8_t MARQUE_HACHE = 0x01;  // never a typed character
  static constexpr size_t TAILLE_SEL = 8;
  static constexpr size_t TAILLE_EMPREINTE = 8;
  static constexpr int ITERATIONS = 600000;
  static constexpr size_t LONGUEUR_MAX = 15;  // characters the entry dialog accepts

  using Champ = std::array<uint8_t, TAILLE>;

  bool vide() const { return champ_[0] == 0; }
  bool ancienFormat() const { return !vide() && champ_[0] != MARQUE_HACHE; }
  void effacer() { champ_.fill(0); }

  // `saisie` in UTF-8; empty clears the password.
  void definir(std::string_view saisie, SourceSel& sel);
  // Constant-time comparison of the hash (or of the old plain text).
  bool verifier(std::string_view saisie) const;
  // Replaces an old plain text by its hash (nothing for the other forms).
  void mettreAJour(SourceSel& sel);

  const Champ& champ() const { return champ_; }
  // False when the field is neither empty, hashed nor a terminated text of at most 16 bytes.
  bool lireChamp(const Champ& champ);

  bool operator==(const MotDePasse&) const = default;

 private:
  Champ champ_{};
};

}  // namespace htwoc
