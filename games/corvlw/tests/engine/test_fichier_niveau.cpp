// The ".cvn" file: sizes and offsets, slot order, derived door motion, byte round trip and damaged files.
#include "engine/fichier_niveau.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/ecriture_atomique.h"
#include "engine/editeur.h"
#include "niveau_essai.h"
#include "test/dossier_temporaire.h"

namespace corvlw {
namespace {

// Overwrites four bytes in place, low byte first, so the length and later offsets stay the same;
// 10000 (0x2710) becomes 10 27 00 00. The unsigned cast makes negative values shift as plain bits,
// giving FF FF FF FF for -1. The caller must keep pos + 4 within the string, since operator[] does
// not check it.
void poserEntier(std::string& o, size_t pos, int32_t v) {
  for (int i = 0; i < 4; ++i)
    o[pos + static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

TEST(FichierNiveau, TaillesEtOrdreDesEmplacements) {
  niveau n = nouveauNiveau();
  allouer_betes(n, 10);
  // Ten slots are allocated but none is placed: an empty slot takes no bytes in the file.
  EXPECT_EQ(ecrire_niveau(n).size(), 6040u);
  // Placed in the order 5 then 0: written by slot order.
  n.betes[5] = {5, 4, 4, 0, 2};
  // A beast is linked both ways: its record holds x and y, and its cell holds its slot index.
  n.at(4, 4).bete = 5;
  n.betes[0] = {0, 1, 2, 0, 3};
  n.at(1, 2).bete = 0;
  n.betes[7] = {7, 9, 9, 0, 1};
  n.at(9, 9).bete = 7;
  n.nb_betes = 3;
  n.nb_max_tours = 100;
  const std::string o = ecrire_niveau(n);
  // Three placed beasts at 13 bytes each (slot, x, y as four bytes, orientation as one): 6040 + 39
  // = 6079.
  ASSERT_EQ(o.size(), 6079u);
  niveau relu;
  ASSERT_TRUE(lire_niveau(relu, o));
  EXPECT_EQ(relu.nb_max_betes, 10);
  EXPECT_TRUE(relu.betes[0].placee());
  EXPECT_TRUE(relu.betes[5].placee());
  EXPECT_FALSE(relu.betes[1].placee());
  EXPECT_EQ(relu.betes[5].orientation, 2);
  EXPECT_EQ(relu.at(4, 4).bete, 5);
  EXPECT_EQ(ecrire_niveau(relu), o);
  // The first listed beast is slot 0 at offset 12, the cell (4, 4) records slot 5.
  int32_t v;
  std::memcpy(&v, o.data() + 12, 4);
  EXPECT_EQ(v, 0);
  // The first argument is the number of listed beasts, because their records come before the cells
  // and shift them, here by 39 bytes. Within a cell, the type is at +0, the closure at +1 and the
  // beast reference at +2.
  std::memcpy(&v, o.data() + positionCase(3, 4, 4) + 2, 4);
  EXPECT_EQ(v, 5);
}

TEST(FichierNiveau, MouvementDeriveEtCompteursRemisALaLecture) {
  niveau n = essai::petitNiveau({"#####", "#.f.#", "#.#o#", "#@#.#", "#####"}, 0);
  n.nb_max_tours = 300;
  n.effet_limite = 2;
  n.nb_a_immobiliser = 0;
  n.effet = 1;
  n.nb_tours_restants = 4;
  niveau relu;
  ASSERT_TRUE(lire_niveau(relu, ecrire_niveau(n)));
  // The movement is worked out again when reading: 1 for the "f" door, -1 for the "o" door and 0
  // for the wall.
  EXPECT_EQ(relu.at(2, 1).mouvement, 1);
  EXPECT_EQ(relu.at(3, 2).mouvement, -1);
  EXPECT_EQ(relu.at(2, 2).mouvement, 0);
  // The running state starts afresh: the remaining turns come from nb_max_tours, not from the 4
  // held when saving, and the effect in progress is dropped.
  EXPECT_EQ(relu.nb_tours_restants, 300);
  EXPECT_EQ(relu.effet, 0);
}

TEST(FichierNiveau, UnFichierEndommageEstRefuseSansToucherAuNiveau) {
  niveau n = essai::petitNiveau({"#####", "#v..#", "#.@.#", "#####"}, 1);
  n.nb_max_tours = 100;
  const std::string bon = ecrire_niveau(n);  // one beast
  // With a single beast, its record starts right after the header. The closing block is located
  // from the end, so it must be measured on the undamaged bytes.
  const size_t bete = TAILLE_ENTETE, fin = bon.size() - TAILLE_FIN;
  struct Cas {
    const char* nom;
    size_t position;
    int32_t valeur;
    bool octet;
  } cas[] = {
      {"emplacements negatifs", 4, -1, false},
      {"emplacements enormes", 4, 1 << 30, false},
      {"plus de betes que d'emplacements", 8, 11, false},
      {"indice hors tableau", bete, 10, false},
      {"x hors plateau", bete + 4, 40, false},
      {"y negatif", bete + 8, -1, false},
      {"orientation nulle", bete + 12, 0, true},
      {"orientation 5", bete + 12, 5, true},
      {"type inconnu", positionCase(1, 0, 0), 5, true},
      {"fermeture 5", positionCase(1, 0, 0) + 1, 5, true},
      {"fermeture sur un mur", positionCase(1, 0, 0) + 1, 2, true},
      {"reference de case hors tableau", positionCase(1, 2, 2) + 2, 10, false},
      {"depart hors plateau", fin + 16, 40, false},
      {"N plus grand que les emplacements", fin, 11, false},
      {"tours negatifs", fin + 12, -1, false},
      {"plus de tours que l'editeur n'en permet", fin + 12, 10000, false},
      {"effet limite negatif", fin + 24, -1, false},
  };
  for (const Cas& c : cas) {
    std::string o = bon;
    // Orientation, type and closure are one byte wide. Writing four there would also damage the
    // fields that follow, and the refusal could then come from the wrong one.
    if (c.octet)
      o[c.position] = static_cast<char>(c.valeur);
    else
      poserEntier(o, c.position, c.valeur);
    niveau cible;
    // A marker value: if a refused read had already filled part of the target, 42 would be gone.
    cible.numero = 42;
    const commun::Resultat r = lire_niveau(cible, o);
    EXPECT_FALSE(r) << c.nom;
    EXPECT_EQ(r.erreur(), ERREUR_DONNEES_LECTURE) << c.nom;
    EXPECT_EQ(cible.numero, 42) << c.nom;
  }
  // Nothing at all, one byte short of the 12-byte header, and a complete layout lacking only its
  // last byte.
  for (size_t longueur : {size_t{0}, size_t{11}, bon.size() - 1}) {
    niveau cible;
    EXPECT_FALSE(lire_niveau(cible, bon.substr(0, longueur))) << longueur;
  }
  // A slot listed twice would leave a ghost beast.
  niveau deux = n;
  deux.betes.push_back({1, 3, 1, 0, 1});
  deux.nb_max_betes = 2;
  deux.at(3, 1).bete = 1;
  std::string o = ecrire_niveau(deux);
  // The second record starts at 12 + 13 = 25; changing its slot from 1 to 0 makes both records
  // claim slot 0.
  poserEntier(o, TAILLE_ENTETE + TAILLE_BETE, 0);
  niveau cible;
  EXPECT_FALSE(lire_niveau(cible, o));
  // Longer than its layout: accepted, the rest unread.
  EXPECT_TRUE(lire_niveau(cible, bon + "reste"));
}

TEST(FichierNiveau, NouveauNiveauSansParametresRelu) {
  // "Nouveau niveau" with its parameters dialog cancelled: no slot, no turn, no delay. Saved so, it
  // must open again.
  const niveau n = nouveauNiveau();
  const std::string octets = ecrire_niveau(n);
  EXPECT_EQ(octets.size(), 6040u);
  niveau relu;
  ASSERT_TRUE(lire_niveau(relu, octets));
  EXPECT_EQ(relu.nb_max_betes, 0);
  EXPECT_EQ(relu.nb_max_tours, 0);
  EXPECT_EQ(ecrire_niveau(relu), octets);
}

TEST(FichierNiveau, BetesListeesDansLeDesordreReecritesDansLOrdre) {
  niveau n = essai::petitNiveau({"#####", "#v.>#", "#.@.#", "#####"}, 1);
  std::string o = ecrire_niveau(n);
  // Swap the two beast records: slot 1 is listed first.
  const std::string premiere = o.substr(TAILLE_ENTETE, TAILLE_BETE);
  // Both records have the same size, so the swap moves nothing else; the first was copied
  // beforehand because this line overwrites it.
  o.replace(TAILLE_ENTETE, TAILLE_BETE, o.substr(TAILLE_ENTETE + TAILLE_BETE, TAILLE_BETE));
  o.replace(TAILLE_ENTETE + TAILLE_BETE, TAILLE_BETE, premiere);
  niveau relu;
  ASSERT_TRUE(lire_niveau(relu, o));
  EXPECT_EQ(relu.at(3, 1).bete, 1);
  EXPECT_EQ(ecrire_niveau(relu), ecrire_niveau(n));
}

TEST(FichierNiveau, LiensDesCasesReconstruitsDepuisLesBetes) {
  niveau n = essai::petitNiveau({"#####", "#v..#", "#.@.#", "#####"}, 1);
  std::string o = ecrire_niveau(n);
  // Saved while the beast entered (2, 1): that cell also named its slot.
  poserEntier(o, positionCase(1, 2, 1) + 2, 0);
  niveau relu;
  ASSERT_TRUE(lire_niveau(relu, o));
  // The stale reference is in range, so the file is accepted, but the links come from the beast's
  // own position: (2, 1) is emptied and (1, 1) keeps slot 0.
  EXPECT_EQ(relu.at(2, 1).bete, -1);
  EXPECT_EQ(relu.at(1, 1).bete, 0);
}

TEST(FichierNiveau, FichierAbsentOuTropGrand) {
  commun::test::DossierTemporaire d("corvlw");
  niveau n;
  EXPECT_EQ(chargerNiveau(n, d / "absent.000.cvn").erreur(), ERREUR_OUVERTURE);
  const niveau source = essai::petitNiveau({"@."}, 0);
  ASSERT_TRUE(sauverNiveau(source, d / "a.000.cvn"));
  ASSERT_TRUE(chargerNiveau(n, d / "a.000.cvn"));
  EXPECT_EQ(dessin(n), dessin(source));
  // A folder already bearing the target name makes the save fail.
  std::filesystem::create_directory(d / "dossier.cvn");
  EXPECT_EQ(sauverNiveau(source, d / "dossier.cvn").erreur(), ERREUR_CREATION);
}

}  // namespace
}  // namespace corvlw
