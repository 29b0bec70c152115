// The costly-letter word lists.
#include "engine/outils/lettres_cheres.h"

#include <algorithm>

#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "engine/dico/dico.h"
#include "engine/outils/recherche_mots.h"

namespace korventil {

namespace {

// Index 1..7 of a costly letter in LETTRES_CHERES, 0 for any other.
constexpr std::array<uint8_t, 26> indexLettres() {
  std::array<uint8_t, 26> t{};
  for (int k = 0; k < NB_LETTRES_CHERES; ++k)
    t[static_cast<size_t>(LETTRES_CHERES[k] - 'A')] = static_cast<uint8_t>(k + 1);
  return t;
}
constexpr std::array<uint8_t, 26> INDEX_LETTRE = indexLettres();
// Class of a costly letter: 1 for 8 points (J, Q), 2 for 10 points; 0 for any other.
constexpr std::array<uint8_t, 26> classesLettres() {
  std::array<uint8_t, 26> t{};
  for (char c : {'J', 'Q'}) t[static_cast<size_t>(c - 'A')] = 1;
  for (char c : {'K', 'W', 'X', 'Y', 'Z'}) t[static_cast<size_t>(c - 'A')] = 2;
  return t;
}
constexpr std::array<uint8_t, 26> CLASSE_LETTRE = classesLettres();

int borne(int longueur) { return std::clamp(longueur, LONGUEUR_MINIMALE, LONGUEUR_MAXIMALE); }

// The word holds exactly the counts asked; the scan stops at the first letter in excess.
bool convient(std::string_view mot, const CritereLettresCheres& critere) {
  if (critere.mode == ModeLettresCheres::Lettres) {
    std::array<int, NB_LETTRES_CHERES + 1> comptes{};
    for (char c : mot) {
      if (c < 'A' || c > 'Z') continue;
      const int i = INDEX_LETTRE[static_cast<size_t>(c - 'A')];
      if (i != 0 && ++comptes[static_cast<size_t>(i)] > critere.lettres[static_cast<size_t>(i - 1)])
        return false;
    }
    for (int i = 1; i <= NB_LETTRES_CHERES; ++i)
      if (comptes[static_cast<size_t>(i)] != critere.lettres[static_cast<size_t>(i - 1)]) return false;
    return true;
  }
  if (critere.mode == ModeLettresCheres::Valeurs) {
    const int cibles[3] = {0, critere.huitPoints, critere.dixPoints};
    int comptes[3] = {0, 0, 0};
    for (char c : mot) {
      if (c < 'A' || c > 'Z') continue;
      const int classe = CLASSE_LETTRE[static_cast<size_t>(c - 'A')];
      if (classe != 0 && ++comptes[classe] > cibles[classe]) return false;
    }
    return comptes[1] == cibles[1] && comptes[2] == cibles[2];
  }
  return false;
}

}  // namespace

bool CritereLettresCheres::generable() const {
  int somme = huitPoints + dixPoints;
  for (int n : lettres) somme += n;
  return somme > 0;
}

std::string resumeLettresCheres(const CritereLettresCheres& critere) {
  std::string r;
  for (int k = 0; k < NB_LETTRES_CHERES; ++k) {
    const int n = critere.lettres[static_cast<size_t>(k)];
    if (n <= 0) continue;
    if (!r.empty()) r += " + ";
    r += std::to_string(n) + " " + LETTRES_CHERES[k];
  }
  if (critere.huitPoints > 0)
    r = std::to_string(critere.huitPoints) +
        (critere.huitPoints > 1 ? " lettres à 8 pts" : " lettre à 8 pts");
  if (critere.dixPoints > 0) {
    if (!r.empty()) r += " et ";
    r += std::to_string(critere.dixPoints) +
         (critere.dixPoints > 1 ? " lettres à 10 pts" : " lettre à 10 pts");
  }
  if (!r.empty()) r += ".";
  return r;
}

std::string listeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                            commun::Progression* progression) {
  commun::FinDeProgression fin(progression);
  const int minimum = borne(critere.minimum);
  const int maximum = std::max(minimum, borne(critere.maximum));
  int64_t aParcourir = 0;
  for (int n = minimum; n <= maximum; ++n) aParcourir += dico.table()[static_cast<size_t>(n)];
  if (progression) progression->etape(TEXTE_RECHERCHE_MOTS, 0, 100);

  const std::string resume = resumeLettresCheres(critere);
  std::string r = "Liste de mots de " + std::to_string(minimum);
  if (maximum != minimum) r += " à " + std::to_string(maximum);
  r += " lettres comportant " + resume + "\r\n";

  int64_t parcourues = 0;
  int pourcentage = 0;
  int total = 0;
  for (int n = minimum; n <= maximum; ++n) {
    const int nombre = dico.NombreMots(n);
    int trouves = 0;
    for (int i = 0; i < nombre; ++i) {
      const std::string_view mot = dico.motVue(n, i);
      parcourues += n;
      if (convient(mot, critere)) {
        if (trouves == 0) r += "\r\nMots de " + std::to_string(n) + " lettres\r\n";
        ++trouves;
        r.append(mot);
        r += ' ';
      }
      if (progression && aParcourir > 0) {
        const int p = static_cast<int>(std::min<int64_t>(parcourues * 100 / aParcourir, 100));
        if (p != pourcentage) {
          pourcentage = p;
          progression->avancer(p);
        }
      }
    }
    if (trouves > 0) {
      const bool pluriel = trouves > 1;
      r += "\r\n" + std::to_string(trouves) + (pluriel ? " mots de " : " mot de ") + std::to_string(n) +
           (pluriel ? " lettres trouvés.\r\n" : " lettres trouvé.\r\n");
    }
    total += trouves;
  }
  r += "\r\nNombre total de mots trouvés : " + std::to_string(total) + "\r\n";
  return r;
}

commun::Resultat genererListeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                                        const std::filesystem::path& fichier,
                                        commun::Progression* progression) {
  return commun::ecrireFichierAtomique(fichier,
                                       commun::utf8VersCp1252(listeMotsCheres(dico, critere, progression)));
}

}  // namespace korventil
