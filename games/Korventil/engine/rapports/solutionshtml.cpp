// Solutions.html: board, draw and the sorted solutions with their merged rows.
#include "engine/rapports/solutionshtml.h"

#include <cstdio>
#include <vector>

#include "core/html.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

// Builds the HTML page of a turn's solutions: the board, the draw, then one table whose leading
// cells span several rows. The page relies on the list being sorted by key: neighbours with equal
// leading fields are first merged into rows, then a row opens a score, tile count or value cell
// only where that part of the key changes. The rows must all be known before a cell is written,
// since a spanning cell states how many it covers.
constexpr const char* COULEURS_PRIMES[5] = {"#C0C0C0", "#00FFFF", "#4040FF", "#FFC0C0", "#FF0000"};
constexpr const char* GRIS_REPERES = "#7F7F7F";

std::string entier(int v) { return std::to_string(v); }

// One displayed row: its first entry and the entries merged into it.
struct Rangee {
  int premier = 0;
  int dernier = 0;           // last entry merged (premier when none)
  bool parPosition = false;  // the merged entries share the position (else the words)
};

// The key's position text as the key holds it, right-aligned on three characters.
std::string_view positionAlignee(std::string_view cle) {
  // The length test gives a short key an empty position, where substr would throw if the key ended
  // before character 10.
  return cle.size() > 12 ? cle.substr(10, 3) : std::string_view{};
}

std::string_view prefixe(const TListeSolutions& liste, int i, size_t n) {
  // The key's fields have fixed widths, so a prefix is a sort level: 4 characters hold the score,
  // 6 add the tile count, 9 the placed value.
  return std::string_view(liste.texte(i)).substr(0, n);
}

// Each entry is compared with the row's first one, and the first match settles whether the row
// shares a position or a word. With equal leading fields, A1 MER, A1 RAME, B2 RAME gives two rows:
// the first two share A1, and the third starts anew although it repeats RAME. Words compare with
// case, so a joker's lower-case letter makes a different word.
std::vector<Rangee> rangees(const TListeSolutions& liste) {
  std::vector<Rangee> r;
  const int n = liste.nombre();
  int i = 0;
  while (i < n) {
    Rangee rangee{i, i, false};
    bool parMots = false;
    int j = i + 1;
    const std::string_view cle = liste.texte(i);
    for (; j < n && prefixe(liste, j, 9) == prefixe(liste, i, 9); ++j) {
      const std::string_view autre = liste.texte(j);
      if (!parMots && positionDeCle(autre) == positionDeCle(cle)) {
        rangee.parPosition = true;
      } else if (!rangee.parPosition && motDeCle(autre) == motDeCle(cle)) {
        parMots = true;
      } else {
        break;
      }
      rangee.dernier = j;
    }
    r.push_back(rangee);
    // The next row starts at the entry that stopped the loop, at least one further on, so no entry
    // is lost or shown twice.
    i = j;
  }
  return r;
}

// Number of displayed rows from `r` on whose first entries share the key's first `n` characters.
int etendue(const TListeSolutions& liste, const std::vector<Rangee>& r, size_t depuis, size_t n) {
  int nombre = 0;
  for (size_t k = depuis;
       k < r.size() && prefixe(liste, r[k].premier, n) == prefixe(liste, r[depuis].premier, n); ++k)
    ++nombre;
  return nombre;
}

// Must be asked with the same length as the row count of the cell, or spans would overlap or leave
// holes. A change in a short prefix also changes the longer ones, so a new score reopens the tile
// and value cells too.
bool debutGroupe(const TListeSolutions& liste, const std::vector<Rangee>& r, size_t k, size_t n) {
  return k == 0 || prefixe(liste, r[k].premier, n) != prefixe(liste, r[k - 1].premier, n);
}

// A tile of the board, bold in its square's colour; a joker's letter in lower case, or, where two-letter
// tiles keep case from telling it, spelled out in the joker grey.
std::string lettrePlateau(const TPartie& partie, int colonne, int ligne, const char* couleurCase) {
  const uint8_t jeton = partie.Plateau[colonne][ligne];
  if (partie.edition().jetonsDoubles)
    return BaliseHtml(commun::echapperHtml(partie.AffichageCase(colonne, ligne)),
                      partie.estJoker(jeton) ? COULEUR_JOKER_HTML : std::string_view(couleurCase), StyleGras);
  const std::string lettre =
      partie.estJoker(jeton) ? partie.TexteJeton(jeton) : partie.LettreCase(colonne, ligne);
  return BaliseHtml(commun::echapperHtml(lettre), couleurCase, StyleGras);
}

// A key's word as the page shows it.
std::string motHtml(const Edition& edition, std::string_view mot) {
  // An edition's own rendering is inserted as it comes, so it must return finished markup; only
  // the default is escaped here.
  return edition.motHtml ? edition.motHtml(mot) : commun::echapperHtml(mot);
}

// The text goes in unescaped; callers pass points and ranks.
std::string celluleDroite(int rowspan, const std::string& texte) {
  return "<TD ALIGN=RIGHT ROWSPAN=" + entier(rowspan) + ">" + texte + "</TD>";
}

}  // namespace

std::string PlateauHtml(const TPartie& partie) {
  std::string r = std::string("<TABLE ") + ATTRIBUTS_TABLE_HTML + ">\r<TR><TD>&nbsp;</TD>";
  for (int c = 1; c <= 15; ++c) {
    char numero[4];
    std::snprintf(numero, sizeof numero, "%02d", c);
    r += "<TD ALIGN=CENTER>" + BaliseHtml(numero, GRIS_REPERES, StyleItalique) + "</TD>";
  }
  r += "</TR>\r";
  for (int l = 0; l < 15; ++l) {
    r += "<TR><TD>" + BaliseHtml(std::string(1, static_cast<char>('A' + l)), GRIS_REPERES, StyleItalique) +
         "</TD>";
    for (int c = 0; c < 15; ++c) {
      // The board is indexed column first, although the table is written row by row.
      const uint8_t jeton = partie.Plateau[c][l];
      const char* couleur = COULEURS_PRIMES[primeCase(c, l) % 5];
      // A tile hides the premium mark, which then survives only as the colour of the letter.
      if (jeton) {
        r += "<TD ALIGN=CENTER>" + lettrePlateau(partie, c, l, couleur) + "</TD>";
      } else if (primeCase(c, l) != PRIME_AUCUNE) {
        r += "<TD ALIGN=CENTER>" + BaliseHtml("#", couleur, StyleNormal) + "</TD>";
      } else {
        r += "<TD>&nbsp;</TD>";
      }
    }
    r += "</TR>\r";
  }
  r += "</TABLE>";
  return r;
}

std::string solutionsHtml(const TPartie& partie, const TListeSolutions& liste) {
  const int t = partie.tourValide() ? partie.Tour : 1;
  const std::string programme(partie.edition().programme);
  std::string r = debutPageHtml("Solutions triées - " + programme, "Solutions triées " + programme,
                                "Solutions triées, " + programme);
  r += "<H1>Solutions triées - " + programme + "</H1>\r";
  r += PlateauHtml(partie);
  r += "<BR>\r\r";

  std::string tirage = partie.TexteTirage[t];
  for (char& c : tirage)
    if (c == ' ') c = '?';
  // The cut counts one character per tile, so it comes before the conversion to readable form. The
  // minimum keeps resize from padding a shorter text with null characters.
  tirage.resize(std::min<size_t>(tirage.size(), partie.JetonsSurChevalet()));
  r += "Tirage au tour n°" + entier(t) + "&nbsp;: <B>" +
       commun::echapperHtml(partie.edition().lisible(tirage)) +
       "</B>. Nombre de solutions distinctes : " + entier(liste.nombre()) +
       ".<P><U>Remarque</U> : " + std::string(partie.edition().remarqueJokersHtml) + "<BR>\r";

  r += std::string("<TABLE ") + ATTRIBUTS_TABLE_HTML + ">\r";
  r += "<TR><TD ALIGN=CENTER COLSPAN=3><I>Critères de tri</I></TD><TD ALIGN=CENTER "
       "COLSPAN=3><I>Solutions</I></TD></TR>\r";
  r += "<TR><TD><I>Score</I></TD><TD><I>Jeton(s)<BR>placé(s)</I></TD><TD><I>Valeur<BR>placée</I></TD>"
       "<TD><I>Rang</I></TD><TD><I>Position(s)<BR>1er jeton du mot</I></TD><TD><I>Mot(s) "
       "posé(s)</I></TD></TR>\r";

  const std::vector<Rangee> lignes = rangees(liste);
  for (size_t k = 0; k < lignes.size(); ++k) {
    const Rangee& rg = lignes[k];
    const std::string_view cle = liste.texte(rg.premier);
    r += "<tr>";
    // Scores 30, 30, 28 on three rows give a cell spanning 2, none on the second row, then a cell
    // spanning 1.
    if (debutGroupe(liste, lignes, k, 4))
      r += celluleDroite(etendue(liste, lignes, k, 4), textePoints(scoreDeCle(cle)));
    if (debutGroupe(liste, lignes, k, 6)) {
      const int jetons = jetonsDeCle(cle);
      r += "<TD ROWSPAN=" + entier(etendue(liste, lignes, k, 6)) + ">" + entier(jetons) +
           (jetons <= 1 ? "&nbsp;jeton" : "&nbsp;jetons") + "</TD>";
    }
    if (debutGroupe(liste, lignes, k, 9)) {
      const int n = etendue(liste, lignes, k, 9);
      r += celluleDroite(n, textePoints(valeurDeCle(cle)));
      // Solutions equal in score, tiles and value share the rank of the first: if entries 0 to 2
      // tie, they show 1 and the next group shows 4.
      r += celluleDroite(n, entier(rg.premier + 1) + ".");
    }
    std::string positions, mots;
    for (int i = rg.premier; i <= rg.dernier; ++i) {
      const std::string_view autre = liste.texte(i);
      // The shared part is written once and the other for each entry: one position with several
      // words, or several positions with one word. An unmerged row passes here once and gets one
      // of each.
      if (i == rg.premier || !rg.parPosition)
        positions += (i == rg.premier ? "" : " ") + std::string(positionAlignee(autre));
      if (i == rg.premier || rg.parPosition)
        mots += (mots.empty() ? "" : " ") + motHtml(partie.edition(), motDeCle(autre));
    }
    // Only the positions are escaped here, as the words were already turned into markup one by
    // one.
    r += "<TD>" + commun::echapperHtml(positions) + "</TD><TD><TT>" + mots + "</TT></TD></tr>\r";
  }
  r += "</TABLE>\r\r</BODY></HTML>";
  return r;
}

commun::Resultat GenererSolutionsHtml(const TPartie& partie, const TListeSolutions& liste,
                                      const std::filesystem::path& dossier) {
  // The page is complete in memory before the write starts, and the outcome of the write goes back
  // to the caller unchanged.
  return ecrireRapportHtml(dossier / NOM_FICHIER_SOLUTIONS, solutionsHtml(partie, liste));
}

}  // namespace korventil
