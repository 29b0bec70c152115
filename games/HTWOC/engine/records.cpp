// Records: file order, check order, insertion.
#include "engine/records.h"

#include <cstdio>
#include <system_error>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "core/texte.h"

namespace htwoc {

// Ranks finished players' results, keeps them in a fixed-size binary file and prints them.
// VerifRecords asks RangDe for a place and hands it to Insere, which relies on the entries being
// in descending order; a rank of 10 means no place. With 500, 300, 300 at the top, a new 300 gets
// index 3. Memory follows the name table, while the file and the printed text follow RANG_FICHIER.
// ChargeRecords goes through lireOctets, or through ecrire when the file doesn't exist.
int Classement::RangDe(int32_t valeur) const {
  int n = 0;
  for (const Position& p : positions)
    if (p.valeur >= valeur) ++n;
  return n;
}

// Shifts from the bottom up so that no entry is overwritten before it is copied; the tenth drops
// out. A place outside 0..9 changes nothing.
void Classement::Insere(int place, const std::string& nom, int32_t valeur) {
  if (place < 0 || place >= 10) return;
  for (int i = 9; i > place; --i) positions[static_cast<size_t>(i)] = positions[static_cast<size_t>(i - 1)];
  positions[static_cast<size_t>(place)] = {nom, valeur};
}

std::string Records::octets() const {
  std::array<const Classement*, NB_CATEGORIES> ordre{};
  // Inverts RANG_FICHIER: category 1 lands in slot 3. The table must stay a permutation, or a slot
  // would keep a null pointer that the loop below follows.
  for (int c = 0; c < NB_CATEGORIES; ++c)
    ordre[static_cast<size_t>(RANG_FICHIER[static_cast<size_t>(c)])] = &classements_[static_cast<size_t>(c)];
  commun::EcrivainBinaire w;
  for (const Classement* cl : ordre)
    for (const Position& p : cl->positions) {
      // 17 bytes of name and 4 of value make the 21 in TAILLE_FICHIER.
      w.chaineFixe(commun::utf8VersCp1252(p.nom), 17);
      w.i32(p.valeur);
    }
  return w.prendre();
}

commun::Resultat Records::lireOctets(std::string_view donnees, const Edition& edition) {
  const Textes& t = edition.textes;
  if (donnees.size() != TAILLE_FICHIER) return commun::Resultat::Echec(t.erreurChargement);
  // Default-initialised, not `{}`: clang 14 crashes evaluating the value-initialised table as a
  // constant when it instruments for fuzzing (every member has its own initialiser anyway).
  std::array<Classement, NB_CATEGORIES> lus;
  commun::LecteurBinaire r(donnees);
  std::array<Classement*, NB_CATEGORIES> ordre{};
  for (int c = 0; c < NB_CATEGORIES; ++c)
    ordre[static_cast<size_t>(RANG_FICHIER[static_cast<size_t>(c)])] = &lus[static_cast<size_t>(c)];
  for (Classement* cl : ordre)
    for (Position& p : cl->positions) {
      const std::string brut = r.octets(17);
      const size_t fin = brut.find('\0');
      // A field without a zero byte is refused, so a name read has at most 16 bytes.
      if (fin == std::string::npos) return commun::Resultat::Echec(t.erreurChargement);
      p.nom = commun::cp1252VersUtf8(brut.substr(0, fin));
      p.valeur = r.i32();
    }
  if (!r.ok()) return commun::Resultat::Echec(t.erreurChargement);
  // The held rankings are replaced only here, after the last check, so a failure above leaves them
  // whole.
  classements_ = lus;
  return {};
}

commun::Resultat Records::ChargeRecords(const std::filesystem::path& fichier, const Edition& edition) {
  std::error_code ec;
  if (!std::filesystem::exists(fichier, ec)) return ecrire(fichier, edition);
  auto contenu = commun::lireFichier(fichier, TAILLE_FICHIER + 1);
  if (!contenu) return commun::Resultat::Echec(edition.textes.erreurChargement);
  return lireOctets(*contenu, edition);
}

commun::Resultat Records::ecrire(const std::filesystem::path& fichier, const Edition& edition) const {
  if (!commun::ecrireFichierAtomique(fichier, octets()))
    return commun::Resultat::Echec(edition.textes.impossibleEcrire);
  return {};
}

// Changes the rankings in memory only; writing the file is left to the caller. One player can
// enter several categories, each adding a line to the report.
std::string Records::VerifRecords(const std::string& nom, const std::array<int32_t, NB_CATEGORIES>& valeurs,
                                  const Edition& edition) {
  const Textes& t = edition.textes;
  std::string rapport = t.enteteRecords;
  bool entree = false;
  for (int c = 0; c < NB_CATEGORIES; ++c) {
    Classement& cl = classements_[static_cast<size_t>(c)];
    const int32_t v = valeurs[static_cast<size_t>(c)];
    // Must come before Insere, or the new entry would count itself.
    const int k = cl.RangDe(v);
    if (k >= 10) continue;
    cl.Insere(k, nom, v);
    char ligne[64];
    // Index 2 with 150000 prints as "03. 00150000 ".
    std::snprintf(ligne, sizeof ligne, "%02d. %08ld ", k + 1, static_cast<long>(v));
    rapport += ligne;
    rapport += t.categoriesRecords[static_cast<size_t>(c)];
    rapport += '\n';
    entree = true;
  }
  return entree ? rapport : std::string();
}

std::string Records::texte(const Edition& edition) const {
  const Textes& t = edition.textes;
  std::string s = "\n" + std::string(t.records) + "\n\n";
  // Inverse of RANG_FICHIER, so categories print in file order: 0, 2, 3, 1 and so on.
  std::array<int, NB_CATEGORIES> parFichier{};
  for (int c = 0; c < NB_CATEGORIES; ++c)
    parFichier[static_cast<size_t>(RANG_FICHIER[static_cast<size_t>(c)])] = c;
  for (int c : parFichier) {
    s += "\n" + std::string(t.categoriesRecords[static_cast<size_t>(c)]) + "\n\n";
    int place = 1;
    for (const Position& p : classements_[static_cast<size_t>(c)].positions) {
      char ligne[128];
      std::snprintf(ligne, sizeof ligne, "%2d. %16s %10ld\n", place++, p.nom.c_str(),
                    static_cast<long>(p.valeur));
      s += ligne;
    }
  }
  return s;
}

}  // namespace htwoc
