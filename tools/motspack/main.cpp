// motspack: builds a program's packed word list, anagram index and letters-per-length source from a plain
// word list.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "creole.h"
#include "liste_mots.h"
#include "paquet.h"
#include "source_table.h"

namespace {

// Checks all the options, then reads the list, applies the corrections and builds the index in
// memory before the first file is written. The list, the index, the header and the source then go
// out in that order, followed by the optional report and a one-line summary. The Creole path
// differs in how entries are cut, in leaving the letters unpacked and in collecting the ambiguous
// spellings on the way. Each failure ends the run with a message on stderr and exit code 1.
constexpr const char* Usage =
    "Usage : motspack --liste <liste de mots> --dossier <dossier du programme>\n"
    "                 --entete <table.h> --source <table.cpp> --espace <espace::de::noms> --nom "
    "<identifiant>\n"
    "                 [--retouches <mots ajoutés (+MOT) et retirés (-MOT)>] [--index oui|non]\n"
    "                 [--alphabet francais|creole] [--rapport <découpages ambigus (créole)>]\n";

int echec(const std::string& message) {
  std::fprintf(stderr, "motspack : %s\n", message.c_str());
  return 1;
}

// The error code keeps create_directories from throwing; its value is not read, and success
// depends on the write alone.
bool ecrire(const std::filesystem::path& chemin, const std::string& contenu, std::string& erreur) {
  std::error_code ec;
  if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path(), ec);
  const commun::Resultat ecrit = commun::ecrireFichierAtomique(chemin, contenu);
  if (!ecrit) erreur = ecrit.erreur();
  return ecrit.ok();
}

// The source's file name, as it appears in the generated comments: printable ASCII only.
std::string origineLisible(const std::filesystem::path& liste) {
  std::string nom = liste.filename().string();
  for (char& c : nom)
    if (c < 0x20 || c > 0x7E) c = '?';
  return nom;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  // Arguments go in pairs, a name then its value; a name left without a value is refused, and a
  // repeated option keeps its last value.
  for (int i = 1; i < argc; i += 2) {
    const std::string cle = argv[i];
    if (!cle.starts_with("--") || i + 1 >= argc) return echec("argument inattendu : " + cle + "\n" + Usage);
    options[cle.substr(2)] = argv[i + 1];
  }
  for (const char* requise : {"liste", "dossier", "entete", "source", "espace", "nom"})
    if (!options.count(requise)) return echec(std::string("l'option --") + requise + " manque.\n" + Usage);
  // The six required names are known to be present, so the map's size must be 6 plus the optional
  // names found. With --index and one unknown name it holds 8 entries against 7 expected.
  if (options.size() != 6 + options.count("retouches") + options.count("index") + options.count("alphabet") +
                            options.count("rapport"))
    return echec(std::string("option inconnue.\n") + Usage);
  // French: folded to A..Z and packed; Creole: cut into tiles, one code byte each, written as they are.
  const std::string alphabet = options.count("alphabet") ? options["alphabet"] : "francais";
  const bool creole = alphabet == "creole";
  if (!creole && alphabet != "francais")
    return echec("--alphabet vaut francais ou creole.\n" + std::string(Usage));
  // The corrections are folded to A..Z by plierMot, which does not cut a word into tiles.
  if (creole && options.count("retouches")) return echec("--retouches ne vaut que pour l'alphabet français.");
  if (!creole && options.count("rapport")) return echec("--rapport ne vaut que pour l'alphabet créole.");
  // Games that only check words need no anagram index beside their list.
  const std::string index = options.count("index") ? options["index"] : "oui";
  if (index != "oui" && index != "non") return echec("--index vaut oui ou non.\n" + std::string(Usage));
  // Only --espace may be qualified with "::"; both names are passed on to the generated C++.
  if (!motspack::identifiantValide(options["espace"], true) ||
      !motspack::identifiantValide(options["nom"], false))
    return echec("--espace et --nom doivent être des identifiants C++.");

  std::string erreur;
  const std::filesystem::path cheminListe = options["liste"];
  const auto texte = commun::lireFichier(cheminListe, size_t{256} << 20);
  if (!texte) return echec(texte.erreur());
  // Filled by the lambda below while the list is being read, hence in source order, with repeated
  // entries repeated and lengths not yet checked.
  std::vector<std::pair<std::string, motspack::Decoupage>> ambigus;
  auto liste = creole ? motspack::ListeMots::depuisTexte(
                            *texte,
                            [&](std::string_view entree) -> std::optional<std::string> {
                              auto d = motspack::decouperCreole(entree);
                              if (!d) return std::nullopt;
                              if (d->ambiguite != motspack::Ambiguite::Aucune)
                                ambigus.emplace_back(entree, *d);
                              return d->codes;
                            },
                            motspack::CODES_CREOLES)
                      : motspack::ListeMots::depuisTexte(*texte);
  // Corrections must come before the index and the stream are built, since the index refers to
  // words by their position in the sorted list.
  if (options.count("retouches")) {
    const auto retouches = commun::lireFichier(options["retouches"]);
    if (!retouches) return echec(retouches.erreur());
    std::vector<std::string> sansEffet;
    if (!liste.retoucher(*retouches, erreur, sansEffet)) return echec(options["retouches"] + " : " + erreur);
    // A correction without effect is only reported; the run goes on.
    for (const auto& r : sansEffet) std::printf("motspack : retouche sans effet : %s\n", r.c_str());
  }

  std::string octetsIndex;
  // Built before anything is written, so a list that does not fit the index layout leaves the
  // output files untouched.
  if (index == "oui" && !motspack::construireIndex(liste, octetsIndex, erreur)) return echec(erreur);
  const std::filesystem::path dossier = options["dossier"];
  const std::filesystem::path cheminEntete = options["entete"];
  const std::string origine = origineLisible(cheminListe);
  // Packing works in base 26 on A..Z; the Creole codes above Z would not fit in it, so those lists
  // keep one byte per tile.
  const std::string octetsListe = creole ? liste.flux() : motspack::emballerLettres(liste.flux());
  // The chain stops at the first write that fails, and the files before it stay written. With
  // --index non the index file is neither written nor removed.
  if (!ecrire(dossier / "L23456789ABCDEF", octetsListe, erreur) ||
      (index == "oui" && !ecrire(dossier / "R23456789ABCDEF", octetsIndex, erreur)) ||
      !ecrire(cheminEntete, motspack::entete(options["espace"], options["nom"], origine), erreur) ||
      !ecrire(options["source"],
              motspack::source(liste, options["espace"], options["nom"], cheminEntete.filename().string(),
                               origine),
              erreur))
    return echec(erreur);
  // The report comes after the main outputs: if its write fails, the exit code is 1 but those
  // files are already in place.
  if (options.count("rapport")) {
    std::string rapport =
        "# Mots dont l'orthographe se découpe de deux façons : mot, découpage retenu, autre lecture "
        "écartée.\n";
    int nombre = 0;
    for (const auto& [entree, d] : ambigus) {
      // The length counts tiles, not letters: "oui" has three letters but two tiles. The limits
      // are those of ListeMots::ajouter, so the report leaves out spellings the list refused for
      // their length.
      const auto longueur = static_cast<int>(d.codes.size());
      if (longueur < motspack::LongueurMinimale || longueur > motspack::LongueurMaximale) continue;
      rapport += entree + "\t" + motspack::lisibleCreole(d.codes) + "\t" +
                 motspack::texteAmbiguite(d.ambiguite) + "\n";
      ++nombre;
    }
    if (!ecrire(options["rapport"], rapport, erreur)) return echec(erreur);
    std::printf("motspack : %d découpages ambigus, listés dans %s\n", nombre, options["rapport"].c_str());
  }

  std::string resume;
  for (int n = motspack::LongueurMinimale; n <= motspack::LongueurMaximale; ++n)
    resume += commun::formater(" %d:%d", {n, liste.nombreMots(n)});
  // Each count was added with a space before it; + 1 skips the first one. The loop covers every
  // length, even those without words, so the string is never empty.
  std::printf("motspack : %s -> %s : %d mots (%s), %d entrées écartées\n", origine.c_str(),
              dossier.string().c_str(), liste.nombreMotsTotal(), resume.c_str() + 1, liste.entreesEcartees());
  return 0;
}
