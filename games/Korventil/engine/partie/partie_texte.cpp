// TPartie: the one-line text form of a position (board, rack, turn), for tests, benchmarks and reports.
#include <charconv>
#include <vector>

#include "core/texte.h"
#include "engine/partie/partie.h"

namespace korventil {

namespace {

constexpr char SEPARATEUR_LIGNES = '/';
constexpr char JOKER_SANS_LETTRE = '?';
constexpr char CHEVALET_VIDE = '-';

commun::Resultat illisible(const std::string& raison) {
  return commun::Resultat::Echec("Position illisible : " + raison + ".");
}

// A character of the line as a refusal names it. The line may hold any byte and the reason is shown as
// UTF-8: a byte is quoted as it stands only when it is printable ASCII, else by its code (with its cp1252
// character when that one shows).
std::string citer(char caractere) {
  const auto octet = static_cast<unsigned char>(caractere);
  if (octet > 0x20 && octet < 0x7F) return "« " + std::string(1, caractere) + " »";
  constexpr const char* CHIFFRES = "0123456789ABCDEF";
  const std::string code = std::string("l'octet 0x") + CHIFFRES[octet >> 4] + CHIFFRES[octet & 0xF];
  if (octet > 0xA0 && octet != 0xAD)
    return "« " + commun::cp1252VersUtf8(std::string_view(&caractere, 1)) + " » (" + code + ")";
  return code;
}

std::vector<std::string_view> decouper(std::string_view texte, char separateur) {
  std::vector<std::string_view> morceaux;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find(separateur, debut)) != std::string_view::npos; debut = fin + 1)
    morceaux.push_back(texte.substr(debut, fin - debut));
  morceaux.push_back(texte.substr(debut));
  return morceaux;
}

}  // namespace

std::string TPartie::texte() const {
  std::string resultat;
  for (int ligne = 0; ligne < TaillePlateau; ++ligne) {
    if (ligne > 0) resultat += SEPARATEUR_LIGNES;
    int vides = 0;
    for (int colonne = 0; colonne < TaillePlateau; ++colonne) {
      const uint8_t jeton = Plateau[static_cast<size_t>(colonne)][static_cast<size_t>(ligne)];
      if (jeton == CASE_VIDE) {
        ++vides;
        continue;
      }
      if (vides > 0) resultat += std::to_string(vides);
      vides = 0;
      if (!estJoker(jeton))
        resultat += caractereJeton(jeton);
      else if (LettresJokers[jeton] > CODE_JOKER && LettresJokers[jeton] <= edition_->nombreLettres)
        resultat +=
            static_cast<char>(commun::minusculeCp1252(static_cast<unsigned char>(caractereJeton(jeton))));
      else
        resultat += JOKER_SANS_LETTRE;
    }
    if (vides > 0) resultat += std::to_string(vides);
  }
  resultat += ' ';
  const size_t avantChevalet = resultat.size();
  for (int s = 1; s <= TAILLE_CHEVALET; ++s) {
    const uint8_t jeton = Chevalet[static_cast<size_t>(s)];
    if (jeton != CASE_VIDE) resultat += estJoker(jeton) ? JOKER_SANS_LETTRE : caractereJeton(jeton);
  }
  if (resultat.size() == avantChevalet) resultat += CHEVALET_VIDE;
  return resultat + ' ' + std::to_string(Tour);
}

commun::Resultat TPartie::chargerTexte(std::string_view ligne) {
  const std::vector<std::string_view> champs = decouper(ligne, ' ');
  if (champs.size() != 3) return illisible("plateau, chevalet et tour attendus, séparés par une espace");

  // Each tile is the first of its letter (a joker the first joker) on neither the board nor the rack.
  std::array<bool, MAX_JETONS + 1> pris{};
  auto prendre = [&](auto convient) -> uint8_t {
    for (int jeton = 1; jeton <= edition_->nombreJetons; ++jeton)
      if (!pris[static_cast<size_t>(jeton)] && convient(jeton)) {
        pris[static_cast<size_t>(jeton)] = true;
        return static_cast<uint8_t>(jeton);
      }
    return CASE_VIDE;
  };
  auto prendreLettre = [&](char lettre) {
    return prendre(
        [&](int jeton) { return !estJoker(jeton) && edition_->caractere[codeJeton(jeton)] == lettre; });
  };
  auto prendreJoker = [&]() { return prendre([&](int jeton) { return estJoker(jeton); }); };
  // Letter code of a joker written in lower case, 0 for any other character.
  auto codeJoker = [&](char caractere) -> uint8_t {
    for (int code = CODE_JOKER + 1; code <= edition_->nombreLettres; ++code) {
      const char lettre = edition_->caractere[static_cast<size_t>(code)];
      if (lettre != caractere && commun::minusculeCp1252(static_cast<unsigned char>(lettre)) ==
                                     static_cast<unsigned char>(caractere))
        return static_cast<uint8_t>(code);
    }
    return CODE_AUCUN;
  };

  Grille plateau{};
  TableJokers lettresJokers{0, CODE_JOKER, CODE_JOKER};
  const std::vector<std::string_view> lignes = decouper(champs[0], SEPARATEUR_LIGNES);
  if (lignes.size() != TaillePlateau) return illisible("le plateau n'a pas 15 lignes");
  for (int numeroLigne = 0; numeroLigne < TaillePlateau; ++numeroLigne) {
    const std::string_view rangee = lignes[static_cast<size_t>(numeroLigne)];
    const std::string nom = "ligne " + std::string(1, static_cast<char>('A' + numeroLigne));
    int colonne = 0;
    for (size_t i = 0; i < rangee.size();) {
      if (rangee[i] >= '0' && rangee[i] <= '9') {
        int vides = 0;
        const auto [fin, erreur] = std::from_chars(rangee.data() + i, rangee.data() + rangee.size(), vides);
        if (erreur != std::errc() || vides < 1) return illisible(nom + " : nombre de cases vides incorrect");
        // Checked before adding: a huge run must not wrap the column round to a square off the board.
        if (vides > TaillePlateau - colonne) return illisible(nom + " : plus de 15 colonnes");
        colonne += vides;
        i = static_cast<size_t>(fin - rangee.data());
        continue;
      }
      if (colonne >= TaillePlateau) return illisible(nom + " : plus de 15 colonnes");
      const char caractere = rangee[i++];
      uint8_t jeton = CASE_VIDE;
      if (caractere == JOKER_SANS_LETTRE) {
        jeton = prendreJoker();
      } else if (const uint8_t code = codeJoker(caractere); code != CODE_AUCUN) {
        jeton = prendreJoker();
        if (jeton != CASE_VIDE) lettresJokers[jeton] = code;
      } else {
        jeton = prendreLettre(caractere);
      }
      if (jeton == CASE_VIDE) return illisible(nom + " : pas de jeton libre pour " + citer(caractere));
      plateau[static_cast<size_t>(colonne++)][static_cast<size_t>(numeroLigne)] = jeton;
    }
    if (colonne != TaillePlateau) return illisible(nom + " : moins de 15 colonnes");
  }

  TableChevalet chevalet{};
  std::string tirage(TAILLE_CHEVALET, ' ');
  if (champs[1] != std::string_view(&CHEVALET_VIDE, 1)) {
    if (champs[1].empty() || champs[1].size() > TAILLE_CHEVALET)
      return illisible("chevalet de 1 à 7 jetons attendu");
    for (size_t i = 0; i < champs[1].size(); ++i) {
      const char caractere = champs[1][i];
      const bool joker = caractere == JOKER_SANS_LETTRE;
      const uint8_t jeton = joker ? prendreJoker() : prendreLettre(caractere);
      if (jeton == CASE_VIDE) return illisible("chevalet : pas de jeton libre pour " + citer(caractere));
      chevalet[i + 1] = jeton;
      if (!joker) tirage[i] = caractere;
    }
  }

  int tour = 0;
  const std::string_view champTour = champs[2];
  const auto [fin, erreur] = std::from_chars(champTour.data(), champTour.data() + champTour.size(), tour);
  if (erreur != std::errc() || fin != champTour.data() + champTour.size() || tour < 1 ||
      tour > edition_->nombreJetons)
    return illisible("numéro de tour incorrect");

  // Everything the line does not hold is what a new game has, whatever this game went through.
  TPartie neuve(*edition_, *alea_, Dico);
  neuve.conserverSession(*this);
  neuve.Plateau = plateau;
  neuve.Chevalet = chevalet;
  neuve.LettresJokers = lettresJokers;
  neuve.Tour = static_cast<uint8_t>(tour);
  neuve.TexteTirage[neuve.Tour] = tirage;
  // The tiles in play come first in the bag, so that the game can go on drawing from it; then the others
  // in tile order.
  int position = 1;
  for (int jeton = 1; jeton <= edition_->nombreJetons; ++jeton)
    if (pris[static_cast<size_t>(jeton)])
      neuve.Sac[static_cast<size_t>(position++)] = static_cast<uint8_t>(jeton);
  neuve.ProchainJeton = position;
  for (int jeton = 1; jeton <= edition_->nombreJetons; ++jeton)
    if (!pris[static_cast<size_t>(jeton)])
      neuve.Sac[static_cast<size_t>(position++)] = static_cast<uint8_t>(jeton);
  *this = std::move(neuve);
  return {};
}

}  // namespace korventil
