// "Parties.html" and "Records.html": the played games with their per-type averages, and every record.
#include <cmath>

#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/html.h"
#include "engine/flux/parties_jouees.h"
#include "engine/flux/reglages.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

using commun::formater;

// `texte` goes in as ready HTML, so callers escape plain names first. Type 2 is shown in green, a
// colour that the legend of the games page repeats as its own literal; the two must change
// together.
std::string enveloppeType(int type, const std::string& texte) {
  return type == 2 ? "<FONT COLOR=\"#00FF00\">" + texte + "</FONT>" : texte;
}

// Pads with spaces, then turns them into zeros: 65 seconds gives " 1: 5", then "01:05". Minutes do
// not roll over into hours, so 3725 seconds shows as "62:05".
std::string texteTemps(int secondes) {
  std::string r = formater("%2d:%2d", {secondes / 60, secondes % 60});
  for (char& c : r)
    if (c == ' ') c = '0';
  return r;
}

// Converting an infinite or NaN double to int is undefined in C++, so such values become 0 before
// the cast.
int arrondiEntier(double v) { return std::isfinite(v) ? static_cast<int>(commun::arrondiPair(v)) : 0; }

// A zero divisor gives 0, so a game with no turns or a zero top still gets its row, with zeros or
// blank cells instead of infinities.
double quotient(double a, double b) { return b != 0 ? a / b : 0.0; }

std::string legendeDifficulte() {
  return legendeDifficulteHtml(
      "Evaluation du niveau de difficulté donnée à partir du pourcentage de solutions atteignant au moins la "
      "moitié du score du top&nbsp;: ");
}

std::string ligneLegende(const char* intitule, const std::string& description) {
  return formater("<tr><td><I>%s</I></td><td>%s</td></tr>\r", {intitule, description});
}

// Running sums of one game type for its average row.
struct SommesType {
  int nombre = 0;
  // `sommeMoyennes` adds the per-game solution means already rounded to integers. `ncAvecBonus`
  // holds the turns of the games that also fed `nsb`, so the bonus average ignores games with no
  // such count.
  int64_t nc = 0, s = 0, j = 0, t = 0, tr = 0, sommeMoyennes = 0, nsb = 0, ncAvecBonus = 0;
  // `tPourD` and `sPourE` are gathered under the same condition as `d` and `e`, so both sides of
  // each ratio cover the same games.
  double d = 0, tPourD = 0, e = 0, sPourE = 0;
  int nombreE = 0;
  // Kept as the sum of the solution means times the mean of r / s, so the average row divides it
  // by the number of games. With games (r 10, s 100) and (r 30, s 200): first 10, then (30*300/200
  // + 1*10*300/100) / 2 = 37, shown as 37 / 2 = 18 in integer arithmetic.
  int64_t a = 0;  // weighted mean position
};

// Colour and text of the proposed score against the top.
std::string couleurScore(double s, double t) { return CouleurRapport(false, quotient(s, t)); }
std::string rapportScore(double s, double t, uint8_t mode) {
  return formater("%.1f%s", {multiplicateurRapport(mode) * quotient(s, t), suffixeRapport(mode)});
}

}  // namespace

// Builds the page in memory and touches no file. Games keep the order of `parties`, and the loop
// that writes their rows also gathers the sums for the average rows.
std::string partiesHtml(const std::vector<EntreePartie>& parties, uint8_t mode, const Edition& edition) {
  const std::string programme(edition.programme);
  std::string page = debutPageHtml("Parties jouées - " + programme, "Parties jouées " + programme,
                                   "Parties jouées, " + programme);
  page += "<H1 align=\"center\">Parties jouées - " + programme + "</H1>\r";
  page += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  // Fifteen columns: six headers span both rows, then Score covers three and Moyenne six. Game
  // rows fill fifteen cells and average rows start with a colspan of 3, so a column added here has
  // to be added in both.
  page +=
      "<tr><th rowspan=2><I>N°</I></th><th rowspan=2><I>Nom</I></th><th rowspan=2><I>Date Heure</I></th>"
      "<th rowspan=2><I>Coups</I></th><th rowspan=2><I>Reliquat</I></th><th rowspan=2><I>Temps</I></th>"
      "<th colspan=3>Score</th><th colspan=6>Moyenne</th></tr>\r";
  page +=
      "<tr><th>Proposé</th><th>Joué</th><th>Top</th><th>Rang</th><th>Solutions</th><th>Bonus&nbsp;50</th>"
      "<th>Niv.de diff.</th><th>Rech.Sol.(s)</th><th>Nb Sol./s</th></tr>\r";

  // Indexed directly by game type, so entry 0 stays unused.
  SommesType sommes[3];
  int i = 0;
  for (const EntreePartie& p : parties) {
    ++i;
    const bool typeConnu = p.TP == 1 || p.TP == 2;
    const int type = typeConnu ? p.TP : 0;
    const std::string nom = p.N.empty() ? "<I>[Sans nom]</I>" : commun::echapperHtml(p.N);
    const int r = arrondiEntier(quotient(p.RM, p.NC));
    const int s = arrondiEntier(quotient(p.NSM, p.NC));
    // The NDP flag selects the pair to rate: the top total with NSSEMT / 1000, or the mean
    // solution count with NSSEMT per turn. `valeurD` below repeats that choice to keep the number
    // for the averages and the asterisk.
    const Difficulte d =
        p.NDP ? EvaluerDifficulte(p.T, p.NSSEMT / 1000.0) : EvaluerDifficulte(s, quotient(p.NSSEMT, p.NC));
    const double valeurD = p.NDP ? p.NSSEMT / 1000.0 : quotient(p.NSSEMT, p.NC);
    // TCS is in hundredths of a second, so 1200 over 10 turns gives 1.2 seconds a turn; with `s`
    // at 300 the last column shows 300 / 1.2 = 250 solutions per second.
    const double e = quotient(p.TCS, p.NC) / 100.0;
    // Some cells take two or three arguments, so placeholders and arguments must be edited
    // together. Absent figures become a non-breaking space.
    page += formater(
        "<tr><td align=\"right\">%d.</td><td>%s</td><td align=\"center\">%s</td><td align=\"right\">%d</td>"
        "<td><TT>%s</TT></td><td align=\"center\">%s</td><td align=\"right\">%d (<font "
        "color=\"%s\">%s</font>)"
        "</td><td align=\"right\">%d</td><td align=\"right\">%d</td><td align=\"right\">%d</td>"
        "<td>sur&nbsp;%d%s</td><td align=\"right\">%s</td>\r<td align=\"center\"><img src=\"%s\" width=55 "
        "height=13 alt=\"%s\">\r<td align=\"right\">%s</td>\r<td align=\"right\">%s</td></tr>\r",
        {i, enveloppeType(type, nom), p.DH.empty() ? "&nbsp;" : commun::echapperHtml(p.DH), p.NC,
         p.R.empty() ? "&nbsp;" : commun::echapperHtml(p.R), texteTemps(p.TR), p.S, couleurScore(p.S, p.T),
         rapportScore(p.S, p.T, mode), p.J, p.T, r, s, !p.NDP && valeurD != 0 ? "*" : "",
         p.NSB != 0 ? formater("%.1f", {quotient(p.NSB, p.NC)}) : "&nbsp;", d.image,
         libelleDifficulte(d.note), e != 0 ? formater("%.2f", {e}) : "&nbsp;",
         e != 0 ? formater("%d", {arrondiEntier(s / e)}) : "&nbsp;"});
    // The row is already written: a game of unknown type is numbered and listed, but joins no
    // average.
    if (!typeConnu) continue;

    SommesType& somme = sommes[type];
    // Read before this game's mean is added: the formula for `a` needs the old sum to undo the
    // previous scaling and the new one to apply the current.
    const int64_t avant = somme.sommeMoyennes;
    ++somme.nombre;
    somme.nc += p.NC;
    somme.s += p.S;
    somme.j += p.J;
    somme.t += p.T;
    somme.tr += p.TR;
    somme.sommeMoyennes += s;
    if (p.NSB > 0) {
      somme.nsb += p.NSB;
      somme.ncAvecBonus += p.NC;
    }
    if (valeurD > 0) {
      somme.d += valeurD;
      somme.tPourD += p.T;
    }
    if (e > 0) {
      somme.e += e;
      somme.sPourE += s;
      ++somme.nombreE;
    }
    // A game without solutions (hand-edited) leaves the weighted position as it was.
    if (somme.nombre == 1)
      somme.a = r;
    else if (s != 0 && avant != 0)
      somme.a = (r * somme.sommeMoyennes / s + (somme.nombre - 1) * somme.a * somme.sommeMoyennes / avant) /
                somme.nombre;
  }

  // A single game is its own average, so no average row is written for it. With two or more games,
  // a type gets a row even if it holds just one of them.
  if (parties.size() > 1)
    for (int type = 1; type <= 2; ++type) {
      const SommesType& m = sommes[type];
      if (m.nombre == 0) continue;
      // The rating comes from the summed tops and summed values, not from averaging the notes of
      // the games.
      const Difficulte d = EvaluerDifficulte(static_cast<int32_t>(m.tPourD), m.d);
      // The score ratio uses totals, so games with a high top weigh more: 300 of 600 and 900 of
      // 1000 give 1200 / 1600 = 75 %, not the 70 % mean of the two. Speed works alike, summed
      // solution means over summed seconds. Position and solutions are truncated by integer
      // division, where turns, time and scores go through `arrondiEntier`.
      page += formater(
          "<tr><td colspan=3><B>Moyenne des parties de type %s</B></td><td align=\"right\"><B>%d</B></td>"
          "<td><I>&nbsp;</I></td><td align=\"center\"><B>%s</B></td><td align=\"right\"><B>%d (<font "
          "color=\"%s\">%s</font>)</B></td>\r<td align=\"right\"><B>%d</B></td><td "
          "align=\"right\"><B>%d</B></td>"
          "<td align=\"right\"><B>%d</B></td><td><B>sur&nbsp;%d</B></td><td align=\"right\"><B>%s</B></td>\r"
          "<td align=\"center\"><img src=\"%s\" width=55 height=13 alt=\"%s\">\r<td "
          "align=\"right\"><B>%s</B></td>"
          "\r<td align=\"right\"><B>%s</B></td></tr>\r",
          {enveloppeType(type, nomTypePartie(type)), arrondiEntier(quotient(m.nc, m.nombre)),
           texteTemps(arrondiEntier(quotient(m.tr, m.nombre))), arrondiEntier(quotient(m.s, m.nombre)),
           couleurScore(static_cast<double>(m.s), static_cast<double>(m.t)),
           rapportScore(static_cast<double>(m.s), static_cast<double>(m.t), mode),
           arrondiEntier(quotient(m.j, m.nombre)), arrondiEntier(quotient(m.t, m.nombre)),
           static_cast<int>(m.a / m.nombre), static_cast<int>(m.sommeMoyennes / m.nombre),
           m.ncAvecBonus != 0 ? formater("%.1f", {quotient(m.nsb, m.ncAvecBonus)}) : "&nbsp;", d.image,
           libelleDifficulte(d.note), m.e != 0 ? formater("%.2f", {m.e / m.nombreE}) : "&nbsp;",
           m.e != 0 ? formater("%d", {arrondiEntier(m.sPourE / m.e)}) : "&nbsp;"});
    }
  page += "</tbody></table>\r";

  page += "<H2>Légende</H2>\r";
  page += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  page += "<tr><th><I>Intitulé</I></th><th><I>Description</I></th></tr>\r";
  page +=
      ligneLegende("Nom",
                   "Nom de fichier de la partie enregistrée. Si la partie n'a pas été enregistrée, <I>[Sans "
                   "nom]</I> est affiché. Si le nom de partie est coloré, il s'agit d'une partie de type non "
                   "standard (<FONT COLOR=\"#00FF00\">vert</FONT>=parties \"joker\")");
  page += ligneLegende("Date Heure", "Date et heure auxquelles la partie s'est terminée.");
  page += ligneLegende("Coups", "Nombre de coups joués dans la partie.");
  page += ligneLegende("Reliquat", "Jetons non joués (le cas échéant).");
  page += ligneLegende(
      "Score Proposé",
      "Score de la partie concernant uniquement les propositions du joueur. Les nuances de couleurs sont "
      "relatives "
      "à la performance&nbsp;: <font color=\"#FF0000\">rouge</font>=très faible, <font "
      "color=\"#FFA000\">orange</font>=faible, <font color=\"#FFFF00\">jaune</font>=moyenne et <font "
      "color=\"#00FF00\">vert</font>=bonne.");
  page += ligneLegende(
      "Score Joué",
      "Score de la partie concernant uniquement les propositions placées sur le plateau de jeu.");
  page += ligneLegende(
      "Score Top", "Score Top de la partie (cumul des scores des meilleurs coups possibles à chaque tour).");
  page += ligneLegende("Temps", "Temps de réflexion écoulé durant la partie.");
  page +=
      ligneLegende("Rang",
                   "Position moyenne des propositions du joueur dans le classement de toutes les solutions "
                   "possibles selon l'ordre décroissant de leur score.");
  // Explains the asterisk printed after the solution count; it must stay in step with the NDP test
  // in the game rows.
  page += ligneLegende("Solutions",
                       "Nombre moyen de solutions jouables distinctes (jetons posés différents).<br><br>(*) "
                       "Niveau de difficulté "
                       "pondéré sur le nombre de solutions (Parties jouées avec la version 1.5 de " +
                           programme +
                           ") "
                           "et non le score top "
                           "(versions 1.5.1 ou ultérieures).");
  page += ligneLegende(
      "Bonus 50",
      "Nombre moyen par tour de solutions possibles ayant un bonus de 50 points pour placement de "
      "tous les jetons sur le plateau de jeu.");
  page += ligneLegende("Niv.de diff.", legendeDifficulte());
  page +=
      ligneLegende("Rech.Sol.",
                   "Temps nécessaire qu'il a fallu pour calculer toutes les solutions (exprimé en secondes). "
                   "Information pour les parties générées avec une version 1.6 ou ultérieure uniquement.");
  page +=
      ligneLegende("Nb Sol./s",
                   "Nombre moyen de solutions trouvées en une seconde. Information pour les parties générées "
                   "avec une version 1.6 ou ultérieure uniquement.");
  page += "</tbody></table>\r";
  page += "</body></html>\r";
  return page;
}

namespace {

// Validity is tested before emptiness: an invalid record shows a dash, a valid but empty one shows
// "Aucun record". The type colour is applied around these placeholders too.
std::string celluleRecord(const TRecord& r, const Edition& edition, uint8_t mode) {
  std::string contenu;
  if (!r.EstValide()) {
    contenu = "<i>-</i>";
  } else if (r.EstVide()) {
    contenu = "<i>Aucun record</i>";
  } else {
    const std::string lib =
        !r.Lib.empty() && r.mesure() != MesureNivDiff ? formater("(%s)<br>", {r.Lib}) : std::string();
    const std::string nom = commun::echapperHtml(r.Nom);
    std::string origine, tour;
    // Turn 0 stands for a whole-game record, whose name takes a line of its own. Otherwise name
    // and turn share one line, as in "nom : Tour 12", and the break comes after the turn.
    if (r.Tour != 0) {
      origine = r.Nom.empty() ? "" : nom + "&nbsp;: ";
      tour = formater("Tour %d<br>", {r.Tour});
    } else {
      origine = r.Nom.empty() ? "" : nom + "<br>";
    }
    contenu = formater("<b>%s</b><br>%s<i>%s%s</i>%s", {r.TexteValeur(edition, true, mode), lib, origine,
                                                        tour, commun::echapperHtml(r.DtHr)});
  }
  return formater("<td align=\"center\">%s</td>", {enveloppeType(r.TypePartie(), contenu)});
}

// Nine cells in the order of the page's headers: for groups 0, 1 and 2, the turn record, then the
// whole-game records of types 1 and 2. The turn cell has no column per type, so its colour is what
// tells which type it came from.
std::string cellulesMesure(const TRecords& records, const Edition& edition, uint8_t sens, uint8_t mesure,
                           uint8_t mode) {
  std::string r;
  for (uint8_t g = 0; g < 3; ++g) {
    r += celluleRecord(records.MeilleurDesTypes(g, PorteeTour, sens, mesure), edition, mode);
    r += celluleRecord(records.record(g, PorteePrt, sens, mesure, 1), edition, mode);
    r += celluleRecord(records.record(g, PorteePrt, sens, mesure, 2), edition, mode);
  }
  return r;
}

}  // namespace

std::string recordsHtml(const TRecords& records, const Edition& edition, uint8_t mode) {
  const std::string programme(edition.programme);
  std::string page = debutPageHtml("Records - " + programme, "Records " + programme, "Records, " + programme);
  page += "<H1 align=\"center\">Records - " + programme + "</H1>\r";
  page += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  page +=
      "<tr><th rowspan=2>Nature</th><th>Source</th><th colspan=3>Générale</th><th colspan=3>Proposition</th>"
      "<th colspan=3>Top</th></tr>\r";
  page += "<tr><th>Niveau</th>";
  for (int g = 0; g < 3; ++g)
    page += "<th>Tour</th><th>Partie Standard</th><th>" + enveloppeType(2, "Partie Joker") + "</th>";
  page += "</tr>\r";
  for (uint8_t m = 0; m < NOMBRE_MESURES; ++m) {
    // These four measures take two rows, lowest then highest. The name cell spans both, so the
    // second row starts at the Max cell; other measures show the highest in one row, with the name
    // stretched over the two leading columns.
    const bool deuxLignes =
        m == MesureNivDiff || m == MesureNbSol || m == MesureTpsCalcSol || m == MesureNbSolParSec;
    if (deuxLignes) {
      page += formater("<tr><td rowspan=2><b>%s</b></td><td align=\"center\"><b>Min*</b></td>%s</tr>\r",
                       {libelleMesure(m), cellulesMesure(records, edition, SensMin, m, mode)});
      page += formater("<tr><td align=\"center\"><b>Max</b></td>%s</tr>\r",
                       {cellulesMesure(records, edition, SensMax, m, mode)});
    } else {
      page += formater("<tr><td colspan=2><b>%s</b></td>%s</tr>\r",
                       {libelleMesure(m), cellulesMesure(records, edition, SensMax, m, mode)});
    }
  }
  page += "</tbody></table>\r";
  page += "(*) Valeur nulle exclue.\r";
  page += "<H2>Légende</H2>\r";
  page += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  page += "<tr><th><I>Nature</I></th><th><I>Description</I></th></tr>\r";
  // Mirrors the layout built by `celluleRecord`: value, text in parentheses, name and turn, date;
  // a change there needs one here.
  page +=
      "<tr><td><I>Détail du record</I></td><td "
      "align=\"center\"><b>Valeur</b><br>(Infos&nbsp;complémentaires)<br>"
      "<i>Nom&nbsp;de&nbsp;la&nbsp;partie&nbsp;:&nbsp;Tour</i><br>Date&nbsp;heure</td></tr>\r";
  page +=
      ligneLegende("Rang",
                   "Position des propositions du joueur dans le classement de toutes les solutions possibles "
                   "selon l'ordre décroissant de leur score.");
  page += ligneLegende("Nombre de solutions (Nb sol.)",
                       "Nombre de solutions jouables distinctes (jetons posés différents) lors d'un tour.");
  page += ligneLegende(
      "Top", "Score maximal lors d'un tour ou somme des scores maximaux de chaque tour pour une partie.");
  page += ligneLegende("Rapport Score/Top",
                       "Rapport (en % ou /20 selon l'option d'affichage des rapports) entre le score de la "
                       "proposition et le top lors d'un tour.");
  page += ligneLegende("Niveau de difficulté", legendeDifficulte());
  page += ligneLegende(
      "Tps de calc. des sol.",
      "Temps nécessaire qu'il a fallu pour calculer toutes les solutions (exprimé en secondes).");
  page += ligneLegende("Nb sol. trouvées / s.", "Nombre moyen de solutions trouvées en une seconde.");
  page += "</tbody></table>\r";
  page += "</body></html>\r";
  return page;
}

commun::Resultat GenererPartiesHtml(const std::vector<EntreePartie>& parties,
                                    const std::filesystem::path& dossier, uint8_t mode,
                                    const Edition& edition) {
  return ecrireRapportHtml(dossier / NOM_FICHIER_PARTIES, partiesHtml(parties, mode, edition));
}

// Same page, but the games are read from the ini file, so it shows what that file holds instead of
// a list in memory.
commun::Resultat GenererPartiesHtml(const std::filesystem::path& fichierIni,
                                    const std::filesystem::path& dossier, uint8_t mode,
                                    const Edition& edition) {
  const commun::FichierIni ini(fichierIni);
  return ecrireRapportHtml(dossier / NOM_FICHIER_PARTIES, partiesHtml(lireParties(ini), mode, edition));
}

commun::Resultat GenererRecordsHtml(const TRecords& records, const Edition& edition,
                                    const std::filesystem::path& dossier, uint8_t mode) {
  return ecrireRapportHtml(dossier / NOM_FICHIER_RECORDS, recordsHtml(records, edition, mode));
}

}  // namespace korventil
