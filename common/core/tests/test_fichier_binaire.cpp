/*
 * Checks the binary writer and reader against each other, then the reader alone on damaged data.
 * The first test writes one value of each kind, checks the byte layout and reads everything back
 * in the same order, because the stream holds no type marks. The second feeds short or
 * inconsistent bytes and expects a lasting error state, not an exception.
 */
#include <gtest/gtest.h>

#include "core/fichier_binaire.h"

using namespace commun;

TEST(FichierBinaire, AllerRetourDeChaqueType) {
  EcrivainBinaire e;
  e.u8(200);
  e.i16(-2);
  e.i32(-123456);
  e.u32(0xDEADBEEF);
  e.i64(-5);
  e.f64(36526.5);
  e.chaineFixe("abc", 6);
  e.chaineCourte("Zoé", 10);
  e.chaineLongueur32("long");
  e.chaineTerminee("fin");
  // The strings account for the last four terms: 6 fixed bytes, 1 length byte plus 10 reserved, 4
  // length bytes plus 4 of text, and 3 of text plus the terminator.
  EXPECT_EQ(e.taille(), 1u + 2 + 4 + 4 + 8 + 8 + 6 + 11 + 8 + 4);
  // The i16 starts at offset 1, after the single u8; -2 is 0xFFFE, so the low byte FE comes first.
  EXPECT_EQ(e.donnees().substr(1, 2), std::string("\xFE\xFF", 2));  // little-endian

  LecteurBinaire l(e.donnees());
  EXPECT_EQ(l.u8(), 200);
  EXPECT_EQ(l.i16(), -2);
  EXPECT_EQ(l.i32(), -123456);
  EXPECT_EQ(l.u32(), 0xDEADBEEFu);
  EXPECT_EQ(l.i64(), -5);
  EXPECT_DOUBLE_EQ(l.f64(), 36526.5);
  EXPECT_EQ(l.chaineFixe(6), "abc");
  EXPECT_EQ(l.chaineCourte(10), "Zoé");
  EXPECT_EQ(l.chaineLongueur32(100), "long");
  EXPECT_EQ(l.chaineTerminee(10), "fin");
  EXPECT_TRUE(l.ok());
  EXPECT_TRUE(l.aLaFin());
}

TEST(FichierBinaire, LecturesFautivesSontDesErreursVisibles) {
  struct Cas {
    const char* nom;
    std::string donnees;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*lire)(LecteurBinaire&);
  };
  // Literals are split after the hex escapes because "abc" would otherwise be read as more hex
  // digits. In the length cases, 0x10 announces 16 bytes where 3 remain, and a length of 3 is
  // refused under a maximum of 2 even though the bytes are present.
  const Cas cas[] = {
      {"après la fin", std::string("\x01\x02", 2), [](LecteurBinaire& l) { l.i32(); }},
      {"longueur négative",
       std::string("\xFF\xFF\xFF\xFF"
                   "abc",
                   7),
       [](LecteurBinaire& l) { l.chaineLongueur32(100); }},
      {"longueur trop grande",
       std::string("\x10\x00\x00\x00"
                   "abc",
                   7),
       [](LecteurBinaire& l) { l.chaineLongueur32(100); }},
      {"longueur au-delà du maximum",
       std::string("\x03\x00\x00\x00"
                   "abc",
                   7),
       [](LecteurBinaire& l) { l.chaineLongueur32(2); }},
      {"chaîne courte trop longue",
       std::string("\x09"
                   "abc",
                   4),
       [](LecteurBinaire& l) { l.chaineCourte(3); }},
      {"chaîne sans terminaison", "abcdef", [](LecteurBinaire& l) { l.chaineTerminee(100); }},
      {"terminaison trop loin", std::string("abcdef\0", 7), [](LecteurBinaire& l) { l.chaineTerminee(3); }},
      {"saut hors du fichier", "ab", [](LecteurBinaire& l) { l.sauter(3); }},
  };
  for (const auto& c : cas) {
    LecteurBinaire l(c.donnees);
    c.lire(l);
    EXPECT_FALSE(l.ok()) << c.nom;
    EXPECT_FALSE(l.erreur().empty()) << c.nom;
    // The error is sticky: later reads give nothing and move nothing.
    const size_t pos = l.position();
    EXPECT_EQ(l.u8(), 0) << c.nom;
    EXPECT_EQ(l.position(), pos) << c.nom;
  }
}
