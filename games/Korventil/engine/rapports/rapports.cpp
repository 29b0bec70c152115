// Report routines shared by the search and the HTML reports.
#include "engine/rapports/rapports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "core/format.h"
#include "core/html.h"
#include "core/texte.h"

namespace korventil {

std::string UrlFichier(const std::filesystem::path& chemin) { return commun::urlFichier(chemin); }

std::string TrierLettres(std::string_view texte) {
  std::string r(texte);
  // Compares as unsigned bytes: where char is signed, accented cp1252 letters (0x80 and above)
  // would otherwise sort before A.
  std::sort(r.begin(), r.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  return r;
}

namespace {

// Right-aligned decimal of `v` in `largeur` characters (wider when needed), as "%*d" writes it.
char* ecrireEntierDroite(char* p, int v, int largeur) {
  // Room for the ten digits and the sign of a 32-bit int.
  char chiffres[12];
  int n = 0;
  // Negating in unsigned arithmetic also handles the lowest int, which has no positive
  // counterpart.
  unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  do {
    chiffres[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0) chiffres[n++] = '-';
  // Digits were stored from the units up, so after the padding they are copied backwards.
  for (int i = n; i < largeur; ++i) *p++ = ' ';
  while (n) *p++ = chiffres[--n];
  return p;
}

}  // namespace

// Writes a key whose ascending text order puts the highest score first, hence 9999 - score. Score
// 74, 7 tiles worth 12, at H8 with MAISONS give "9925-7-12; H8;MAISONS". The readers below rely on
// these columns: score at 0, tile count at 5, value at 7, position at 10, word at 14. A number
// wider than its field shifts all that follows. No terminating zero is written; the length is
// returned.
int ecrireCleSolution(char* sortie, int score, int nombreJetons, int valeurJetons, std::string_view position,
                      std::string_view mot) {
  char* p = ecrireEntierDroite(sortie, 9999 - score, 4);
  *p++ = '-';
  p = ecrireEntierDroite(p, nombreJetons, 1);
  *p++ = '-';
  p = ecrireEntierDroite(p, valeurJetons, 2);
  *p++ = ';';
  for (size_t i = position.size(); i < 3; ++i) *p++ = ' ';
  for (char c : position.substr(0, 4)) *p++ = c;
  *p++ = ';';
  for (char c : mot.substr(0, 15)) *p++ = c;
  return static_cast<int>(p - sortie);
}

std::string CleSolution(int score, int nombreJetons, int valeurJetons, std::string_view position,
                        std::string_view mot) {
  // The longest key is 56 characters: three numbers of up to 11, four separators, 4 for the
  // position and 15 for the word.
  char t[64];
  const int n = ecrireCleSolution(t, score, nombreJetons, valeurJetons, position, mot);
  return std::string(t, static_cast<size_t>(n));
}

namespace {

// Skips anything but digits and the minus sign, so the padding spaces of a key field do no harm: "
// 6" gives 6.
int entierDe(std::string_view s) {
  int v = 0;
  bool negatif = false;
  for (char c : s) {
    if (c == '-')
      negatif = true;
    else if (c >= '0' && c <= '9')
      v = v * 10 + (c - '0');
  }
  return negatif ? -v : v;
}

std::string_view sansBlancs(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

// Undoes the subtraction made when the key was written: "9925" gives back 74.
int scoreDeCle(std::string_view cle) { return 9999 - entierDe(cle.substr(0, 4)); }
// A key too short to hold the field gives 0, and the position and word readers give an empty view.
int jetonsDeCle(std::string_view cle) { return cle.size() > 5 ? entierDe(cle.substr(5, 1)) : 0; }
int valeurDeCle(std::string_view cle) { return cle.size() > 8 ? entierDe(cle.substr(7, 2)) : 0; }
std::string_view positionDeCle(std::string_view cle) {
  return cle.size() > 12 ? sansBlancs(cle.substr(10, 3)) : std::string_view{};
}
std::string_view motDeCle(std::string_view cle) {
  return cle.size() > 14 ? cle.substr(14) : std::string_view{};
}

int comparerSansCasse(std::string_view gauche, std::string_view droite) {
  return commun::comparerSansCasseCp1252(gauche, droite);
}

// Rates a turn from the share of solutions worth at least half the top: the smaller the share, the
// harder the turn. With 10 out of 40, the share is 25, the logarithm of 26 is about 1.415 and the
// rating 2.93, stored as valeur 293 and note 3.
Difficulte EvaluerDifficulte(int32_t nombreSolutions, double solutionsDemiTop) {
  Difficulte r;
  // A damaged saved game may hold a count of 0 beside a positive share: no rating rather than a
  // division by zero.
  if (solutionsDemiTop <= 0 || nombreSolutions <= 0) {
    r.valeur = 0;
    r.note = -1;
    r.texte = "N/A (valeur indisponible)";
  } else {
    const double part = solutionsDemiTop * 100.0 / nombreSolutions;
    // Adding 1 keeps the logarithm at 0 or above, so the rating never exceeds 10; the cap at 100
    // keeps it from falling below 0.
    const double c = std::min(part + 1.0, 100.0);
    const double d = 10.0 - 5.0 * std::log10(c);
    r.valeur = static_cast<int32_t>(commun::arrondiPair(d * 100.0));
    r.note = static_cast<int>(commun::arrondiPair(d));
    r.texte = commun::formater("%.1f/10 (%.2f%% des sol. >= 50%% Top)", {d, part});
  }
  r.image = ImageDifficulte(r.note);
  return r;
}

std::string texteRecordDifficulte(std::string_view texteNote) {
  // Keeps what follows "/10" and one space: "2.9/10 (25.00% ...)" gives the part from the
  // parenthesis on. The text of an unavailable rating has no "/10" and gives an empty string.
  const size_t p = texteNote.find("/10");
  if (p == std::string_view::npos || p + 4 > texteNote.size()) return {};
  return std::string(texteNote.substr(p + 4));
}

std::string ImageDifficulte(int note) {
  return UrlFichier(commun::dossierProgramme() / "html" / (std::to_string(note) + ".bmp"));
}

// The bands are the shares for which EvaluerDifficulte rounds to each note, so they must change
// with its formula.
std::string legendeDifficulteHtml(std::string_view introduction) {
  static constexpr const char* BANDES[] = {
      " = évaluation indisponible (pas de solution ou version &lt; v1.5), ",
      " = de ~79,5% à 100%, ",
      " = de ~49% à ~79,5%, ",
      " = de ~30,5% à ~49%, ",
      " = de ~19% à ~30,5%, ",
      " = de ~11,5% à ~19%, ",
      " = de ~7% à ~11,5%, ",
      " = de ~4% à ~7%, ",
      " = de ~2% à ~4%, ",
      " = de ~1% à ~2%, ",
      " = de ~0,25% à 1%, ",
      " = de 0% à ~0,25%.",
  };
  std::string r(introduction);
  // Notes run from -1 (unavailable) to 10, hence the index note + 1 into the twelve bands.
  for (int note = -1; note <= 10; ++note) {
    if (note == -1 || note == 0 || note == 3 || note == 7) r += "<BR>";
    r += commun::formater("<img src=\"%s\" width=55 height=13 alt=\"%s\">",
                          {commun::echapperHtml(ImageDifficulte(note)), libelleDifficulte(note)});
    r += BANDES[note + 1];
  }
  return r;
}

std::string libelleDifficulte(int note) {
  if (note < 0 || note > 10) return "N/A";
  return std::to_string(note) + "/10";
}

// Runs from red through yellow at 0.5 to green: 0.25 gives #FF7F00 and 0.75 gives #7FFF00. Sky
// blue needs exactly 1.0; a ratio above 1 is clamped to pure green.
std::string CouleurRapport(bool sansCouleur, double x) {
  int rouge = 0, vert = 0, bleu = 0;
  if (sansCouleur) {
    // black
  } else if (x == 1.0) {
    vert = 255;
    bleu = 255;
  } else {
    rouge = x <= 0.5 ? 255 : static_cast<int>(commun::arrondiPair((1.0 - x) * 510.0 + 0.5)) - 1;
    vert = x >= 0.5 ? 255 : static_cast<int>(commun::arrondiPair(x * 510.0 + 0.5)) - 1;
    rouge = std::clamp(rouge, 0, 255);
    vert = std::clamp(vert, 0, 255);
  }
  // Seven characters and the terminating zero; the components stay within 0 to 255, so each takes
  // two digits.
  char t[8];
  std::snprintf(t, sizeof t, "#%02X%02X%02X", rouge, vert, bleu);
  return t;
}

std::string DateHeureTexte(const commun::DateHeure& dateHeure) {
  char t[64];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d %02d:%02d:%02d", dateHeure.jour, dateHeure.mois, dateHeure.annee,
                dateHeure.heure, dateHeure.minute, dateHeure.seconde);
  return t;
}

std::string DateHeureTexte(const commun::Horloge& horloge) { return DateHeureTexte(horloge.maintenant()); }

// Each closing tag goes in front of the earlier ones, so the tags nest properly. The text is
// inserted as it is and must already be escaped.
std::string BaliseHtml(std::string_view texte, std::string_view couleur, unsigned style) {
  std::string ouverture, fermeture;
  if (!couleur.empty()) {
    ouverture += "<FONT COLOR=\"" + std::string(couleur) + "\">";
    fermeture = "</FONT>" + fermeture;
  }
  if (style & StyleSouligne) {
    ouverture += "<U>";
    fermeture = "</U>" + fermeture;
  }
  if (style & StyleGras) {
    ouverture += "<B>";
    fermeture = "</B>" + fermeture;
  }
  if (style & StyleItalique) {
    ouverture += "<I>";
    fermeture = "</I>" + fermeture;
  }
  return ouverture + std::string(texte) + fermeture;
}

// Escapes its three texts itself, so they must be passed plain.
std::string debutPageHtml(std::string_view titre, std::string_view description, std::string_view motsCles) {
  std::string r;
  r += "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r";
  r += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r";
  r += "<HTML><HEAD><TITLE>" + commun::echapperHtml(titre) + "</TITLE><META name=\"description\" content=\"" +
       commun::echapperHtml(description) + "\"><META name=\"keywords\" content=\"" +
       commun::echapperHtml(motsCles) + "\"></HEAD>\r";
  r += "<BODY text=\"#ffffff\" vlink=\"#a0a0ff\" link=\"#00ffff\" bgcolor=\"#000000\">\r";
  return r;
}

commun::Resultat ecrireRapportHtml(const std::filesystem::path& fichier, std::string_view page) {
  // The conversion makes the bytes match the encoding declared by debutPageHtml.
  return commun::ecrireFichierAtomique(fichier, commun::utf8VersLatin1(page));
}

std::string textePoints(int valeur) {
  // French keeps the singular for 0 as well as 1.
  return std::to_string(valeur) + (valeur <= 1 ? "&nbsp;pt" : "&nbsp;pts");
}

}  // namespace korventil
