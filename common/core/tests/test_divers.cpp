/*
 * Pins exact results for the small helpers on numbers, text formats, HTML and URLs, random draws,
 * dates and file names. Each test calls free functions or short-lived objects directly and shares
 * no state with the others. The expected values are literal, so a change in rounding, padding,
 * escaping or draw order shows up as a failed comparison. Many cases sit on edges: ties, NaN,
 * infinities, empty names and the ends of the 64-bit range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/format.h"
#include "core/html.h"

using namespace commun;

TEST(Format, ArrondiAuPair) {
  // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. The values 2.4999
  // and 2.5001 check that only an exact half is treated this way.
  const std::pair<double, int64_t> cas[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},  {3.5, 4}, {-2.5, -2},
                                            {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {7.0, 7}};
  for (auto [v, attendu] : cas) EXPECT_EQ(arrondiPair(v), attendu) << v;
  const double inf = std::numeric_limits<double>::infinity();
  // Out-of-range reals stop at the nearer end of int64_t and NaN gives 0. 9223372036854775808.0 is
  // 2^63, one more than INT64_MAX, so it must be clamped before any cast; -2^63 is exactly
  // INT64_MIN.
  const std::pair<double, int64_t> bornes[] = {{std::nan(""), 0},
                                               {inf, INT64_MAX},
                                               {-inf, INT64_MIN},
                                               {1e300, INT64_MAX},
                                               {-1e300, INT64_MIN},
                                               {9223372036854775808.0, INT64_MAX},
                                               {-9223372036854775808.0, INT64_MIN}};
  for (auto [v, attendu] : bornes) EXPECT_EQ(arrondiPair(v), attendu) << v;
}

TEST(Format, NombresALaFrancaise) {
  EXPECT_EQ(reelFr(3.14159, 2), "3,14");
  // The half rounds to the even value zero, but the minus sign of the input stays in the text.
  EXPECT_EQ(reelFr(-0.5, 0), "-0");
  EXPECT_EQ(entierMilliers(1234567), "1 234 567");
  EXPECT_EQ(entierMilliers(-1000), "-1 000");
  EXPECT_EQ(entierMilliers(999), "999");
}

TEST(Format, FormaterNePrendJamaisLArgumentPourUnFormat) {
  // The argument holds directives of its own; they must come out as plain text and not be expanded
  // a second time.
  EXPECT_EQ(formater("Le fichier %s est introuvable !", {"%s%n%d"}), "Le fichier %s%n%d est introuvable !");
  // A width counts the decimal comma: 2.5 becomes "2,50", four characters, padded on the left to
  // five.
  EXPECT_EQ(formater("%d points, %5.2f s, %-4s|%03d %%", {42, 2.5, "ab", 7}),
            "42 points,  2,50 s, ab  |007 %");
  // A directive with no argument left produces nothing.
  EXPECT_EQ(formater("%s et %s", {"un"}), "un et ");
  EXPECT_EQ(formater("%x/%X", {255, 255}), "ff/FF");
  // A lone percent sign at the end is kept as text.
  EXPECT_EQ(formater("fin %", {}), "fin %");
  // A real for an integer directive: truncated, NaN as 0, beyond the range at its end.
  EXPECT_EQ(
      formater("%d|%d|%d|%d|%x", {2.9, std::nan(""), 1e300, -std::numeric_limits<double>::infinity(), 1e19}),
      "2|0|9223372036854775807|-9223372036854775808|7fffffffffffffff");
}

TEST(Html, EchappementEtAdresses) {
  EXPECT_EQ(echapperHtml("<b>\"Zoé\" & 'moi'</b>"), "&lt;b&gt;&quot;Zoé&quot; &amp; &#39;moi&#39;&lt;/b&gt;");
  EXPECT_EQ(encoderUrl("été à/x?y=1"), "%C3%A9t%C3%A9%20%C3%A0%2Fx%3Fy%3D1");
  EXPECT_EQ(urlFichier("/tmp/Mes parties/a#1.html"), "file:///tmp/Mes%20parties/a%231.html");
  // The second argument lists characters to leave alone, yet the percent sign is still escaped
  // when listed; only the slash stays as it is.
  EXPECT_EQ(encoderUrl("100%/x", "%/"), "100%25/x");
  EXPECT_EQ(urlFichier(""), "");
  // Dot segments are resolved before the path is encoded.
  EXPECT_EQ(urlFichier("/tmp/../tmp/./x y"), "file:///tmp/x%20y");
}

TEST(Aleatoire, DefautReproductibleEtBorne) {
  AleatoireDefaut a(1234), b(1234);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Random(6);
    EXPECT_EQ(x, b.Random(6));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6);
  }
  EXPECT_EQ(a.Random(0), 0);
  // The sequence itself is part of the contract (saved bag orders replay on every machine).
  AleatoireDefaut c(0);
  // Both draws equal seed * 1000 / 2^32 cut to an integer: seed 1 gives 0, and 134775814 gives 31
  // (31.38 before the cut).
  EXPECT_EQ(c.Random(1000), 0);  // seed 1
  EXPECT_EQ(c.graine(), 1u);
  EXPECT_EQ(c.Random(1000), 31);  // seed 134775814
}

TEST(Aleatoire, ScripteEtMelange) {
  // Scripted values are brought into the range: for 6, 7 gives 1 and -1 gives 5. Once the list is
  // used up the draw is 0.
  AleatoireScripte s{5, 7, -1};
  EXPECT_EQ(s.Random(6), 5);
  EXPECT_EQ(s.Random(6), 1);
  EXPECT_EQ(s.Random(6), 5);
  EXPECT_EQ(s.Random(6), 0);
  AleatoireScripte t{0, 0, 0};
  std::vector<int> v{1, 2, 3, 4};
  melanger(v, t);
  // Swapping from the last place down with index 0 each time gives this order: 4 2 3 1, then 3 2 4
  // 1, then 2 3 4 1.
  EXPECT_EQ(v, (std::vector<int>{2, 3, 4, 1}));
}

TEST(DateHeure, DatesDelphi) {
  EXPECT_DOUBLE_EQ(versDateDelphi({1899, 12, 30}), 0.0);
  EXPECT_DOUBLE_EQ(versDateDelphi({2000, 1, 1, 12, 0, 0, 0}), 36526.5);
  // Before the epoch the fraction still counts forward from midnight: -1.25 is day -1 plus a
  // quarter of a day, so 6:00 and not 18:00.
  EXPECT_DOUBLE_EQ(versDateDelphi({1899, 12, 29, 6, 0, 0, 0}), -1.25);
  const DateHeure d{2026, 12, 17, 10, 35, 8, 250};
  EXPECT_EQ(depuisDateDelphi(versDateDelphi(d)), d);
  EXPECT_EQ(jourDeSemaine(36526), 7);  // 2000-01-01 was a Saturday
  // A number far outside the calendar gives a default DateHeure.
  EXPECT_EQ(depuisDateDelphi(1e300), DateHeure{});
}

TEST(Chemins, NomsDeFichierSurs) {
  for (const char* mauvais : {"", ".", "..", "a/b", "a\\b", "x\ny"})
    EXPECT_FALSE(nomFichierSur(mauvais)) << mauvais;
  // Two dots are refused only as the whole name; inside a longer name they are accepted.
  for (const char* bon : {"Équipe 1", "a..b", "records.qrb"}) EXPECT_TRUE(nomFichierSur(bon)) << bon;
}
