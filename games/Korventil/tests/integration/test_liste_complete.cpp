// The word list and index generated for Korventil, loaded whole and checked against each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "korventil_donnees.h"

using korventil::TDico;

namespace {

const TDico& dicoComplet() {
  static const TDico dico(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                          DOSSIER_BIN "/Korventil");
  return dico;
}

}  // namespace

TEST(ListeComplete, ChargeeEtCoherente) {
  const TDico& dico = dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  // The figures of the list built from the comprehensive French dictionary, corrections included.
  constexpr int attendus[16] = {0,     0,     79,    524,   2211,  7084,  16537, 30441,
                                46364, 58732, 63440, 59550, 48659, 35398, 22995, 13657};
  for (int n = 2; n <= 15; ++n) EXPECT_EQ(dico.NombreMots(n), attendus[n]) << n << " lettres";
  EXPECT_EQ(dico.nombreMotsTotal(), 405671);
  EXPECT_EQ(dico.Lettres().size(), 4118120u);

  const auto& r = *dico.Recherche();
  for (int n = 2; n <= 15; ++n) {
    const int nombre = dico.NombreMots(n);
    ASSERT_GT(nombre, 0) << n;
    EXPECT_TRUE(dico.EstValide(dico.Mot(n, 0))) << n;
    EXPECT_TRUE(dico.EstValide(dico.Mot(n, nombre - 1))) << n;
    EXPECT_EQ(dico.Filtrer(-1, std::string(static_cast<size_t>(n), '?')), 0);
    for (int i = 1; i < nombre; ++i)
      ASSERT_LT(dico.motVue(n, i - 1), dico.motVue(n, i)) << n << " lettres, mot " << i;

    // Every word sits in exactly one class, the one keyed by its sorted letters.
    std::vector<int> vus(static_cast<size_t>(nombre), 0);
    for (int c = 0; c < r.nombreClasses(n); ++c) {
      for (int32_t numero : r.anagrammes(n, c).Mots()) {
        std::string cle = dico.Mot(n, numero);
        std::sort(cle.begin(), cle.end());
        ASSERT_EQ(cle, r.cle(n, c));
        ++vus[static_cast<size_t>(numero)];
      }
    }
    EXPECT_TRUE(std::all_of(vus.begin(), vus.end(), [](int v) { return v == 1; })) << n << " lettres";
  }
}

TEST(ListeComplete, MotsFrancaisPlies) {
  const TDico& dico = dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  // Plain words, conjugated forms, forms that strip the whole root (EU, VA), game words, and the
  // project's additions.
  for (const char* mot :
       {"MAISON",       "ABAISSE",   "ETE",      "ELEPHANT",    "NAIF",  "COEUR", "ANTICONFORMISTE",
        "MANGEASSIONS", "FINISSIEZ", "RETINSSE", "EU",          "VA",    "QAT",   "WOK",
        "KOTO",         "JAZZ",      "OKAPI",    "KILOAMPERES", "SHOGI", "KAS",   "TEL"})
    EXPECT_TRUE(dico.EstValide(mot)) << mot;
  // Non-words, proper nouns, unit symbols, locution pieces and the removed abbreviations.
  for (const char* faux :
       {"ZZZQ", "MAISONX", "ABAISSELANGUE", "GRENOBLE", "KM",  "KG",   "AB",    "AV",    "VS",
        "PT",   "QU",      "JANV",          "FEVR",     "AVR", "JUIL", "OCT",   "NOV",   "DEC",
        "ENV",  "DPI",     "DIV",           "HAB",      "FIG", "ETYM", "SUPPL", "ARCSIN"})
    EXPECT_FALSE(dico.EstValide(faux)) << faux;

  std::string deuxLettres;
  for (int i = 0; i < dico.NombreMots(2); ++i) deuxLettres += dico.Mot(2, i) + (i % 20 == 19 ? "\n" : " ");
  EXPECT_EQ(deuxLettres,
            "AA AH AI AN AS AU AY BA BE BI BU CA CE CI DA DE DO DU EH EN\n"
            "ES ET EU EX FA FI GO HA HE HI HO IF IL IN JE KA LA LE LI LU\n"
            "MA ME MI MU NA NE NI NO NU OC OH OM ON OP OR OS OU PI PU QI\n"
            "RA RE RI RU SA SE SI SU TA TE TU UN US UT VA VE VU WU XI ");
  const auto& r = *dico.Recherche();
  const int entree = r.indiceDe("AEIMR");
  ASSERT_GE(entree, 0);
  std::vector<std::string> mots;
  for (int32_t numero : r.anagrammes(5, entree).Mots()) mots.push_back(dico.Mot(5, numero));
  EXPECT_NE(std::find(mots.begin(), mots.end(), "AIMER"), mots.end());
  EXPECT_NE(std::find(mots.begin(), mots.end(), "MARIE"), mots.end());
}
