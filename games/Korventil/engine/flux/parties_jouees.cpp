// The played-games list and the filing of a finished game with its per-game records.
#include "engine/flux/parties_jouees.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/texte.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

// Far more entries than anyone plays; a hand-edited NP beyond it is not followed.
constexpr int MAX_PARTIES = 100000;

std::string cle(std::string_view mot, int i) { return std::string(mot) + std::to_string(i); }

int32_t arrondi(double v) {
  if (!std::isfinite(v)) return 0;
  const int64_t r = commun::arrondiPair(v);
  return static_cast<int32_t>(std::clamp<int64_t>(r, INT32_MIN, INT32_MAX));
}

void ecrireEntree(commun::FichierIni& ini, int n, const EntreePartie& e, bool avecTemps) {
  const char* s = SECTION_PARTIES;
  ini.ecrireEntier(s, "NP", n);
  ini.ecrireChaine(s, cle("N", n), e.N);
  ini.ecrireEntier(s, cle("NC", n), e.NC);
  ini.ecrireChaine(s, cle("R", n), e.R);
  ini.ecrireEntier(s, cle("S", n), e.S);
  ini.ecrireEntier(s, cle("J", n), e.J);
  ini.ecrireEntier(s, cle("T", n), e.T);
  ini.ecrireEntier(s, cle("TR", n), e.TR);
  ini.ecrireEntier(s, cle("RM", n), e.RM);
  ini.ecrireEntier(s, cle("NSM", n), e.NSM);
  ini.ecrireEntier(s, cle("NSB", n), e.NSB);
  ini.ecrireEntier(s, cle("NSSEMT", n), e.NSSEMT);
  ini.ecrireBooleen(s, cle("NDP", n), e.NDP);
  ini.ecrireChaine(s, cle("DH", n), e.DH);
  ini.ecrireEntier(s, cle("TP", n), e.TP);
  if (avecTemps) ini.ecrireEntier(s, cle("TCS", n), e.TCS);
}

// The per-game record checks of a finished game of N turns.
void verifierRecordsPartie(const TPartie& p, int N, TRecords& records) {
  const PartieRecord partie{p.TypeTirage, p.NomPartie, p.NumPartie};
  auto verifier = [&](uint8_t g, uint8_t s, uint8_t m, int32_t v, const std::string& texte) {
    records.Verifier(partie, g, PorteePrt, s, m, 0, v, texte);
  };
  const double n = N;
  verifier(GroupePrp, SensMax, MesureScore, p.CumulPropose[N],
           commun::formater("soit %.1f pts par tour", {p.CumulPropose[N] / n}));
  verifier(GroupeTop, SensMax, MesureScore, p.CumulTop[N],
           commun::formater("soit %.1f pts par tour", {p.CumulTop[N] / n}));

  int a = 0, b = 0, pointsA = 0, pointsB = 0, k = 0;
  for (int t = 1; t <= N; ++t) {
    if (p.PropSeptJetons[t]) {
      ++a;
      pointsA += p.ScorePropose[t];
    }
    if (p.TopSeptJetons[t]) {
      ++b;
      pointsB += p.ScoreTop[t];
    }
    if (p.ScorePropose[t] == p.ScoreTop[t]) ++k;
  }
  verifier(GroupePrp, SensMax, MesureNbBonus, a,
           commun::formater("sur %d, avec %d pts sur %d", {b, pointsA, pointsB}));
  verifier(GroupeTop, SensMax, MesureNbBonus, b, commun::formater("avec %d pts", {pointsB}));

  const Difficulte d = EvaluerDifficulte(p.CumulTop[N], p.CumulDifficulte[N]);
  const std::string texteD = texteRecordDifficulte(d.texte);
  verifier(GroupeGen, SensMax, MesureNivDiff, d.valeur, texteD);
  verifier(GroupeGen, SensMin, MesureNivDiff, d.valeur, texteD);

  // A mean position of 0 turns would divide by zero: no ratio record then.
  const int rangParTour = p.RangMoyen[N] / N;
  if (p.RangMoyen[N] > 0 && rangParTour > 0)
    verifier(GroupePrp, SensMax, MesureNbSolSurRg,
             arrondi(static_cast<double>(static_cast<int64_t>(p.CumulSolutions[N]) * 100 / N) / rangParTour),
             commun::formater("%d%s sur %d",
                              {rangParTour, rangParTour <= 1 ? "er" : "ème", p.CumulSolutions[N] / N}));
  const std::string texteSol = commun::formater("%d solutions sur %d tours", {p.CumulSolutions[N], N});
  verifier(GroupeGen, SensMax, MesureNbSol, arrondi(p.CumulSolutions[N] * 100.0 / n), texteSol);
  verifier(GroupeGen, SensMin, MesureNbSol, arrondi(p.CumulSolutions[N] * 100.0 / n), texteSol);
  if (p.CumulTop[N] > 0)
    verifier(GroupePrp, SensMax, MesureRptScTop, arrondi(p.CumulPropose[N] * 10000.0 / p.CumulTop[N]),
             commun::formater("%d pts sur un top de %d", {p.CumulPropose[N], p.CumulTop[N]}));
  verifier(GroupeGen, SensMax, MesureNbSolBonus, arrondi(p.CumulB50[N] * 100.0 / n),
           commun::formater("%d bonus sur %d tours", {p.CumulB50[N], N}));
  verifier(GroupePrp, SensMax, MesureNbTopsTrv, arrondi(k * 10000.0 / n),
           commun::formater("soit %d top[s] sur %d tours", {k, N}));

  const double recherche = p.CumulRecherche[N];
  if (p.NumeroFormat >= 352 && recherche > 0) {
    const std::string texteTemps = commun::formater("%.2f sec. sur %d tours", {recherche, N});
    verifier(GroupeGen, SensMin, MesureTpsCalcSol, arrondi(recherche * 100.0 / n), texteTemps);
    verifier(GroupeGen, SensMax, MesureTpsCalcSol, arrondi(recherche * 100.0 / n), texteTemps);
    const std::string texteVitesse =
        commun::formater("%d solutions en %.2f sec.", {p.CumulSolutions[N], recherche});
    verifier(GroupeGen, SensMin, MesureNbSolParSec, arrondi(p.CumulSolutions[N] / recherche), texteVitesse);
    verifier(GroupeGen, SensMax, MesureNbSolParSec, arrondi(p.CumulSolutions[N] / recherche), texteVitesse);
  }
}

}  // namespace

namespace {

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The lines of [Parties] grouped by the entry number that ends their key (1..np). Looking each of the
// fifteen keys of thousands of entries up in the whole section would take a time growing with the
// square of the list; the settings file gives the section's key lines once, and each entry is then read
// from its own small section by the settings file itself.
std::vector<std::string> lignesParEntree(const commun::FichierIni& ini, int np) {
  std::vector<std::string> entrees(static_cast<size_t>(np) + 1);
  for (const auto& [cle, ligne] : ini.lignesCles(SECTION_PARTIES)) {
    size_t k = 0;
    while (k < cle.size() && estLettre(cle[k])) ++k;
    if (k == 0 || k == cle.size() || cle.size() - k > 6) continue;
    int numero = 0;
    bool chiffres = true;
    for (size_t j = k; j < cle.size(); ++j) {
      if (cle[j] < '0' || cle[j] > '9')
        chiffres = false;
      else
        numero = numero * 10 + (cle[j] - '0');
    }
    if (!chiffres || numero < 1 || numero > np) continue;
    std::string& groupe = entrees[static_cast<size_t>(numero)];
    groupe.append(ligne);
    groupe.append("\r\n");
  }
  return entrees;
}

EntreePartie lireEntree(const std::string& lignes, int i) {
  // An entry without any key (a hand-edited NP beyond the list) is all defaults.
  if (lignes.empty()) return {};
  commun::FichierIni ini;
  ini.depuisOctets("[P]\r\n" + lignes);
  const char* s = "P";
  EntreePartie e;
  e.N = ini.lireChaine(s, cle("N", i));
  e.NC = ini.lireEntier(s, cle("NC", i), 0);
  e.R = ini.lireChaine(s, cle("R", i));
  e.S = ini.lireEntier(s, cle("S", i), 0);
  e.J = ini.lireEntier(s, cle("J", i), 0);
  e.T = ini.lireEntier(s, cle("T", i), 0);
  e.TR = ini.lireEntier(s, cle("TR", i), 0);
  e.RM = ini.lireEntier(s, cle("RM", i), 0);
  e.NSM = ini.lireEntier(s, cle("NSM", i), 0);
  e.NSB = ini.lireEntier(s, cle("NSB", i), 0);
  e.NSSEMT = ini.lireEntier(s, cle("NSSEMT", i), 0);
  e.NDP = ini.lireBooleen(s, cle("NDP", i), false);
  e.DH = ini.lireChaine(s, cle("DH", i));
  e.TP = ini.lireEntier(s, cle("TP", i), 1);
  e.TCS = ini.lireEntier(s, cle("TCS", i), 0);
  return e;
}

}  // namespace

std::vector<EntreePartie> lireParties(const commun::FichierIni& ini) {
  const int np = std::clamp(ini.lireEntier(SECTION_PARTIES, "NP", 0), 0, MAX_PARTIES);
  const std::vector<std::string> lignes = lignesParEntree(ini, np);
  std::vector<EntreePartie> r;
  r.reserve(static_cast<size_t>(np));
  for (int i = 1; i <= np; ++i) r.push_back(lireEntree(lignes[static_cast<size_t>(i)], i));
  return r;
}

BilanFinPartie TerminerPartie(const TPartie& p, const std::filesystem::path& fichierIni, TRecords* records,
                              const commun::Horloge& horloge) {
  BilanFinPartie bilan;
  if (p.Demonstration) return bilan;
  const int N = p.Tour - 1;
  if (N < 1 || N > p.edition().nombreJetons) return bilan;

  commun::FichierIni ini(fichierIni);
  // Every entry up to NP is looked at: an unnamed entry in the middle must not hide a later one.
  std::vector<EntreePartie> listees = lireParties(ini);
  if (!p.NomPartie.empty())
    for (const EntreePartie& e : listees)
      if (e.N == p.NomPartie) return bilan;

  EntreePartie e;
  e.N = p.NomPartie;
  e.NC = N;
  e.R = p.tourValide() ? p.TexteTirage[p.Tour] : std::string();
  e.S = p.CumulPropose[N];
  e.J = p.CumulJoue[N];
  e.T = p.CumulTop[N];
  e.TR = arrondi(86400.0 * p.CumulReflexion[N]);
  e.RM = p.RangMoyen[N];
  e.NSM = p.CumulSolutions[N];
  e.NSB = p.CumulB50[N];
  e.NSSEMT = arrondi(1000.0 * p.CumulDifficulte[N]);
  e.NDP = p.NumeroFormat >= 336;
  e.DH = DateHeureTexte(horloge);
  e.TP = p.TypeTirage;
  const bool avecTemps = p.NumeroFormat >= 352 && p.CumulRecherche[N] > 0;
  e.TCS = avecTemps ? arrondi(100.0 * p.CumulRecherche[N]) : 0;
  ecrireEntree(ini, static_cast<int>(listees.size()) + 1, e, avecTemps);
  bilan.parties = std::move(listees);
  bilan.parties.push_back(std::move(e));

  bool saisi = false;
  for (int t = 1; t <= N; ++t) saisi = saisi || p.TirageSaisi[t] != 0;
  // The records beaten go into the same copy of the file: one write for the whole filing.
  if (records && !saisi) {
    records->differerEcriture(ini);
    verifierRecordsPartie(p, N, *records);
    records->finirDifferees();
  }
  bilan.ecriture = ini.enregistrer();
  bilan.ajoutee = bilan.ecriture.ok();
  return bilan;
}

}  // namespace korventil
