// The 15-letter challenge: the list, the entries in the settings, the check of a move and the page.
#include "engine/outils/defi15.h"

#include <algorithm>

#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/html.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

// Used in three ways: to pick the words of the dictionary, to test the size of a solution and to
// take the word's own tiles off the board's count. It counts bytes, one per tile, so a Creole word
// of this length may show more than fifteen letters.
constexpr int LONGUEUR_DEFI = 15;
// Far more entries than there are 15-letter words: a count past it is a damaged file.
constexpr int MAX_DEFIS = 100000;

// Builds a numbered key: cle("NM", 3) gives "NM3". Entry n is spread over the keys that end in n.
std::string cle(const char* nom, int n) { return nom + std::to_string(n); }

std::string majuscules(std::string_view mot) {
  std::string r(mot);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// A text value as the entry keeps it: no control character, no blank at either end and no pair of quotes
// around it, so that it is written and read back unchanged.
std::string nettoyer(std::string v) {
  // The cast matters where char is signed: without it an accented byte above 0x7F would compare as
  // negative and be erased with the control characters.
  std::erase_if(v, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  // Taking off a pair of quotes can bare new blanks or another pair, hence the loop: `" "AB" "`
  // becomes ` "AB" `, then `"AB"`, then `AB`. A round that does not return drops two characters,
  // so the loop ends.
  for (;;) {
    const size_t debut = v.find_first_not_of(" \t");
    if (debut == std::string::npos) return {};
    v = v.substr(debut, v.find_last_not_of(" \t") - debut + 1);
    // A lone quote is not a pair and is kept as text.
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
    v = v.substr(1, v.size() - 2);
  }
}

// `contenu` goes in as it stands, so text read from the settings must be escaped by the caller.
// `attributs` is glued to "<td" and must be empty or start with a blank.
std::string cellule(const std::string& contenu, const char* attributs, bool gras) {
  return std::string("<td") + attributs + ">" + (gras ? "<b>" + contenu + "</b>" : contenu) + "</td>";
}

}  // namespace

// A criterion counts only when those before it are equal: 5 tiles in 9 turns beats 6 tiles in 2
// turns, whatever the scores.
bool meilleurePerformance(const PerformanceDefi& n, const PerformanceDefi& s) {
  if (n.jetons != s.jetons) return n.jetons < s.jetons;
  if (n.coups != s.coups) return n.coups < s.coups;
  if (n.score != s.score) return n.score > s.score;
  return n.cumul > s.cumul;
}

// Gives the same answer as meilleurePerformance with its arguments exchanged. A criterion added to
// or moved in one has to follow in the other, or the hardest challenge would be ranked on another
// scale than the records.
bool defiPlusDifficile(const PerformanceDefi& c, const PerformanceDefi& a) {
  if (c.jetons != a.jetons) return c.jetons > a.jetons;
  if (c.coups != a.coups) return c.coups > a.coups;
  if (c.score != a.score) return c.score < a.score;
  return c.cumul < a.cumul;
}

std::vector<EntreeDefi> lireDefis(const commun::FichierIni& ini) {
  std::vector<EntreeDefi> r;
  const int annonce = ini.lireEntier(SECTION_DEFIS, "ND", 0);
  const int cles = static_cast<int>(ini.lireCles(SECTION_DEFIS).size());
  // With ND = 5000 in a section of 40 keys, numbers 1 to 40 are tried. A negative ND gives a
  // negative count and the loop does not run.
  const int nombre = std::min({annonce, cles, MAX_DEFIS});
  for (int n = 1; n <= nombre; ++n) {
    EntreeDefi e;
    e.numero = n;
    // VD is read twice, as a number and then as text. Only the exact name of the Creole list fills
    // `liste`, and ecrireDefi then writes that name back in place of the number.
    e.edition = ini.lireEntier(SECTION_DEFIS, cle("VD", n), 0);
    if (nettoyer(ini.lireChaine(SECTION_DEFIS, cle("VD", n))) == NOM_LISTE_CREOLE)
      e.liste = std::string(NOM_LISTE_CREOLE);
    e.mot = nettoyer(ini.lireChaine(SECTION_DEFIS, cle("M", n)));
    e.place = ini.lireEntier(SECTION_DEFIS, cle("NM", n), 0);
    e.valeur = ini.lireEntier(SECTION_DEFIS, cle("VM", n), 0);
    e.performance.jetons = ini.lireEntier(SECTION_DEFIS, cle("NJPHM", n), 0);
    e.performance.coups = ini.lireEntier(SECTION_DEFIS, cle("NCJHM", n), 0);
    e.performance.score = ini.lireEntier(SECTION_DEFIS, cle("SM", n), 0);
    e.performance.cumul = ini.lireEntier(SECTION_DEFIS, cle("CSHM", n), 0);
    e.nomPartie = nettoyer(ini.lireChaine(SECTION_DEFIS, cle("NP", n)));
    e.dateHeure = nettoyer(ini.lireChaine(SECTION_DEFIS, cle("DH", n)));
    // Kept even when its keys are missing, so entry n sits at index n - 1 and VerifierDefi can
    // take the size plus one as the next number.
    r.push_back(std::move(e));
  }
  return r;
}

void ecrireDefi(commun::FichierIni& ini, const EntreeDefi& e) {
  const int n = e.numero;
  // One key serves both forms: a name in `liste` takes precedence and `edition` is then not
  // written.
  if (e.liste.empty())
    ini.ecrireEntier(SECTION_DEFIS, cle("VD", n), e.edition);
  else
    ini.ecrireChaine(SECTION_DEFIS, cle("VD", n), e.liste);
  ini.ecrireChaine(SECTION_DEFIS, cle("M", n), e.mot);
  ini.ecrireEntier(SECTION_DEFIS, cle("NM", n), e.place);
  ini.ecrireEntier(SECTION_DEFIS, cle("VM", n), e.valeur);
  ini.ecrireEntier(SECTION_DEFIS, cle("NJPHM", n), e.performance.jetons);
  ini.ecrireEntier(SECTION_DEFIS, cle("NCJHM", n), e.performance.coups);
  ini.ecrireEntier(SECTION_DEFIS, cle("SM", n), e.performance.score);
  ini.ecrireEntier(SECTION_DEFIS, cle("CSHM", n), e.performance.cumul);
  // When a record is improved under the same number, a key left in place would show the earlier
  // game's name beside the new performance. The date below follows the same rule.
  if (e.nomPartie.empty())
    ini.effacerCle(SECTION_DEFIS, cle("NP", n));
  else
    ini.ecrireChaine(SECTION_DEFIS, cle("NP", n), e.nomPartie);
  if (e.dateHeure.empty())
    ini.effacerCle(SECTION_DEFIS, cle("DH", n));
  else
    ini.ecrireChaine(SECTION_DEFIS, cle("DH", n), e.dateHeure);
}

// Compares the programme and not the address, so a copy of the Creole edition is recognised too.
bool TDefi15Lettres::creole() const { return edition_ && edition_->programme == Edition::creole().programme; }

// Only the address of `edition` is kept, so it must outlive this object. The words of `dico` are
// copied and the dictionary is not needed after construction.
TDefi15Lettres::TDefi15Lettres(const TDico& dico, const Edition& edition) : edition_(&edition) {
  const int nombre = dico.NombreMots(LONGUEUR_DEFI);
  // A negative count would turn into a huge size_t in the cast; it is brought to 0 first.
  mots_.reserve(static_cast<size_t>(std::max(nombre, 0)));
  for (int i = 0; i < nombre; ++i) {
    Mot15 m{std::string(dico.motVue(LONGUEUR_DEFI, i)), 0};
    // The plain sum of the tile values, with no board bonus, so it differs from the score of the
    // turn.
    for (char c : m.mot) m.valeur += edition.valeur[edition.codeDeCaractere(c)];
    mots_.push_back(std::move(m));
  }
  // On the values and words themselves: a value past two digits sorts as well as any other.
  std::sort(mots_.begin(), mots_.end(), [](const Mot15& a, const Mot15& b) {
    if (a.valeur != b.valeur) return a.valeur > b.valeur;
    const int c = comparerSansCasse(a.mot, b.mot);
    // Words equal but for their case are told apart by their bytes. std::sort may leave equal
    // elements in any order, and the places must not depend on that.
    return c != 0 ? c < 0 : a.mot < b.mot;
  });
  // Has to follow the sort, as the place is the index plus one. For a word present twice, emplace
  // keeps the first place.
  for (size_t k = 0; k < mots_.size(); ++k) places_.emplace(mots_[k].mot, static_cast<int>(k + 1));
}

// The view points into `mots_` and must not be used once this object is gone.
std::string_view TDefi15Lettres::Mot(int place) const {
  if (place < 1 || place > nombreMots()) return {};
  return mots_[static_cast<size_t>(place - 1)].mot;
}

// The search is exact, byte for byte, with no change of case: the caller brings the word to the
// form of the list first, as VerifierDefi does.
int TDefi15Lettres::RangMot(std::string_view mot) const {
  const auto it = places_.find(std::string(mot));
  return it == places_.end() ? 0 : it->second;
}

int TDefi15Lettres::PointsMot(std::string_view mot) const {
  const int place = RangMot(mot);
  return place == 0 ? 0 : mots_[static_cast<size_t>(place - 1)].valeur;
}

// The comparison is strict, so among equal performances the first of `defis` is kept, which is the
// lowest number when they come from lireDefis.
std::string TDefi15Lettres::MeilleurDefi(const std::vector<EntreeDefi>& defis) {
  const EntreeDefi* meilleur = nullptr;
  for (const EntreeDefi& e : defis)
    if (!meilleur || defiPlusDifficile(e.performance, meilleur->performance)) meilleur = &e;
  return meilleur ? meilleur->mot : std::string();
}

TDefi15Lettres::Verification TDefi15Lettres::VerifierDefi(const TPartie& partie,
                                                          const std::filesystem::path& fichierIni,
                                                          const std::filesystem::path& fichierHtml,
                                                          const commun::Horloge& horloge) const {
  Verification v;
  const int t = partie.Tour - 1;
  // `t` indexes the per-turn records below, so a turn outside them ends the check with nothing
  // stored.
  if (t < 1 || t > partie.edition().nombreJetons) return v;
  const std::string mot = majuscules(partie.MotSolution[static_cast<size_t>(t)]);
  const int place = RangMot(mot);
  // Up to here no file has been opened: an ordinary move costs one search in the map.
  if (mot.size() != LONGUEUR_DEFI || place == 0) return v;

  PerformanceDefi p;
  // Tiles of the word that were already on the board count as the word's own: 22 tiles on the
  // board give 7, however many were laid this turn.
  p.jetons = partie.JetonsSurPlateau() - LONGUEUR_DEFI;
  p.coups = t - 1;
  p.score = partie.ScoreJoue[static_cast<size_t>(t)];
  // The total before this turn. A word laid on turn 1 has 0 turns of preparation and reads element
  // 0 of the records.
  p.cumul = partie.CumulJoue[static_cast<size_t>(t - 1)];

  commun::FichierIni ini(fichierIni);
  const std::vector<EntreeDefi> defis = lireDefis(ini);
  const auto trouve =
      std::find_if(defis.begin(), defis.end(), [&](const EntreeDefi& e) { return e.mot == mot; });
  // An equal performance returns here too, so the first game to reach it keeps its name and date.
  if (trouve != defis.end() && !meilleurePerformance(p, trouve->performance)) return v;

  EntreeDefi e;
  v.nouveau = trouve == defis.end();
  // An improved word keeps its number and overwrites its own keys; a new one goes after the last
  // entry read.
  e.numero = v.nouveau ? static_cast<int>(defis.size()) + 1 : trouve->numero;
  // The entry is stamped with the current list, so improving a record met under an older list
  // brings it back into the page.
  e.edition = creole() ? 0 : EDITION_LISTE_DEFIS;
  if (creole()) e.liste = std::string(NOM_LISTE_CREOLE);
  e.mot = mot;
  e.place = place;
  e.valeur = PointsMot(mot);
  e.performance = p;
  e.nomPartie = partie.NomPartie;
  e.dateHeure = DateHeureTexte(horloge);
  // ecrireDefi leaves the count alone. Without this line lireDefis would stop before the new
  // entry.
  if (v.nouveau) ini.ecrireEntier(SECTION_DEFIS, "ND", e.numero);
  ecrireDefi(ini, e);
  // Set before the files are written: to know whether the entry reached the disk, the caller must
  // look at `ecriture` too.
  v.enregistre = true;
  // The "+15" and "+1" give back what the performance leaves out, the word's tiles and its own
  // turn. With 7 tiles, 4 turns and 98 points after 210, the text reads 7+15 tiles, 4+1 turns and
  // 210+98=308 points.
  v.message = commun::formater(
      std::string(v.nouveau ? "Nouveau défi" : "Défi amélioré") +
          " (n°%d avec le mot %s à %d points) :\r\ren %d+15 jetons et %d+1 coups donnant %d points et un "
          "cumul "
          "de %d+%d=%d points.",
      {place, mot, e.valeur, p.jetons, p.coups, p.score, p.cumul, p.score, p.cumul + p.score});
  // Must come before GenererHtml, which reads the entries again from the file and not from `ini`.
  v.ecriture = ini.enregistrer();
  const commun::Resultat page = GenererHtml(fichierIni, fichierHtml);
  // The page is attempted even after a failed save, but the error of the settings file is the one
  // reported.
  if (v.ecriture && !page) v.ecriture = page;
  return v;
}

std::string TDefi15Lettres::pageHtml(const std::vector<EntreeDefi>& defis) const {
  // Chosen among all the entries, before the filter below. When the hardest word is not shown, no
  // row is bold.
  const std::string meilleur = MeilleurDefi(defis);
  const bool kreyol = creole();
  const std::string programme = kreyol ? "Mirelvana" : "Korventil";
  std::string page = debutPageHtml(
      "Défi " + programme + " n°1 : Former un mot de 15 lettres avec le moins de jetons possible",
      "Défi n°1 " + programme, "Défi n°1, " + programme);
  page += "<H1 align=\"center\">Défi " + programme +
          " n°1&nbsp;:<br>Former un mot de 15 lettres avec le moins de jetons "
          "possible</H1>\r";
  page +=
      "Voici la liste des défis relevés. La liste est triée par ordre décroissant de valeur des mots puis "
      "par "
      "ordre alphabétique.<br>Vous trouverez la liste complète des mots <a "
      "href=\"" +
      std::string(kreyol ? "./html/top15KA.txt" : "./html/top15.txt") +
      "\">ici</a>.<br> "
      "Le mot le plus difficile à placer jusqu'à ce jour apparaît en <b>gras</b>.<P>\r";
  page += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  page += "<tr><th colspan=3>Défi</th><th colspan=6>Performance</th></tr>\r";
  page +=
      "<tr><th>N°</th><th>Mot</th><th>Valeur</th><th>Jetons*</th><th>Coups*</th><th>Score</th><th>Cumul*</th>"
      "<th>Date/Heure</th><th>Nom de partie</th></tr>\r";

  // Each entry is shown at the place its word holds in the current list: an entry stored under an older
  // list, where the places differ, still faces its own word, and one whose word left the list is not shown.
  struct Ligne {
    int place;
    const EntreeDefi* entree;
  };
  std::vector<Ligne> lignes;
  for (const EntreeDefi& e : defis) {
    if (kreyol ? e.liste != NOM_LISTE_CREOLE : e.edition != EDITION_LISTE_DEFIS) continue;
    const int place = RangMot(e.mot);
    // The rows point into `defis`, which must not change while they are in use.
    if (place != 0) lignes.push_back({place, &e});
  }
  // Two entries for the same word share a place; the stable sort leaves them in the order of
  // `defis`.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const Ligne& a, const Ligne& b) { return a.place < b.place; });
  for (const Ligne& l : lignes) {
    const EntreeDefi& e = *l.entree;
    const bool gras = !meilleur.empty() && e.mot == meilleur;
    const char* const droite = " align=\"right\"";
    page += "<tr>";
    page += cellule(std::to_string(l.place), droite, gras);
    page += cellule("<TT>" + std::string(Mot(l.place)) + "</TT>", "", gras);
    // Taken from the current list and not from the entry, whose stored value may date from another
    // list.
    page += cellule(std::to_string(mots_[static_cast<size_t>(l.place - 1)].valeur), droite, gras);
    page += cellule(std::to_string(e.performance.jetons), droite, gras);
    page += cellule(std::to_string(e.performance.coups), droite, gras);
    page += cellule(std::to_string(e.performance.score), droite, gras);
    page += cellule(std::to_string(e.performance.cumul), droite, gras);
    // The placeholder stays out of echapperHtml, which would turn its ampersand into visible text.
    page += cellule(e.dateHeure.empty() ? "&nbsp;" : commun::echapperHtml(e.dateHeure), " align=\"center\"",
                    gras);
    page += cellule(e.nomPartie.empty() ? "&nbsp;" : "<TT>" + commun::echapperHtml(e.nomPartie) + "</TT>", "",
                    gras);
    page += "</tr>\r";
  }
  page += std::string("</tbody></table>\r(*) Dernier coup du mot de 15 ") + (kreyol ? "jetons" : "lettres") +
          " <b>exclu</b>.\r<H2>Légende</H2>\r";
  page += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  page += "<tr><th>Nature</th><th>Description</th></tr>\r";
  const char* const LEGENDE[][2] = {
      {"Valeur", "Cumul de la valeur des lettres du mot de quinze lettres, hors bonus et jokers"},
      {"Jetons", "Nombre de jetons posés ne faisant pas partie du mot de quinze lettres"},
      {"Coups",
       "Nombre de coups de préparation qu'il a fallu avant de pouvoir poser le mot de quinze lettres"},
      {"Score", "Score obtenu lors de la pose du mot de quinze lettres"},
      {"Cumul", "Cumul des scores avant la pose du mot de quinze lettres"},
      {"Date/Heure", "Date et heure auxquelles le défi a été relevé"},
      {"Nom de partie", "Nom de la partie dans le cas où elle a été enregistrée"},
  };
  for (const auto& [nature, description] : LEGENDE) {
    std::string texte = description;
    // The Creole word of fifteen tiles may hold more letters.
    const std::string lettres = "quinze lettres";
    // Only the first occurrence is replaced, which is enough as no description holds the phrase
    // twice.
    if (kreyol && texte.find(lettres) != std::string::npos)
      texte.replace(texte.find(lettres), lettres.size(), "quinze jetons");
    page += std::string("<tr><td><b>") + nature + "</b></td><td>" + texte + "</td></tr>\r";
  }
  page += "</tbody></table>\r</body></html>";
  return page;
}

// Works from the settings file alone, so the page can be rebuilt without a move being played, for
// instance after a change of list.
commun::Resultat TDefi15Lettres::GenererHtml(const std::filesystem::path& fichierIni,
                                             const std::filesystem::path& fichierHtml) const {
  const commun::FichierIni ini(fichierIni);
  return ecrireRapportHtml(fichierHtml, pageHtml(lireDefis(ini)));
}

std::string TDefi15Lettres::texteListe() const {
  // "15 lettres" or "15 jetons": the edition's word for what a word's length counts.
  std::string r = "Mots de " + commun::formater(std::string(edition_->texteTailleMot), {LONGUEUR_DEFI}) +
                  ", par valeur décroissante puis par ordre alphabétique (" + std::to_string(mots_.size()) +
                  " mots)\r\n\r\n";
  // Numbers the words as `places_` does, so a place shown in the page finds the same word here.
  for (size_t k = 0; k < mots_.size(); ++k)
    r += commun::formater("%5d  %s  %3d points\r\n",
                          {static_cast<int>(k + 1), edition_->lisible(mots_[k].mot), mots_[k].valeur});
  return r;
}

}  // namespace korventil
