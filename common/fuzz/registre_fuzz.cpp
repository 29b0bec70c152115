// Registre: any file loads and every key and value it lists can be read; a name made a key segment
// never names another key, and a value written reads back the same after a reload.
#include <string>
#include <vector>

#include "core/registre.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

namespace {

// Walks depth first, over levels 0 to 4. `vues` is shared by the whole walk, so it bounds the keys
// visited to 100 in total, however wide the tree is.
void parcourir(const commun::Registre& r, const std::string& cle, int profondeur, int& vues) {
  if (profondeur > 4 || ++vues > 100) return;
  for (const auto& nom : r.valeurs(cle)) {
    verifier(r.valeurExiste(cle, nom), "chaque valeur listée existe");
    (void)r.lireChaine(cle, nom);
    (void)r.lireEntier(cle, nom);
    (void)r.lireReel(cle, nom);
    (void)r.lireBinaire(cle, nom);
  }
  // The root's name is empty, so its children get no leading backslash: the walk goes from "" to
  // "Jeu", then to "Jeu\Joueurs".
  for (const auto& enfant : r.sousCles(cle))
    parcourir(r, cle.empty() ? enfant : cle + "\\" + enfant, profondeur + 1, vues);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const commun::Registre charge = commun::Registre::depuisOctets(octets);
  int vues = 0;
  parcourir(charge, "", 0, vues);

  // The same bytes serve a second time, now cut at their NULs: "ab\0cd" gives the name "ab" and
  // the value "cd".
  commun::fuzz::Entree entree(data, size);
  const std::string nom = entree.texte();
  const std::string valeur = entree.texte();
  const std::string segment = commun::Registre::segment(nom);
  verifier(!segment.empty() && segment.find('\\') == std::string::npos, "un segment est un seul segment");
  commun::Registre r;
  const std::string cle = "Jeu\\Joueurs\\" + segment;
  verifier(r.ecrireChaine(cle, "Nom", valeur).ok(), "l'écriture en mémoire réussit");
  verifier(r.ecrireChaine("Jeu", nom, valeur).ok(), "l'écriture en mémoire réussit");
  // The "#" keeps this name from being "Nom", so the integer cannot replace the string written
  // above under the same key.
  verifier(r.ecrireEntier(cle, "#" + valeur, static_cast<int32_t>(size)).ok(),
           "l'écriture en mémoire réussit");
  const commun::Registre relu = commun::Registre::depuisOctets(r.versOctets());
  // The cast gives both elements one pointer type, without which the braced list could not be
  // deduced.
  for (const commun::Registre* x : {static_cast<const commun::Registre*>(&r), &relu}) {
    verifier(x->lireChaine(cle, "Nom") == valeur, "la valeur se relit");
    verifier(x->lireChaine("Jeu", nom) == valeur, "la valeur de ce nom se relit");
    verifier(x->lireEntier(cle, "#" + valeur) == static_cast<int32_t>(size), "l'entier se relit");
    // A backslash left in the segment would split it into nested keys, and this list would no
    // longer hold the whole segment.
    verifier(x->sousCles("Jeu\\Joueurs") == std::vector<std::string>{segment}, "le nom est une seule clé");
    verifier(!x->cleExiste("Jeu\\Joueurs\\Autre") || segment == "Autre", "aucune autre clé n'apparaît");
  }
  verifier(relu.versOctets() == r.versOctets(), "le fichier relu se réécrit à l'identique");
  return 0;
}
