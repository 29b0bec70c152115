// The start-up file beside the fixture list. The input is a flag byte then the file: bit 0 gives the file
// the fingerprint of its own bytes and bit 1 the sizes and fingerprints of the list files lying
// beside it, so that the checks past those are reached, as by a forger. A refused file says why and leaves
// the list read in full; an accepted one may hold anything within bounds, so it is read through: every
// word looked up, every class walked, the tree walked, and searches run on two positions. Either way the
// file is left as it was.
#include <bit>
#include <filesystem>
#include <string>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/ecriture_atomique.h"
#include "engine/dico/arbre_mots.h"
#include "engine/dico/empreinte.h"
#include "engine/dico/fichier_demarrage.h"
#include "engine/dico/index_anagrammes.h"
#include "engine/partie/partie.h"
#include "engine/recherche/recherche_pose.h"
#include "fuzz/dico_fuzz.h"
#include "korventil_essai.h"

using commun::fuzz::verifier;
using namespace korventil;

namespace {

const std::filesystem::path& dossier() {
  static const std::filesystem::path d = [] {
    const std::filesystem::path& p = fuzz::dossierEssai("korventil_fuzz_demarrage");
    for (const char* nom : {"L23456789ABCDEF", "R23456789ABCDEF"})
      fuzz::ecrire(p / nom, *commun::lireFichier(std::filesystem::path(DOSSIER_ESSAI) / nom));
    return p;
  }();
  return d;
}

TDico charger() { return TDico(Edition::francaise(), essai::LETTRES_PAR_LONGUEUR, dossier()); }

// The list read in full, before any start-up file lies beside it.
const TDico& reference() {
  static const TDico dico = [] {
    std::filesystem::remove(dossier() / "A23456789ABCDEF");
    return charger();
  }();
  return dico;
}

void definirChamp(std::string& octets, size_t champ, uint64_t v) {
  if (octets.size() >= (champ + 1) * 8) std::memcpy(octets.data() + champ * 8, &v, 8);
}

void memeListe(const TDico& a, const TDico& b) {
  verifier(a.Lettres() == b.Lettres(), "un refus laisse la liste lue en entier");
  const TArbreMots x(a), y(b);
  verifier(x.nombreNoeuds() == y.nombreNoeuds(), "un refus laisse l'arbre construit depuis la liste");
  for (uint32_t n = 0; n < x.nombreNoeuds(); ++n)
    verifier(x.suites(n) == y.suites(n), "un refus laisse l'arbre construit depuis la liste");
}

// A walk from the root to the depth of the longest word, as the search goes, with a bound on the nodes
// seen: children may be shared by a forged file, so the walk counts visits rather than trusting the shape.
void parcourirArbre(const TArbreMots& arbre, uint32_t noeud, int profondeur, int& visites) {
  if (profondeur > LONGUEUR_MAXIMALE || ++visites > 100000) return;
  for (int p = 1; p <= TArbreMots::PROFONDEUR_LETTRES_SOUS; ++p) (void)arbre.lettresSous(noeud, p);
  for (uint32_t reste = arbre.suites(noeud) & TArbreMots::TOUTES_LETTRES; reste; reste &= reste - 1) {
    const uint32_t enfant = arbre.enfant(noeud, std::countr_zero(reste));
    verifier(enfant > noeud && enfant < arbre.nombreNoeuds(),
             "un enfant vient après son parent, dans l'arbre");
    parcourirArbre(arbre, enfant, profondeur + 1, visites);
  }
}

void rechercher(const TDico& dico) {
  commun::AleatoireScripte alea;
  const commun::HorlogeFixe horloge;
  TRecherchePose recherche(dico);
  for (const char* position : {"15/15/15/15/15/15/15/15/15/15/15/15/15/15/15 AIMERS? 1",
                               "15/15/15/15/15/15/15/5MARIE5/15/15/15/15/15/15/15 AHIS?ET 2"}) {
    TPartie partie(Edition::francaise(), alea, &dico);
    partie.TypeTirage = 1;
    if (!partie.chargerTexte(position)) continue;
    TListeSolutions liste, retenues;
    recherche.RechercherSolutions(partie, liste, retenues, ContexteRecherche(horloge));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TDico& lu = reference();
  commun::fuzz::Entree entree(data, size);
  const uint8_t drapeaux = entree.octet();
  std::string octets(entree.reste());
  if (drapeaux & 2) {
    for (const auto& [nom, taille, empreinte] :
         {std::tuple{"L23456789ABCDEF", FichierDemarrage::TAILLE_LISTE, FichierDemarrage::EMPREINTE_LISTE},
          std::tuple{"R23456789ABCDEF", FichierDemarrage::TAILLE_INDEX, FichierDemarrage::EMPREINTE_INDEX}}) {
      const std::string source = *commun::lireFichier(dossier() / nom);
      definirChamp(octets, taille, source.size());
      definirChamp(octets, empreinte, empreinteRapide(source));
    }
  }
  if ((drapeaux & 1) && octets.size() >= FichierDemarrage::TAILLE_ENTETE)
    definirChamp(octets, FichierDemarrage::EMPREINTE, FichierDemarrage::empreinte(octets));
  fuzz::ecrire(dossier() / "A23456789ABCDEF", octets);

  {
    const TDico dico = charger();
    verifier(dico.Charge(), "la liste se charge, avec ou sans le fichier de démarrage");
    if (!dico.demarrage()) {
      verifier(!dico.refusDemarrage().empty(), "un refus donne sa raison");
      memeListe(dico, lu);
    } else {
      const TRecherche& index = *dico.Recherche();
      for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
        for (int i = 0; i < dico.NombreMots(n); ++i) (void)dico.EstValide(dico.motVue(n, i));
        for (int k = 0; k < index.nombreClasses(n); ++k) {
          (void)index.indiceDe(index.cle(n, k));
          for (const int32_t m : index.anagrammes(n, k).Mots()) (void)dico.EstValide(dico.motVue(n, m));
        }
      }
      const TIndexAnagrammes table(dico);
      const TArbreMots arbre(dico);
      int visites = 0;
      parcourirArbre(arbre, TArbreMots::RACINE, 0, visites);
      rechercher(dico);
    }
  }
  verifier(*commun::lireFichier(dossier() / "A23456789ABCDEF") == octets,
           "le chargement n'écrit pas le fichier");
  return 0;
}
