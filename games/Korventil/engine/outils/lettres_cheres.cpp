// The costly-letter word lists.
#include "engine/outils/lettres_cheres.h"

#include <algorithm>

#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "engine/outils/recherche_mots.h"

namespace korventil {

namespace {

// The names, LETTRES_CHERES and MAX_PAR_LETTRE are read with the same index and must stay in the
// same order. J and Q form class 1 and the others class 2, the classes that convient counts
// against huitPoints and dixPoints.
LettresCheresEdition jeuFrancais() {
  LettresCheresEdition j;
  j.nombre = NB_LETTRES_CHERES;
  const std::string_view noms[] = {"J", "K", "Q", "W", "X", "Y", "Z"};
  for (int k = 0; k < NB_LETTRES_CHERES; ++k) {
    const auto i = static_cast<size_t>(k);
    j.noms[i] = noms[k];
    j.codes[i] = LETTRES_CHERES[k];
    j.maximums[i] = MAX_PAR_LETTRE[k];
    j.classes[i] = (LETTRES_CHERES[k] == 'J' || LETTRES_CHERES[k] == 'Q') ? 1 : 2;
  }
  return j;
}

// The order of the names fixes which slot of the criterion's `lettres` stands for which tile. The
// first five are class 1 with a maximum of 3, the last three class 2 with a maximum of 2; `nombre`
// must match the list of names.
LettresCheresEdition jeuCreole() {
  LettresCheresEdition j;
  j.nombre = 8;
  const std::string_view noms[] = {"An", "En", "On", "F", "V", "H", "Ng", "Ui"};
  for (int k = 0; k < j.nombre; ++k) {
    const auto i = static_cast<size_t>(k);
    j.noms[i] = noms[k];
    const std::string code = AffichageVersCodes(noms[k]);
    // A name that spells no letter gets a zero code, which tables() passes over.
    j.codes[i] = code.empty() ? '\0' : code[0];
    j.maximums[i] = k < 5 ? 3 : 2;
    j.classes[i] = k < 5 ? 1 : 2;
  }
  j.valeurBasse = 4;
  j.maxBasse = 5;
  j.jetons = true;
  return j;
}

// Per byte of a word: the costly index 1..n and the class, 0 for any other byte.
struct TablesCheres {
  std::array<uint8_t, 256> index{};
  std::array<uint8_t, 256> classe{};
};

// Turns the set into direct look-ups, one per byte of a word. The index is stored plus one so that
// 0 can mean an ordinary letter.
TablesCheres tables(const LettresCheresEdition& jeu) {
  TablesCheres t;
  for (int k = 0; k < jeu.nombre; ++k) {
    const auto octet = static_cast<unsigned char>(jeu.codes[static_cast<size_t>(k)]);
    // Such an entry has no byte that could match it, so a criterion asking for it finds no word.
    if (octet == 0) continue;
    t.index[octet] = static_cast<uint8_t>(k + 1);
    t.classe[octet] = jeu.classes[static_cast<size_t>(k)];
  }
  return t;
}

int borne(int longueur) { return std::clamp(longueur, LONGUEUR_MINIMALE, LONGUEUR_MAXIMALE); }

// The word holds exactly the counts asked; the scan stops at the first letter in excess.
bool convient(std::string_view mot, const CritereLettresCheres& critere, const LettresCheresEdition& jeu,
              const TablesCheres& t) {
  if (critere.mode == ModeLettresCheres::Lettres) {
    // Slot 0 is unused: the counts follow the table's indices from 1, while `critere.lettres`
    // starts at 0, hence the i - 1 below.
    std::array<int, MAX_LETTRES_CHERES + 1> comptes{};
    for (char c : mot) {
      const int i = t.index[static_cast<unsigned char>(c)];
      if (i != 0 && ++comptes[static_cast<size_t>(i)] > critere.lettres[static_cast<size_t>(i - 1)])
        return false;
    }
    // The scan has ruled out any excess; this catches what is short. A letter not asked for has a
    // target of 0, so a search for one K refuses a word that also holds a W.
    for (int i = 1; i <= jeu.nombre; ++i)
      if (comptes[static_cast<size_t>(i)] != critere.lettres[static_cast<size_t>(i - 1)]) return false;
    return true;
  }
  if (critere.mode == ModeLettresCheres::Valeurs) {
    // The leading 0 lets the class, 1 or 2, serve directly as index.
    const int cibles[3] = {0, critere.huitPoints, critere.dixPoints};
    int comptes[3] = {0, 0, 0};
    for (char c : mot) {
      const int classe = t.classe[static_cast<unsigned char>(c)];
      if (classe != 0 && ++comptes[classe] > cibles[classe]) return false;
    }
    return comptes[1] == cibles[1] && comptes[2] == cibles[2];
  }
  // With any other mode no word is kept, and the list comes out with a total of 0.
  return false;
}

}  // namespace

// Adds the counts of both modes without looking at `mode`. listeMotsCheres does not call it: with
// all counts at 0 it would list the words without a costly letter, so the caller must ask first.
bool CritereLettresCheres::generable() const {
  int somme = huitPoints + dixPoints;
  for (int n : lettres) somme += n;
  return somme > 0;
}

// Each set is built once, on the first call, and the reference stays valid until the program ends.
const LettresCheresEdition& lettresCheres(const Edition& edition) {
  static const LettresCheresEdition francais = jeuFrancais();
  static const LettresCheresEdition creole = jeuCreole();
  return edition.programme == Edition::creole().programme ? creole : francais;
}

std::string resumeLettresCheres(const CritereLettresCheres& critere) {
  return resumeLettresCheres(critere, lettresCheres(Edition::francaise()));
}

std::string resumeLettresCheres(const CritereLettresCheres& critere, const LettresCheresEdition& jeu) {
  std::string r;
  // One K and two Z give "1 K + 2 Z", in the order of the set and not of the request.
  for (int k = 0; k < jeu.nombre; ++k) {
    const int n = critere.lettres[static_cast<size_t>(k)];
    if (n <= 0) continue;
    if (!r.empty()) r += " + ";
    r += std::to_string(n) + " ";
    r.append(jeu.noms[static_cast<size_t>(k)]);
  }
  const std::string unite = jeu.jetons ? " jeton" : " lettre";
  // The plural follows the count and the unit the edition: two low-value tiles in Creole give "2
  // jetons à 4 pts".
  const auto classe = [&](int n, int valeur) {
    return std::to_string(n) + unite + (n > 1 ? "s" : "") + " à " + std::to_string(valeur) + " pts";
  };
  if (critere.huitPoints > 0) r = classe(critere.huitPoints, jeu.valeurBasse);
  if (critere.dixPoints > 0) {
    if (!r.empty()) r += " et ";
    r += classe(critere.dixPoints, jeu.valeurHaute);
  }
  if (!r.empty()) r += ".";
  return r;
}

std::string listeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                            commun::Progression* progression) {
  commun::FinDeProgression fin(progression);
  const int minimum = borne(critere.minimum);
  // Bounds given the wrong way round do not empty the search: a maximum below the minimum is
  // raised to it, and that one length is searched.
  const int maximum = std::max(minimum, borne(critere.maximum));
  int64_t aParcourir = 0;
  for (int n = minimum; n <= maximum; ++n) aParcourir += dico.table()[static_cast<size_t>(n)];
  if (progression) progression->etape(TEXTE_RECHERCHE_MOTS, 0, 100);

  const LettresCheresEdition& jeu = lettresCheres(dico.edition());
  const TablesCheres t = tables(jeu);
  const std::string unite = jeu.jetons ? " jetons" : " lettres";
  const std::string resume = resumeLettresCheres(critere, jeu);
  std::string r = "Liste de mots de " + std::to_string(minimum);
  if (maximum != minimum) r += " à " + std::to_string(maximum);
  r += unite + " comportant " + resume + "\r\n";

  int64_t parcourues = 0;
  int pourcentage = 0;
  int total = 0;
  for (int n = minimum; n <= maximum; ++n) {
    const int nombre = dico.NombreMots(n);
    int trouves = 0;
    for (int i = 0; i < nombre; ++i) {
      const std::string_view mot = dico.motVue(n, i);
      // Progress advances by the word's length, so a long word weighs more than a short one.
      parcourues += n;
      if (convient(mot, critere, jeu, t)) {
        // The heading waits for the first match, so a length without any leaves no trace in the
        // text.
        if (trouves == 0) r += "\r\nMots de " + std::to_string(n) + unite + "\r\n";
        ++trouves;
        // Creole words hold one byte per tile and have to be spelled out; French ones are copied
        // as they are.
        if (jeu.jetons)
          r += MotLisible(mot);
        else
          r.append(mot);
        r += ' ';
      }
      if (progression && aParcourir > 0) {
        const int p = static_cast<int>(std::min<int64_t>(parcourues * 100 / aParcourir, 100));
        // Reports only a change of whole percentage, not every word.
        if (p != pourcentage) {
          pourcentage = p;
          progression->avancer(p);
        }
      }
    }
    if (trouves > 0) {
      const bool pluriel = trouves > 1;
      r += "\r\n" + std::to_string(trouves) + (pluriel ? " mots de " : " mot de ") + std::to_string(n) +
           unite + (pluriel ? " trouvés.\r\n" : " trouvé.\r\n");
    }
    total += trouves;
  }
  r += "\r\nNombre total de mots trouvés : " + std::to_string(total) + "\r\n";
  return r;
}

commun::Resultat genererListeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                                        const std::filesystem::path& fichier,
                                        commun::Progression* progression) {
  // The whole text is built and converted before the write is called, so an exception during the
  // search leaves an existing file as it was.
  return commun::ecrireFichierAtomique(fichier,
                                       commun::utf8VersCp1252(listeMotsCheres(dico, critere, progression)));
}

}  // namespace korventil
