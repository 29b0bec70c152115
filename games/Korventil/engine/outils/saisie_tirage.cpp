// The draw entry's operations on the bag and the rack.
#include "engine/outils/saisie_tirage.h"

#include <utility>

#include "engine/partie/partie.h"

namespace korventil {

TSaisieTirage::TSaisieTirage(TPartie& partie) : partie_(partie) {
  const int premier = partie_.PremierNouveau;
  // No new tile at all (the bag was empty when the turn drew): every tile on the rack is kept, and the
  // entry may take none of them back.
  if (premier < 1 || premier > TAILLE_CHEVALET) {
    for (int k = 1; k <= TAILLE_CHEVALET && partie_.Chevalet[static_cast<size_t>(k)] != 0; ++k) ++gardes_;
    return;
  }
  gardes_ = premier - 1;
  for (int k = premier; k <= TAILLE_CHEVALET && partie_.Chevalet[static_cast<size_t>(k)] != 0; ++k)
    ++nouveaux_;
  // This draw's tiles are the last ones drawn; a game whose bag says otherwise lends none to the entry.
  if (partie_.ProchainJeton - nouveaux_ < 1) nouveaux_ = 0;
}

int TSaisieTirage::slotNouveau(int i) const { return gardes_ + i; }

std::string TSaisieTirage::texteSlot(int k) const {
  const uint8_t jeton = partie_.Chevalet[static_cast<size_t>(k)];
  if (jeton == 0) return {};
  const char c = partie_.caractereJeton(jeton);
  return std::string(1, c == ' ' ? '?' : c);
}

std::string TSaisieTirage::reliquat() const {
  std::string r;
  for (int k = 1; k <= gardes_; ++k) r += texteSlot(k);
  return r;
}

std::string TSaisieTirage::nouveauTirage() const {
  std::string r;
  for (int i = 1; i <= nouveaux_; ++i) r += texteSlot(slotNouveau(i));
  return r;
}

bool TSaisieTirage::complet() const { return gardes_ + nouveaux_ >= TAILLE_CHEVALET || partie_.sacVide(); }

bool TSaisieTirage::disponible(uint8_t code) const {
  if (complet()) return false;
  for (int pos = std::max(partie_.ProchainJeton, 1); pos <= partie_.edition().nombreJetons; ++pos)
    if (partie_.codeJeton(partie_.Sac[static_cast<size_t>(pos)]) == code) return true;
  return false;
}

bool TSaisieTirage::choisir(uint8_t code) {
  modifie_ = true;
  if (complet() || partie_.ProchainJeton < 1) return false;
  const int n = partie_.edition().nombreJetons;
  const int suivant = partie_.ProchainJeton;
  int trouve = 0;
  for (int pos = suivant; pos <= n && trouve == 0; ++pos)
    if (partie_.codeJeton(partie_.Sac[static_cast<size_t>(pos)]) == code) trouve = pos;
  if (trouve == 0) return false;
  std::swap(partie_.Sac[static_cast<size_t>(suivant)], partie_.Sac[static_cast<size_t>(trouve)]);
  ++nouveaux_;
  partie_.Chevalet[static_cast<size_t>(slotNouveau(nouveaux_))] = partie_.Sac[static_cast<size_t>(suivant)];
  ++partie_.ProchainJeton;
  return true;
}

bool TSaisieTirage::effacer() {
  if (nouveaux_ == 0 || partie_.ProchainJeton <= 1) return false;
  // The slot keeps its tile number until a letter fills it again: the draw is incomplete until then.
  --nouveaux_;
  --partie_.ProchainJeton;
  return true;
}

bool TSaisieTirage::valider() {
  if (!complet()) return false;
  // Slots past this draw's tiles can only hold numbers taken back: they are empty now.
  for (int k = gardes_ + nouveaux_ + 1; k <= TAILLE_CHEVALET; ++k)
    partie_.Chevalet[static_cast<size_t>(k)] = 0;
  if (!partie_.tourValide()) return true;
  const int t = partie_.Tour;
  partie_.TexteTirage[t] = std::string(TAILLE_CHEVALET, ' ');
  if (modifie_) partie_.TirageSaisi[t] = 1;
  if (partie_.TypeTirage == 2) partie_.ForcerJoker();
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) {
    const uint8_t jeton = partie_.Chevalet[static_cast<size_t>(k)];
    if (jeton != 0 && partie_.codeJeton(jeton) != CODE_AUCUN)
      partie_.TexteTirage[t][static_cast<size_t>(k - 1)] = partie_.caractereJeton(jeton);
  }
  return true;
}

}  // namespace korventil
