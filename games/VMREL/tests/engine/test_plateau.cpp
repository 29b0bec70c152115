// The knight's walk, the moves by the dice, the amount of a landing and the board's one-line form.
#include "engine/plateau.h"

#include <gtest/gtest.h>

#include <set>

#include "core/aleatoire.h"
#include "fuzz/plateaux_joues.h"

namespace vmrel {
namespace {

std::pair<int, int> caseDuType(const PlateauJeu& p, int id) {
  for (int c = 0; c < COTE; ++c)
    for (int l = 0; l < COTE; ++l)
      if (p.at(c, l).type && p.at(c, l).type->id == id) return {c, l};
  return {-1, -1};
}

bool sautDeCavalier(std::pair<int, int> a, std::pair<int, int> b) {
  const int dc = std::abs(a.first - b.first), dl = std::abs(a.second - b.second);
  return (dc == 1 && dl == 2) || (dc == 2 && dl == 1);
}

TEST(Plateau, MarcheDuCavalierPoseChaqueTypeUneFois) {
  commun::AleatoireDefaut alea(20261217);
  for (int essai = 0; essai < 200; ++essai) {
    PlateauJeu p;
    p.at(3, 3).proprietaire = 2;
    p.at(4, 4).cagnotte = montant(10, 0);
    p.d1 = 7;
    const int direction = alea.Random(8), ligne = alea.Random(10), colonne = alea.Random(10);
    GenererPlateau(p, colonne, ligne, direction);
    std::set<int> ids;
    for (int c = 0; c < COTE; ++c)
      for (int l = 0; l < COTE; ++l) {
        ASSERT_NE(p.at(c, l).type, nullptr);
        ids.insert(p.at(c, l).type->id);
        EXPECT_EQ(p.at(c, l).proprietaire, 0);
        EXPECT_TRUE(estNul(p.at(c, l).cagnotte));
        EXPECT_EQ(p.at(c, l).colonne, c);
        EXPECT_EQ(p.at(c, l).ligne, l);
      }
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(p.d1, 0);
    EXPECT_EQ(caseDuType(p, 1), std::make_pair(colonne, ligne));
    EXPECT_TRUE(sautDeCavalier(caseDuType(p, 1), caseDuType(p, 2)));
  }
}

TEST(Plateau, DepartDansLeCoin) {
  PlateauJeu p;
  GenererPlateau(p, 9, 9, 0);
  EXPECT_EQ(caseDuType(p, 1), std::make_pair(9, 9));
  EXPECT_EQ(caseDuType(p, 2), std::make_pair(7, 8));
}

TEST(Plateau, MarcheBloqueeQuiRepartAilleurs) {
  // A type whose square is not one knight step from the previous type's was placed after the
  // origin moved on: every start is walked, and those walks still lay all 100 types.
  int deplacements = 0;
  for (int depart = 0; depart < NB_CASES; ++depart) {
    PlateauJeu p;
    GenererPlateau(p, depart % 10, depart / 10, depart % 8);
    for (int id = 2; id <= NB_CASES; ++id)
      if (!sautDeCavalier(caseDuType(p, id - 1), caseDuType(p, id))) ++deplacements;
    ASSERT_NE(caseDuType(p, NB_CASES).first, -1);
  }
  EXPECT_GT(deplacements, 0);
}

TEST(Plateau, OrigineSuivanteEnOrdreDeLecture) {
  EXPECT_EQ(OrigineSuivante(9, 4), std::make_pair(0, 5));
  EXPECT_EQ(OrigineSuivante(9, 9), std::make_pair(0, 0));
  EXPECT_EQ(OrigineSuivante(3, 4), std::make_pair(4, 4));
}

TEST(Plateau, CaseCible) {
  struct Cas {
    int colonne, ligne, code, d1, d2, colonneAttendue, ligneAttendue;
  };
  const Cas cas[] = {
      {8, 1, 2, 5, 3, 3, 8},  // right 5 and up 3, wrapping both ways
      {4, 4, 0, 0, 0, 4, 4},  {0, 0, 0, 9, 9, 1, 1}, {5, 5, 1, 2, 3, 8, 3}, {5, 5, 3, 2, 3, 7, 8},
      {5, 5, 4, 2, 3, 8, 7},  {5, 5, 5, 2, 3, 2, 7}, {5, 5, 6, 2, 3, 3, 8}, {5, 5, 7, 2, 3, 3, 2},
      {5, 5, -1, 2, 3, 5, 5},  // no direction chosen yet: nothing moves
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CaseCible(c.colonne, c.ligne, c.code, c.d1, c.d2),
              std::make_pair(c.colonneAttendue, c.ligneAttendue))
        << "code " << c.code;
}

TEST(Plateau, CodeDeplacementDesDeuxDirections) {
  // Column and row steps of up, right, down, left.
  const int pas[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  int codesVus = 0;
  for (int premier = 0; premier < 4; ++premier)
    for (int second = 0; second < 4; ++second) {
      const int code = codeDeplacement(premier, second);
      if (premier % 2 == second % 2) {
        EXPECT_EQ(code, -1) << premier << " " << second;
        continue;
      }
      ASSERT_GE(code, 0);
      ASSERT_LT(code, NB_CODES_DEPLACEMENT);
      codesVus |= 1 << code;
      const auto& v = VecteurDirection[code];
      EXPECT_EQ(v[0], pas[premier][0]) << premier << " " << second;
      EXPECT_EQ(v[2], pas[premier][1]) << premier << " " << second;
      EXPECT_EQ(v[1], pas[second][0]) << premier << " " << second;
      EXPECT_EQ(v[3], pas[second][1]) << premier << " " << second;
    }
  EXPECT_EQ(codesVus, 0xff);
  EXPECT_EQ(codeDeplacement(VersLeHaut, VersLaDroite), 1);
  EXPECT_EQ(codeDeplacement(VersLaGauche, VersLeHaut), 7);
  EXPECT_EQ(codeDeplacement(AucuneDirection, VersLeHaut), -1);
}

TEST(Plateau, ValeurEtMontantDUneCase) {
  PlateauJeu p;
  Case c;
  c.type = typeCaseParId(50);  // Contient 5
  p.d1 = p.d2 = 5;
  EXPECT_EQ(ValeurEvenementCase(p, *c.type), 2);
  EXPECT_EQ(ValeurEvenementCase(p, *typeCaseParId(1)), 0);

  // Fortune des produits: 6886,88 x 56 with (7, 8), nothing with a 0.
  c.type = typeCaseParId(77);
  p.d1 = 7;
  p.d2 = 8;
  EXPECT_EQ(MontantCase(p, c).total, montant(385665, 28));
  p.d1 = 0;
  EXPECT_TRUE(estNul(MontantCase(p, c).total));

  // Cagnotte des sommes: the pot x value / 18.
  c.type = typeCaseParId(57);
  c.cagnotte = montant(140459, 32);
  p.d1 = 4;
  p.d2 = 5;
  const MontantAtterrissage m = MontantCase(p, c);
  EXPECT_EQ(m.total, montant(70229, 66));
  EXPECT_EQ(m.quantite, 9);
  EXPECT_EQ(m.diviseur, 18);
  EXPECT_EQ(m.valeur, c.cagnotte);
  p.d1 = p.d2 = 9;
  EXPECT_EQ(MontantCase(p, c).total, c.cagnotte);

  // A large pot: the share is worked out whole, so (9, 9) on the products pays all of it.
  c.type = typeCaseParId(59);
  const struct {
    score pot;
    int d1, d2;
    score part;
  } pots[] = {
      {montant(60000000, 0), 9, 9, montant(60000000, 0)},
      {montant(60000000, 0), 9, 8, montant(53333333, 33)},
      {montant(UNITES_MAX, 99), 9, 9, montant(UNITES_MAX, 99)},
      {montant(UNITES_MAX, 99), 1, 1, montant(53024287, 60)},
  };
  for (const auto& k : pots) {
    c.cagnotte = k.pot;
    p.d1 = k.d1;
    p.d2 = k.d2;
    EXPECT_EQ(MontantCase(p, c).total, k.part) << texteMontant(k.pot) << " " << k.d1 << k.d2;
  }

  // Chute MaxMin: the price x 10 max + min.
  c.type = typeCaseParId(37);
  p.d1 = 3;
  p.d2 = 6;
  EXPECT_EQ(MontantCase(p, c).total, montant(136533, 60));
  c.type = typeCaseParId(5);
  EXPECT_TRUE(estNul(MontantCase(p, c).total));
}

TEST(Plateau, Descriptions) {
  Case c;
  EXPECT_FALSE(descriptionCase(c));
  c.type = typeCaseParId(21);
  EXPECT_EQ(*descriptionCase(c), "Somme (15495,48)");
  c.type = typeCaseParId(57);
  c.cagnotte = montant(12, 3);
  EXPECT_EQ(*descriptionCase(c), "Cagnotte des sommes (12,03)");
  c.type = typeCaseParId(7);
  EXPECT_EQ(*descriptionCase(c), "Bis repetita");
}

TEST(Plateau, FormeTexteRelueALIdentique) {
  PlateauJeu p;
  GenererPlateau(p, 2, 7, 5);
  p.d1 = 3;
  p.d2 = 6;
  p.ordre = {3, 0, 5, 1, 2, 4};
  for (int i = 0; i < NB_JOUEURS; ++i) p.place[p.ordre[i]] = i;
  p.at(4, 1).proprietaire = 6;
  p.at(0, 9).cagnotte = montant(1000, 5);
  const std::string ligne = p.texte();
  PlateauJeu relu;
  ASSERT_TRUE(relu.chargerTexte(ligne));
  EXPECT_EQ(relu.texte(), ligne);
  EXPECT_EQ(relu.place[5], 2);
  EXPECT_EQ(relu.at(4, 1).proprietaire, 6);
  EXPECT_EQ(relu.at(0, 9).cagnotte, montant(1000, 5));
  EXPECT_EQ(relu.at(2, 7).type->id, 1);
}

TEST(Plateau, FormeTexteRefuseeSansRienChanger) {
  PlateauJeu p;
  GenererPlateau(p, 2, 7, 5);
  const std::string bonne = p.texte();
  const std::string mauvaises[] = {
      "",
      bonne + " ",
      bonne.substr(0, bonne.size() - 2),
      "des 10,0" + bonne.substr(7),
      "des 01,0" + bonne.substr(7),
      // a player twice in the order
      std::string(bonne).replace(bonne.find("ordre 0,1"), 9, "ordre 0,0"),
      // a type twice
      std::string(bonne).replace(bonne.find("cases ") + 6, 1, std::to_string(p.at(1, 0).type->id)),
      std::string(bonne).insert(bonne.find("cases ") + 7, "/7"),
      std::string(bonne).insert(bonne.find("cases ") + 7, "+0,00"),
      std::string(bonne).insert(bonne.find("cases ") + 7, "+4294967296,00"),
  };
  PlateauJeu q;
  GenererPlateau(q, 0, 0, 0);
  const std::string avant = q.texte();
  for (const std::string& m : mauvaises) {
    EXPECT_FALSE(q.chargerTexte(m)) << m;
    EXPECT_EQ(q.texte(), avant);
  }
}

// A line read into a board already played on gives the board it gives to one never laid, and the next
// throw of one same game goes the same way on either.
TEST(Plateau, UneLigneDonneLeMemePlateauQuelQueSoitLePlateauOuElleEstLue) {
  const auto& plateaux = essai::plateauxJoues();
  ASSERT_EQ(plateaux.size(), 5U);
  // The shuffled order is not yet the seats.
  const PlateauJeu& melange = plateaux[2].second;
  bool placesSuivent = true;
  for (int i = 0; i < NB_JOUEURS; ++i) placesSuivent = placesSuivent && melange.place[melange.ordre[i]] == i;
  EXPECT_FALSE(placesSuivent);

  PlateauJeu p;
  GenererPlateau(p, 2, 7, 5);
  p.d1 = 3;
  p.d2 = 6;
  p.ordre = {3, 0, 5, 1, 2, 4};
  p.at(4, 1).proprietaire = 6;
  p.at(0, 9).cagnotte = montant(1000, 5);
  for (const std::string& ligne :
       {p.texte(), plateaux[3].second.texte(), PlateauJeu{}.texte(), p.texte() + " "}) {
    SCOPED_TRACE(ligne.substr(0, 40));
    EXPECT_EQ(essai::promesseRompue(ligne), "");
  }
}

}  // namespace
}  // namespace vmrel
