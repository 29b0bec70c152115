// The game flow: filing a finished game with 2,000 games already listed and writing both pages, and
// whole demonstration games on the full French list from fixed bag orders (per-turn search time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "engine/flux/controleur.h"
#include "engine/flux/parties_jouees.h"
#include "fixtures/positions_recherche.h"

using namespace korventil;

namespace {

// A folder of its own under the system's temporary folder, removed at the end.
struct Dossier {
  // The random number keeps the folders of separate runs and games apart.
  Dossier()
      : chemin(std::filesystem::temp_directory_path() /
               ("korventil_bench_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(chemin);
  }
  ~Dossier() {
    // The error_code form reports failure without throwing, which a destructor must not do; a
    // folder that cannot be removed is left behind.
    std::error_code ignore;
    std::filesystem::remove_all(chemin, ignore);
  }
  std::filesystem::path chemin;
};

// Answers No to every question and never opens a window.
struct DialoguesMuets : DialoguesFlux {
  bool message(const std::string&, const std::string&, IconeMessage, BoutonsMessage b) override {
    // A message offering only Ok counts as accepted; any other set of buttons is refused.
    return b == BoutonsMessage::Ok;
  }
  ChoixSolution choisirSolution(const TListeSolutions&, const std::string&, int& indice) override {
    // Takes the first listed solution, so no player is needed to choose.
    indice = 0;
    return ChoixSolution::Choisie;
  }
  bool saisirProposition(uint8_t, uint8_t, uint8_t, TSolution&, int&) override { return false; }
  std::optional<std::filesystem::path> choisirFichierOuverture() override { return std::nullopt; }
  std::optional<std::filesystem::path> choisirFichierEnregistrement() override { return std::nullopt; }
  int demanderLettreJoker(const std::string&) override { return 2; }
};

void finDePartieEtPages(benchmark::State& etat) {
  Dossier dossier;
  const auto ini = dossier.chemin / "Korventil.ini";
  {
    // Written as text: building it key by key would cost more than what is measured.
    std::string texte = "[Parties]\r\nNP=2000\r\n";
    // Values vary with the number so that the entries differ: game 7 gets NC7=22, S7=507,
    // TR7=1507, NSB7=0 and TP7=2.
    for (int i = 1; i <= 2000; ++i) {
      const std::string n = std::to_string(i);
      auto cle = [&](const char* mot, const std::string& valeur) {
        texte += mot + n + "=" + valeur + "\r\n";
      };
      cle("N", "partie" + n);
      cle("NC", std::to_string(20 + i % 5));
      cle("R", "KW");
      cle("S", std::to_string(500 + i % 300));
      cle("J", "800");
      cle("T", "900");
      cle("TR", std::to_string(1500 + i));
      cle("RM", "60");
      cle("NSM", "4000");
      cle("NSB", std::to_string(i % 7));
      cle("NSSEMT", "50000");
      cle("NDP", "1");
      cle("DH", "01/05/2026 18:02:03");
      cle("TP", std::to_string(1 + i % 2));
      cle("TCS", "2500");
    }
    (void)commun::ecrireFichierAtomique(ini, texte);
  }
  const auto modele = dossier.chemin / "modele.ini";
  // Filing a game changes the ini file, so an untouched copy is kept to restore it before each
  // pass.
  std::filesystem::copy_file(ini, modele);

  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea);
  partie.TypeTirage = 1;
  // The turn counter stands one past the last turn played: turns 1 to 20 are filled below, and the
  // running totals are set at index 20.
  partie.Tour = 21;
  partie.NomPartie = "nouvelle";
  partie.NumPartie = 9;
  for (int t = 1; t <= 20; ++t) {
    partie.ScorePropose[t] = 30;
    partie.ScoreTop[t] = 40;
  }
  // The totals agree with the turns above: 20 times 30 makes 600, and 20 times 40 makes 800.
  partie.CumulPropose[20] = 600;
  partie.CumulTop[20] = 800;
  partie.CumulSolutions[20] = 4000;
  partie.CumulDifficulte[20] = 50;
  partie.CumulRecherche[20] = 4;
  partie.RangMoyen[20] = 80;
  const commun::HorlogeSysteme horloge;
  int pages = 0;
  for (auto _ : etat) {
    // Restoring the file and building the records stay outside the timing. Each pass thus files
    // into the same 2,000 games instead of a list that grows with the number of passes.
    etat.PauseTiming();
    std::filesystem::copy_file(modele, ini, std::filesystem::copy_options::overwrite_existing);
    TRecords records(ini, horloge);
    etat.ResumeTiming();
    const BilanFinPartie bilan = TerminerPartie(partie, ini, &records, horloge);
    // The records page is attempted only if the games page succeeded.
    const bool ecrites = GenererPartiesHtml(bilan.parties, dossier.chemin, 0).ok() &&
                         GenererRecordsHtml(records, partie.edition(), dossier.chemin, 0).ok();
    // Adds 2 only when the game was filed and both pages were written, so the averaged counter
    // reads 2 when every pass works and less when one fails.
    pages += bilan.ajoutee && ecrites ? 2 : 0;
  }
  etat.counters["pages"] = pages / static_cast<double>(etat.iterations());
  // The size of the games page after the last pass shows a change in the output beside the time.
  etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(dossier.chemin / "Parties.html"));
}

void demonstration(benchmark::State& etat) {
  const TDico& dico = positions::dicoComplet();
  if (!dico.Charge()) {
    etat.SkipWithError(dico.chargement().erreur().c_str());
    return;
  }
  // Built once, after the list is known to be loaded, and reused by all the games, so its
  // construction is not repeated for each one.
  static TRecherchePose recherche(dico);
  std::vector<double> tempsTours;
  int tours = 0, parties = 0;
  for (auto _ : etat) {
    // Fixed seeds give each game its own shuffle, repeated from run to run, which keeps timings
    // comparable.
    for (uint32_t graine = 1; graine <= 10; ++graine) {
      Dossier dossier;
      commun::AleatoireDefaut alea(graine);
      TPartie partie(Edition::francaise(), alea, &dico);
      std::vector<uint8_t> ordre;
      for (int i = 1; i <= partie.edition().nombreJetons; ++i) ordre.push_back(static_cast<uint8_t>(i));
      commun::melanger(ordre, alea);
      // The bag is indexed from 1, so the first shuffled token goes to Sac[1]. This must be done
      // before the controller starts the game.
      for (size_t i = 0; i < ordre.size(); ++i) partie.Sac[i + 1] = ordre[i];
      const commun::HorlogeSysteme horloge;
      DialoguesMuets dialogues;
      TControleur controleur(ContexteFlux{partie, recherche, horloge, alea, dialogues, dossier.chemin});
      // Switches the demonstration on; the loop then advances it step by step until no further
      // step is awaited.
      controleur.basculerDemonstration();
      while (controleur.demonstrationAttendue()) controleur.pasDemonstration();
      // Tour ends one past the last turn played: a final value of 21 adds 20 search times here and
      // 20 to the turn count.
      for (int t = 1; t < partie.Tour; ++t) tempsTours.push_back(partie.TempsRecherche[t]);
      tours += partie.Tour - 1;
      ++parties;
    }
  }
  std::sort(tempsTours.begin(), tempsTours.end());
  etat.counters["parties"] = parties;
  etat.counters["tours"] = tours;
  // With no turn played there is neither a median nor a maximum to read. For an even count the
  // upper middle value is used: of 200 sorted times, the one at index 100. The factor 1000 turns
  // seconds into milliseconds.
  if (!tempsTours.empty()) {
    etat.counters["recherche_mediane_ms"] = 1000 * tempsTours[tempsTours.size() / 2];
    etat.counters["recherche_max_ms"] = 1000 * tempsTours.back();
  }
}

}  // namespace

BENCHMARK(finDePartieEtPages)->Unit(benchmark::kMillisecond);
// One run is ten whole games: the time shown is that of the ten.
BENCHMARK(demonstration)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
