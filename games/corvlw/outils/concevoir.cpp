// Level designer's tool: writes the shipped series from their table, finds the waits of a script
// ("?k": the shortest wait after which the following commands leave k beasts blocked), and shows a
// level after a script.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "engine/fichier_niveau.h"
#include "fixtures/scenario.h"
#include "fixtures/series_livrees.h"

using namespace corvlw;
using namespace corvlw::essai;

namespace {

// Scans the shipped table in order and returns a pointer into it, so nothing is to be freed. A
// null result means that no row has both this series and this number; main then exits with 1.
const NiveauLivre* trouver(const std::string& serie, int numero) {
  for (const NiveauLivre& d : SERIES_LIVREES)
    if (serie == d.serie && numero == d.numero) return &d;
  return nullptr;
}

// Splitting on whitespace with `>>` never yields an empty token, which is what lets chercher read
// the first character of each one unchecked.
std::vector<std::string> jetons(const std::string& s) {
  std::vector<std::string> r;
  std::istringstream f(s);
  for (std::string j; f >> j;) r.push_back(j);
  return r;
}

std::string joindre(const std::vector<std::string>& v) {
  std::string r;
  for (const auto& j : v) r += (r.empty() ? "" : " ") + j;
  return r;
}

// Resolves every "?k" in order.
std::string chercher(const NiveauLivre& d, const std::string& script) {
  std::vector<std::string> t = jetons(script);
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i][0] != '?') continue;
    const int cible = std::stoi(t[i].substr(1));
    // The segment judged with this wait runs up to the next "?". With four tokens "?2 a ?3 b", i =
    // 0 gives fin = 2, then i = 2 gives fin = 4, the end of the script.
    size_t fin = i + 1;
    while (fin < t.size() && t[fin][0] != '?') ++fin;
    bool trouve = false;
    for (int w = 0; w < 600 && !trouve; ++w) {
      // Tokens before i already hold their resolved waits, because the search goes left to right.
      // Each trial replays them on a newly built level with a generator started at 0, so only w
      // differs between trials.
      std::vector<std::string> essai(t.begin(), t.begin() + static_cast<long>(i));
      if (w > 0) essai.push_back(std::to_string(w));
      for (size_t k = i + 1; k < fin; ++k) essai.push_back(t[k]);
      niveau n;
      construire(d, n);
      commun::AleatoireDefaut alea(0);
      // The last segment is judged by winning the level, and its k plays no part, though it must
      // still parse as a number.
      if (fin == t.size()) {
        if (jouerScript(n, joindre(essai), alea).gagne()) trouve = true;
      } else {
        // An earlier segment gets 30 more turns of waiting, so that the count is read once things
        // have settled. The game must still be running then, and the last count must equal k
        // exactly.
        essai.push_back("30");
        std::vector<int> imm;
        Issue is = jouerScript(n, joindre(essai), alea, false, &imm);
        if (is.erreur.empty() && is.fin == FinNiveau::AucuneFin && imm.size() >= 30 && imm.back() == cible)
          trouve = true;
      }
      if (trouve) {
        t[i] = std::to_string(w);
        if (w == 0) t[i] = "0";
      }
    }
    if (!trouve) return "INTROUVABLE à l'étape " + std::to_string(i) + " : " + joindre(t);
  }
  // A wait of 0 keeps its place as "0" during the search so that the indexes into t stay valid; it
  // is dropped only here.
  std::vector<std::string> r;
  for (auto& j : t)
    if (j != "0") r.push_back(j);
  return joindre(r);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "generer") == 0) {
    const std::filesystem::path dossier = argv[2];
    // One ini per series, filled while its levels are written and saved only after the last level
    // of all. A failure on a level therefore returns before any ini is saved, but leaves the level
    // files already written.
    std::map<std::string, commun::FichierIni> inis;
    for (const NiveauLivre& d : SERIES_LIVREES) {
      niveau n;
      if (!construire(d, n)) {
        std::cerr << "plan invalide " << d.serie << " " << d.numero << "\n";
        return 1;
      }
      char nom[16];
      std::snprintf(nom, sizeof nom, ".%03d.cvn", d.numero);
      if (!sauverNiveau(n, dossier / (std::string(d.serie) + nom))) return 1;
      auto& ini = inis[d.serie];
      ini.definirChemin(dossier / (std::string(d.serie) + ".ini"));
      std::snprintf(nom, sizeof nom, "%03d", d.numero);
      ini.ecrireChaine("Commentaires", nom, d.commentaire);
    }
    for (auto& [s, ini] : inis)
      if (!ini.enregistrer()) return 1;
    return 0;
  }
  if (argc >= 5) {
    const NiveauLivre* d = trouver(argv[2], std::atoi(argv[3]));
    if (!d) return 1;
    std::string script = argv[4];
    if (std::strcmp(argv[1], "chercher") == 0) {
      script = chercher(*d, script);
      std::cout << script << "\n";
    }
    niveau n;
    construire(*d, n);
    // Same starting value as in chercher, so a script it has just completed meets the same draws
    // here.
    commun::AleatoireDefaut alea(0);
    // Only the presence of a fifth argument counts; its text is not read.
    const bool bout = argc < 6;
    Issue is = jouerScript(n, script, alea, bout);
    std::cout << dessin(n) << "tours " << is.tours << " fin " << static_cast<int>(is.fin) << " barre "
              << is.barreAtteinte << " score " << is.score << " immobiles " << n.nb_immobiles << " effet "
              << n.effet << " " << is.erreur << "\n";
    return 0;
  }
  std::cerr << "usage: concevoir generer <dossier> | chercher|voir <serie> <numero> <script> [arret]\n";
  return 2;
}
