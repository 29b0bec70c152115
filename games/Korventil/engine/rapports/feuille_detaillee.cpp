// The detailed match sheet page.
#include "engine/rapports/feuille_detaillee.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "core/html.h"
#include "core/texte.h"
#include "engine/flux/feuille_match.h"
#include "engine/flux/reglages.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

using commun::formater;

// Report colour of each premium code 0..4.
constexpr const char* COULEURS_PRIMES_HTML[5] = {"#C0C0C0", "#00FFFF", "#4040FF", "#FFC0C0", "#FF0000"};

// Code characters of the sheet or the game (cp1252) as text of the page, spelled as the player reads
// them: a page in ISO-8859-1 would otherwise show an edition's internal code bytes.
std::string texteHtml(const Edition& edition, std::string_view codes) {
  // The escaping comes last, so whatever lisible and the conversion to UTF-8 yield is covered by
  // it too. Callers then put their own tags around the result, never inside the argument.
  return commun::echapperHtml(commun::cp1252VersUtf8(edition.lisible(codes)));
}

// Packs the three flags of a sheet letter into the bit mask that BaliseHtml tests. With no flag
// set the mask is 0 and BaliseHtml adds no style tag.
unsigned styleHtml(const commun::StyleTexte& style) {
  return (style.gras ? StyleGras : 0u) | (style.italique ? StyleItalique : 0u) |
         (style.souligne ? StyleSouligne : 0u);
}

// A top score of 0 gives 0.0 here, so ligneTour never prints an infinity or a NaN in its two ratio
// columns.
double quotient(double a, double b) { return b != 0 ? a / b : 0.0; }

// Seconds of a time held in days, to the nearest (a damaged game's odd value gives 0).
int64_t secondes(double jours) {
  // A day has 86400 seconds: 0.001 day is 86.4 s, which rounds to 86.
  const double s = jours * 86400.0;
  // Both tests run before the rounded value becomes an int64_t: a NaN, an infinity or a huge
  // number has no valid integer counterpart.
  return std::isfinite(s) && std::fabs(s) < 1e12 ? commun::arrondiPair(s) : 0;
}

// Minutes are not folded into hours: 3725 s gives "62:05". The seconds are padded to two digits.
std::string texteTemps(int64_t s) {
  return formater("%d:%02d", {static_cast<long long>(s / 60), static_cast<long long>(s % 60)});
}

// "-" in a demonstration; otherwise m:ss, red once the whole minutes reach the turn's limit when `colore`.
std::string celluleTemps(bool demonstration, double jours, int dureeTour, bool colore) {
  // A demonstration leaves here, before any colour is chosen, so its dash is never red or green.
  if (demonstration) return "-";
  const int64_t s = secondes(jours);
  const std::string texte = texteTemps(s);
  if (!colore) return texte;
  // Compares whole minutes of the rounded time: with a limit of 3, 179 s is 2 minutes and stays
  // green, while 180 s is 3 and turns red. 179.6 s has already been rounded to 180, so it is red
  // as well.
  return BaliseHtml(texte, s / 60 >= dureeTour ? "#FF0000" : "#00FF00", StyleNormal);
}

// The URL and the text both land inside double-quoted attributes, and the text made by
// EvaluerDifficulte holds a "greater than" sign, so each is escaped here and must arrive
// unescaped.
std::string imageDifficulte(const Difficulte& d) {
  return formater("<img src=\"%s\" width=55 height=13 alt=\"%s\">",
                  {commun::echapperHtml(d.image), commun::echapperHtml(d.texte)});
}

// Rebuilds the draw of turn t one character at a time from the sheet. As soon as the sheet has no
// style for one position, the styled part is dropped and the whole draw is returned plain, unlike
// MotColoreHtml, which keeps the letters already coloured.
std::string tirageHtml(const TPartie& partie, const TFeuilleMatch& feuille, int t) {
  const std::string& tirage = partie.TexteTirage[static_cast<size_t>(t)];
  std::string r;
  for (int k = 1; k <= static_cast<int>(tirage.size()); ++k) {
    // StyleLettre fills both variables. The character shown is the one the sheet returns; the
    // game's own draw only sets how many positions are asked for, counted from 1.
    commun::StyleTexte style;
    char c = 0;
    if (!feuille.StyleLettre(t, k, style, c)) return texteHtml(partie.edition(), tirage);
    // The test is for italics alone: a letter that is also bold or underlined keeps its style as
    // it is.
    unsigned s = styleHtml(style);
    // Older sheets show new tiles in italics, newer ones underlined: the page shows both underlined.
    if (s == StyleItalique) s = StyleSouligne;
    // The view covers a single local character, which is enough because texteHtml returns a string
    // of its own. One code byte may be spelled with two letters, and both then sit inside the same
    // tags.
    r += BaliseHtml(texteHtml(partie.edition(), std::string_view(&c, 1)), "", s);
  }
  return r;
}

// With two-letter tiles the draw heading spans the turn and draw columns, which take the lower rows.
std::string enTete(uint8_t mode, bool jetonsDoubles) {
  // Builds three heading rows over 29 columns: 2 for turn and draw, 2 + 2 for the words, 3 + 3 for
  // scores, 2 for times and 15 for statistics. ligneTour fills the same 29 cells in the same
  // order, so a column added here needs its cell there and a wider colspan in the first row. The
  // table opened here is closed by legendes.
  const std::string suffixe = suffixeRapport(mode);
  std::string r = std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  // Without two-letter tiles, the turn and draw headings span all three rows. With them, a single
  // heading spans both columns and leaves the two lower rows to the cells added below.
  r += jetonsDoubles ? "<tr><th colspan=2 align=\"center\"><I>Tirage</I></th>"
                     : "<tr><th rowspan=3 align=\"center\"><I>T.</I></th><th rowspan=3 "
                       "align=\"center\"><I>Tirage</I></th>";
  r += "<th colspan=2 align=\"center\"><I>Proposition</I></th><th colspan=2 align=\"center\"><I>Solution "
       "jouée</I></th><th colspan=3 align=\"center\"><I>Score Tour</I></th><th colspan=3 "
       "align=\"center\"><I>Score "
       "Partie</I></th><th colspan=2 align=\"center\"><I>Tps réflexion</I></th><th colspan=15 "
       "align=\"center\"><I>Statistiques</I></th></tr>\r";
  r += "<tr>";
  // These two cells exist only in the two-letter layout; in the other one the first row's rowspan
  // of 3 already covers their place, and adding them would push the rest of the row two columns to
  // the right.
  if (jetonsDoubles)
    r += "<th rowspan=2 align=\"center\"><I>T.</I></th><th rowspan=2 align=\"center\"><I>Tirage</I></th>";
  r += "<th rowspan=2 align=\"center\"><I>Pos.</I></th><th rowspan=2><I>Mot<br>principal</I></th>"
       "<th rowspan=2 align=\"center\"><I>Pos.</I></th><th rowspan=2><I>Mot<br>principal</I></th>"
       "<th rowspan=2><I>Prp</I></th><th rowspan=2><I>Joué</I></th><th rowspan=2><I>Top</I></th>"
       "<th rowspan=2><I>Prp</I></th><th rowspan=2><I>Joué</I></th><th rowspan=2><I>Top</I></th>"
       "<th rowspan=2 align=\"center\"><I>Tour</I></th><th rowspan=2 align=\"center\"><I>Partie</I></th>"
       "<th rowspan=2><I>Rang</I></th><th rowspan=2><I>Solutions</I></th><th "
       "rowspan=2><I>Dont<br>B.50</I></th>"
       "<th rowspan=2><I>Niveau de<br>difficulté</I></th><th rowspan=2><I>Rech.<br>sol.(s)</I></th>"
       "<th rowspan=2><I>Nb Sol./s</I></th><th colspan=7 align=\"center\"><I>Moyennes</I></th>"
       "<th colspan=2 align=\"center\"><I>Scores" +
       suffixe + "</I></th></tr>\r";
  // The third row holds just the 7 means and the 2 score ratios, because the other headings span
  // down over it.
  r += "<tr><th><I>Temps</I></th><th><I>Rang</I></th><th><I>Solutions</I></th><th><I>B.50</I></th>"
       "<th><I>Niv.de diff.</I></th><th><I>R.sol.(s)</I></th><th><I>Nb Sol./s</I></th>"
       "<th align=\"center\"><I>T.</I></th><th align=\"center\"><I>P.</I></th></tr>\r";
  return r;
}

// Turns the stored figures of turn t into one table row. The turn must be at least 1, since the
// means divide by it, and within the game's arrays; feuilleMatchDetailleeHtml keeps it so.
std::string ligneTour(const TPartie& partie, const TFeuilleMatch& feuille, int t, uint8_t mode) {
  const size_t i = static_cast<size_t>(t);
  const int m = multiplicateurRapport(mode);
  const bool demo = partie.Demonstration != 0;
  // The conversion to double comes before the multiplication and division, so no fraction is lost:
  // a proposal of 30 against a top of 40 gives 75.0 with a multiplier of 100.
  const double rapportTour = quotient(static_cast<double>(partie.ScorePropose[i]) * m, partie.ScoreTop[i]);
  const double rapportPartie = quotient(static_cast<double>(partie.CumulPropose[i]) * m, partie.CumulTop[i]);

  // DureeTour limits a single turn, so the turn's time and the mean are coloured against it, while
  // the running total is left plain.
  const std::string tempsTour = celluleTemps(demo, partie.TempsReflexion[i], partie.DureeTour, true);
  const std::string tempsPartie = celluleTemps(demo, partie.CumulReflexion[i], partie.DureeTour, false);
  const std::string tempsMoyen = celluleTemps(demo, partie.CumulReflexion[i] / t, partie.DureeTour, true);

  std::string propose = std::to_string(partie.ScorePropose[i]);
  if (partie.PropSeptJetons[i]) propose = BaliseHtml(propose, "", StyleSouligne);
  // The star, or a space in its place, is added after the underlining and so stays outside the
  // underlined score. It depends on equal scores, not on equal words: another move worth as much
  // as the top gets it too.
  propose = (partie.ScorePropose[i] == partie.ScoreTop[i] ? "*" : " ") + propose;
  std::string joue = std::to_string(partie.ScoreJoue[i]);
  if (partie.TopSeptJetons[i]) joue = BaliseHtml(joue, "", StyleSouligne);

  // An empty word becomes a non-breaking space so that the cell still has content; the same filler
  // serves the B.50 and search cells below.
  const std::string motProp = partie.MotPropose[i].empty() ? "&nbsp;" : MotColoreHtml(partie, feuille, t, 0);
  const std::string motSol = partie.MotSolution[i].empty() ? "&nbsp;" : MotColoreHtml(partie, feuille, t, 1);

  const Difficulte difficulteTour = EvaluerDifficulte(partie.NbSolutions[i], partie.SolutionsDemiTop[i]);
  // For the game, the cumulative top takes the place of the solution count and CumulDifficulte
  // that of the half-top count; the pair goes through the same percentage formula as a turn.
  const Difficulte difficultePartie = EvaluerDifficulte(partie.CumulTop[i], partie.CumulDifficulte[i]);

  // Below format 352 the four search cells keep their non-breaking space, whatever the search
  // fields hold.
  const bool recherchesConnues = partie.NumeroFormat >= 352;
  std::string rechTour = "&nbsp;", vitesseTour = "&nbsp;", rechMoyen = "&nbsp;", vitesseMoyenne = "&nbsp;";
  // The test for zero protects the division below. With 1200 solutions in 0.8 s the cells read
  // 0.80 and 1500.
  if (recherchesConnues && partie.TempsRecherche[i] != 0) {
    rechTour = formater("%.2f", {partie.TempsRecherche[i]});
    vitesseTour = formater("%.0f", {partie.NbSolutions[i] / partie.TempsRecherche[i]});
  }
  if (recherchesConnues && partie.CumulRecherche[i] != 0) {
    rechMoyen = formater("%.2f", {partie.CumulRecherche[i] / t});
    // The mean speed is total solutions over total time, not the mean of the turns' speeds, so a
    // long search weighs more than a short one.
    vitesseMoyenne = formater("%.0f", {partie.CumulSolutions[i] / partie.CumulRecherche[i]});
  }

  // RangMoyen holds a running sum in spite of its name, and the division by t makes it a mean. The
  // fraction is dropped: a sum of 7 after 2 turns gives 3.
  const int rangMoyenBrut = partie.RangMoyen[i] / t;
  // A sum smaller than the number of turns would give rank 0; 1 is shown instead. The ordinal
  // ending further down tests the raw mean, and both 0 and 1 lead to the ending of "1er".
  const int rangMoyen = std::max(rangMoyenBrut, 1);
  // The star on the first turn points to the legend's note about the division by 14. The stored
  // count is printed as it is; nothing is divided here.
  const std::string b50 =
      partie.SolutionsB50[i] == 0 ? "&nbsp;" : (t == 1 ? "*" : "") + std::to_string(partie.SolutionsB50[i]);
  const std::string b50Moyen =
      partie.CumulB50[i] == 0 ? "&nbsp;" : formater("%.1f", {static_cast<double>(partie.CumulB50[i]) / t});

  // From here on the cells follow enTete's columns one for one, so their order can't change on one
  // side alone.
  std::string r = "<tr>";
  r += formater("<td align=\"right\">%d.</td><td>%s</td>", {t, tirageHtml(partie, feuille, t)});
  r += formater(
      "<td align=\"center\"><TT>%s</TT></td><td>%s</td>",
      {TPartie::TextePosition(partie.PropColonne[i], partie.PropLigne[i], partie.PropDirection[i]), motProp});
  r += formater(
      "<td align=\"center\"><TT>%s</TT></td><td>%s</td>",
      {TPartie::TextePosition(partie.SolColonne[i], partie.SolLigne[i], partie.SolDirection[i]), motSol});
  r += formater("<td align=\"right\">%s</td><td align=\"right\">%s</td><td align=\"left\">/%d</td>",
                {propose, joue, partie.ScoreTop[i]});
  r += formater("<td align=\"right\">%d</td><td align=\"right\">%d</td><td align=\"left\">/%d</td>",
                {partie.CumulPropose[i], partie.CumulJoue[i], partie.CumulTop[i]});
  r += formater("<td align=\"center\">%s</td><td align=\"center\">%s</td>", {tempsTour, tempsPartie});
  // The rank and its ordinal ending fall under the Rang heading, and the "sur" cell under
  // Solutions, so the two read together as "3ème sur 250".
  r += formater("<td align=\"right\">%d%s</td><td align=\"left\">sur&nbsp;%d</td><td align=\"right\">%s</td>",
                {partie.Rang[i], partie.Rang[i] > 1 ? "ème" : "er", partie.NbSolutions[i], b50});
  r += formater("<td align=\"center\">%s</td><td align=\"right\">%s</td><td align=\"right\">%s</td>",
                {imageDifficulte(difficulteTour), rechTour, vitesseTour});
  r +=
      formater("<td align=\"center\">%s</td><td align=\"right\">%d%s</td><td align=\"left\">sur&nbsp;%d</td>",
               {tempsMoyen, rangMoyen, rangMoyenBrut > 1 ? "ème" : "er", partie.CumulSolutions[i] / t});
  r += formater(
      "<td align=\"right\">%s</td><td align=\"center\">%s</td><td align=\"right\">%s</td>"
      "<td align=\"right\">%s</td>",
      {b50Moyen, imageDifficulte(difficultePartie), rechMoyen, vitesseMoyenne});
  // Dividing by m again brings the ratio back to the scale of 0 to 1 that CouleurRapport expects.
  // When the proposal equals a top above 0, the first division gives exactly m and this one
  // exactly 1.0, the value that gets the colour of a top.
  r += formater("<td align=\"right\"><FONT COLOR=\"%s\">%.1f</FONT></td>",
                {CouleurRapport(demo, rapportTour / m), rapportTour});
  r += formater("<td align=\"right\"><FONT COLOR=\"%s\">%.1f</FONT></td>",
                {CouleurRapport(demo, rapportPartie / m), rapportPartie});
  r += "</tr>\r";
  return r;
}

// Both texts are inserted without escaping, because many descriptions carry tags and entities of
// their own. Plain text holding special characters must be escaped by the caller.
std::string ligneLegende(const std::string& intitule, const std::string& description) {
  return "<tr><td><I>" + intitule + "</I></td><td>" + description + "</td></tr>\r";
}

// The table of letter styles: how the sheet shows tiles laid, premium squares, new tiles and jokers.
std::string legendeStyles(bool jetonsDoubles) {
  // Must be the last part of the page, since its end also closes the body and the document.
  std::string r = std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  r += "<tr><td><B>Nature et style</B></td><td><B>Description</B></td></tr>\r";
  const auto ligne = [&r](const std::string& exemple, const char* description) {
    r += "<tr><td>" + exemple + "</td><td>" + description + "</td></tr>\r";
  };
  // Cuts the word byte by byte, so the samples must be ASCII. It stops at the shorter of the word
  // and the colour list: six letters with five colours would lose the last letter.
  const auto colore = [](std::string_view mot, const std::vector<const char*>& couleurs) {
    std::string texte;
    for (size_t k = 0; k < mot.size() && k < couleurs.size(); ++k)
      texte += BaliseHtml(mot.substr(k, 1), couleurs[k], StyleSouligne);
    return texte;
  };
  ligne(BaliseHtml("SCORE", "", StyleSouligne),
        "Score (souligné) incluant un bonus de 50 points pour avoir placé les 7 jetons sur le plateau de jeu "
        "(sauf "
        "Score Top).");
  // The two layouts mark a joker differently. With two-letter tiles, lower case already shows the
  // second letter of a tile, so a played joker is shown in dark grey; otherwise lower case itself
  // marks the joker.
  if (jetonsDoubles) {
    ligne(BaliseHtml("JETON", "", StyleSouligne), "Jeton (souligné) posé sur le plateau de jeu.");
    ligne(colore("JETON", {"#0000FF", "#00FFFF", "#FFC0C0", "#FF0000", "#4040FF"}),
          "Jeton (coloré) posé sur une case bonus de la même couleur.");
    ligne(BaliseHtml("JETON", "", StyleItalique), "Jeton (en italique) qui vient d'être tiré du sac.");
    ligne(BaliseHtml("JETON", "#404040", StyleNormal), "Jeton attribué à un joker lors de la pose.");
    ligne("lettre", "Deuxième lettre (en minuscule) : jeton à double lettre (An, Ch, En, Ng, On, Ou, Ui).");
    ligne(BaliseHtml("JETON", "#00FF00", StyleNormal),
          "Jeton échangé avec un joker (parties \"joker\" uniquement).");
    ligne("?", "Jeton du tirage correspondant à un joker (non encore utilisé).");
  } else {
    ligne(BaliseHtml("LETTRE", "", StyleSouligne),
          "Lettre (soulignée) correspondant à un jeton posé sur le plateau de jeu.");
    ligne(colore("LETTRE", {"#0000FF", "#00FFFF", "#FFC0C0", "#FF0000", "#4040FF", "#00FFFF"}),
          "Lettre (colorée) correspondant à un jeton posé sur une case bonus de la même couleur.");
    ligne(BaliseHtml("LETTRE", "", StyleItalique),
          "Lettre (en italique) correspondant à un nouveau jeton du tirage.");
    ligne("lettre", "Lettre (en minuscule) attribuée à un jeton joker posé sur le plateau de jeu.");
    ligne(BaliseHtml("LETTRE", "#00FF00", StyleNormal),
          "Lettre substituée à un joker (parties \"joker\" uniquement).");
    ligne("?", "Jeton du tirage correspondant à un joker.");
  }
  r += "</tbody></table>\r</body></html>";
  return r;
}

// Begins by closing the table that enTete opened and the turn rows filled, so it has to follow the
// last row directly.
std::string legendes(uint8_t mode, bool jetonsDoubles) {
  const std::string suffixe = suffixeRapport(mode);
  // This is ready-made markup; it works inside the descriptions because ligneLegende doesn't
  // escape them.
  const char* const ROUGE = "<font color=\"#FF0000\">rouge</font>";
  std::string r = "</tbody></table>\r\r<H2>Légende</H2>\r";
  r += std::string("<table ") + ATTRIBUTS_TABLE_HTML + "><tbody>\r";
  r += "<tr><td><B>Intitulé</B></td><td><B>Description</B></td></tr>\r";
  r += ligneLegende("T. (Tour)", "Tour de jeu.");
  // The underlining described here also holds for sheets that mark new tiles in italics alone,
  // since tirageHtml converts those.
  r += ligneLegende("Tirage",
                    "Contenu du chevalet. Les nouveaux jetons apparaissent en <U>souligné</U>. Le joker est "
                    "représenté par un point d'interrogation (?).");
  r += ligneLegende(
      "Mot principal de la proposition",
      "Mot principal du coup proposé par le joueur et formé par les jetons posés à partir de la case "
      "indiquée par la position.");
  r += ligneLegende("Mot principal de la solution jouée", "Mot principal du coup joué.");
  // The order of letter and number carries the direction: H8 is row H, column 8, played across,
  // and 8H is the same square played down.
  r += ligneLegende(
      "Pos. (Position)",
      "Coordonnées de la case départ du premier jeton posé (le mot formé pouvant commencer avant).<BR>La "
      "lettre "
      "indique la ligne (de <TT>A</TT> à <TT>O</TT>) et le nombre indique la colonne (de <TT>1</TT> à "
      "<TT>15</TT>).<BR>Si les coordonnées commencent par une lettre, les jetons sont posés "
      "horizontalement.<BR>Si "
      "les coordonnées commencent par un chiffre, les jetons sont posés verticalement.");
  r += ligneLegende("Score Tour Prp (Proposé)",
                    "Score du coup proposé par le joueur. L'astérisque indique qu'il s'agit d'un top.");
  r += ligneLegende("Score Tour Joué", "Score du coup (solution) qui a été joué.");
  r += ligneLegende("Score Tour Top", "Score du coup (solution) qui rapporte le plus de points possibles.");
  r += ligneLegende("Score Partie Prp (Proposé)",
                    "Cumul du score des coups proposés à chaque tour par le joueur.");
  r += ligneLegende("Score Partie Joué", "Score de la partie jouée.");
  r += ligneLegende("Score Partie Top", "Cumul des scores les plus élevés de chaque tour.");
  // "Atteignant" matches the comparison in celluleTemps, where a time equal to the limit is
  // already red.
  r += ligneLegende(
      "Tps réflexion Tour",
      std::string("Temps de réflexion écoulé entre le tirage et la proposition. Les temps atteignant "
                  "ou dépassant la limite impartie sont en ") +
          ROUGE + ".");
  r +=
      ligneLegende("Tps réflexion Partie", "Temps de réflexion écoulé depuis le début de la partie (cumul).");
  r += ligneLegende(
      "Rang",
      "Position de la proposition du joueur dans le classement de toutes les solutions possibles "
      "selon l'ordre décroissant de leur score.");
  r += ligneLegende("Rang moyen", "Position moyenne des propositions du joueur.");
  r += ligneLegende("Solutions", "Nombre de solutions jouables distinctes (jetons posés différents).");
  r += ligneLegende("Moyenne Solutions",
                    "Nombre moyen de solutions jouables distinctes (jetons posés différents).");
  r += ligneLegende(
      "B.50",
      "Nombre de solutions jouables distinctes ayant le bonus 50 pour placement de tous les jetons "
      "du chevalet.<br>\r(*) Au premier tour, le nombre est divisé par 14 (nombre de placements "
      "possibles d'un mot de 7 lettres au départ).");
  r += ligneLegende("Moyenne B.50",
                    "Nombre moyen de solutions ayant le bonus 50 par tour au cours de la partie.");
  // The named shades are points on CouleurRapport's scale: red at 0, orange near 0.31, yellow at
  // 0.5, green just below 1 and sky blue at exactly 1. A change to that scale needs a change here.
  r += ligneLegende(
      "Score (" + suffixe + ") T. (Tour)",
      "Rapport entre le Score et le Score Top. Les nuances de couleurs sont relatives à la "
      "performance&nbsp;: "
      "<font color=\"#FF0000\">rouge</font>=très faible, <font color=\"#FFA000\">orange</font>=faible, <font "
      "color=\"#FFFF00\">jaune</font>=moyenne, <font color=\"#00FF00\">vert</font>=bonne et <font "
      "color=\"#00FFFF\">ciel</font>=top.");
  r += ligneLegende("Score (" + suffixe + ") P. (Partie)", "Rapport entre le Cumul et le Cumul Top.");
  r += ligneLegende(
      "Temps moyen",
      std::string("Temps de réflexion moyen (temps cumulé/nombre de tours). Les temps atteignant ou "
                  "dépassant la limite impartie sont en ") +
          ROUGE + ".");
  // legendeDifficulteHtml returns this introduction followed by the images and their bands, so the
  // whole scale sits in one legend cell.
  r += ligneLegende(
      "Niveau de difficulté",
      legendeDifficulteHtml("Evaluation donnée à partir du pourcentage de solutions atteignant au "
                            "moins la moitié du score du top&nbsp;: "));
  r +=
      ligneLegende("Rech.sol.",
                   "Temps nécessaire qu'il a fallu pour calculer toutes les solutions (exprimé en secondes). "
                   "Information pour les parties générées avec une version 1.6 ou ultérieure uniquement.");
  r +=
      ligneLegende("Nb Sol./s",
                   "Nombre moyen de solutions trouvées en une seconde. Information pour les parties générées "
                   "avec une version 1.6 ou ultérieure uniquement.");

  r += "</tbody></table><p>\r\r";
  // Comes last because legendeStyles also closes the document.
  r += legendeStyles(jetonsDoubles);
  return r;
}

}  // namespace

std::string MotColoreHtml(const TPartie& partie, const TFeuilleMatch& feuille, int tour, int mot) {
  const Edition& edition = partie.edition();
  // Turn numbers start at 1 and stop at the edition's number of tiles. Outside that range the
  // result is empty and the arrays below are not read.
  if (tour < 1 || tour > edition.nombreJetons) return {};
  // Any value of mot other than 0 selects the solution here, while the sheet receives the value
  // unchanged.
  const std::string& texte =
      mot == 0 ? partie.MotPropose[static_cast<size_t>(tour)] : partie.MotSolution[static_cast<size_t>(tour)];
  std::string r;
  for (int k = 1; k <= static_cast<int>(texte.size()); ++k) {
    // The variables handed to CouleurLettre are declared inside the loop, so no mark, premium or
    // style carries over from the previous letter.
    bool marque = false;
    bool gris = false;
    uint8_t prime = 0;
    commun::StyleTexte style;
    char c = 0;
    if (!feuille.CouleurLettre(tour, mot, marque, prime, gris, style, c, k)) {
      // No row for the turn: the plain word; a row cut short: the rest of the word plain.
      if (k == 1) return texteHtml(edition, texte);
      // k counts from 1 and substr from 0: if the sheet stops at k = 3, two letters are already
      // coloured and the rest starts at index 2.
      r += texteHtml(edition, std::string_view(texte).substr(static_cast<size_t>(k - 1)));
      break;
    }
    // The order sets the priority: a tile that replaced a joker is green even if it is also greyed
    // or on a premium square, and grey wins over the premium colour. A code above 4 falls back to
    // entry 0, which keeps the index inside the table.
    const std::string_view couleur = marque ? std::string_view("#00FF00")
                                     : gris ? COULEUR_JOKER_HTML
                                            : std::string_view(COULEURS_PRIMES_HTML[prime <= 4 ? prime : 0]);
    // A two-letter tile gives both its letters inside one set of tags.
    r += BaliseHtml(texteHtml(edition, std::string_view(&c, 1)), couleur, styleHtml(style));
  }
  return r;
}

// Assembles the page in the only order in which its tags balance: page start, title, table
// heading, turn rows, legends. The string is UTF-8 although its head declares ISO-8859-1;
// GenererFeuilleMatchHtml passes it to ecrireRapportHtml, which converts it, so it shouldn't be
// written to disk directly.
std::string feuilleMatchDetailleeHtml(const TPartie& partie, const TFeuilleMatch& feuille,
                                      uint8_t modeRapports) {
  const Edition& edition = partie.edition();
  const std::string programme(edition.programme);
  const std::string titre = "Feuille de match détaillée - " + programme;
  std::string page = debutPageHtml(titre, "Feuille de match détaillée " + programme,
                                   "Feuille de match détaillée, " + programme);
  page += "<H1 align=\"center\">" + titre + "</H1>\r";
  page += enTete(modeRapports, edition.jetonsDoubles);
  // Tour is the turn under way, so the last finished one is Tour - 1: at turn 6, rows 1 to 5 are
  // written. On the first turn there are none, and the page has just headings and legends. The cap
  // is the same bound that MotColoreHtml checks.
  const int dernier = std::min<int>(partie.Tour - 1, edition.nombreJetons);
  for (int t = 1; t <= dernier; ++t) page += ligneTour(partie, feuille, t, modeRapports);
  page += legendes(modeRapports, edition.jetonsDoubles);
  return page;
}

std::filesystem::path cheminFeuilleDetaillee(const std::filesystem::path& fichierPartie,
                                             const std::filesystem::path& dossier, const Edition& edition) {
  // Both branches give a new path, so replacing the extension leaves the caller's path untouched.
  // The fallback name carries the edition's extension for replace_extension to remove; without it,
  // a dot in the program's name would be taken for the start of one and the name cut there.
  std::filesystem::path base =
      fichierPartie.empty()
          ? dossier / (std::string(edition.programme) + "." + std::string(edition.extension))
          : fichierPartie;
  return base.replace_extension(".html");
}

commun::Resultat GenererFeuilleMatchHtml(const TPartie& partie, const TFeuilleMatch& feuille,
                                         uint8_t modeRapports, const std::filesystem::path& fichier) {
  // The page is complete in memory before the file is touched; a failed write comes back to the
  // caller in the result.
  return ecrireRapportHtml(fichier, feuilleMatchDetailleeHtml(partie, feuille, modeRapports));
}

}  // namespace korventil
