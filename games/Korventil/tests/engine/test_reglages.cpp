// The program's options in "Korventil.ini": defaults, round trip, and hand-edited values brought back.
#include <gtest/gtest.h>

#include "core/chemins.h"
#include "core/fichier_ini.h"
#include "core/texte.h"
#include "engine/flux/reglages.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

TEST(Reglages, FichierAbsentDonneLesValeursParDefaut) {
  const Reglages r = lireReglages(commun::FichierIni());
  EXPECT_TRUE(r.tempsLimite && r.sanctions && r.feuilleAuto && r.enregistrementAuto &&
              r.enregistrerEnQuittant && r.nouveauxRecords);
  EXPECT_FALSE(r.journal || r.toutesSolutions || r.placerProposition);
  EXPECT_EQ(r.typePartie, 1);
  EXPECT_EQ(r.minutes, 3);
  EXPECT_EQ(r.modeRapports, 0);
  EXPECT_EQ(r.qualite.TypeQualite(), 0);
  EXPECT_EQ(r.qualite.PourcentageQualite(), 100);
  EXPECT_EQ(r.largeurPrincipale, DIMENSION_CALCULEE);
  // Comparing the whole structure also covers the fields not checked one by one above.
  EXPECT_EQ(r, Reglages{});
}

TEST(Reglages, AllerRetourDeChaqueCle) {
  // The flags, the game type and the minutes are all moved away from their defaults, so a key that
  // is not written or not read comes back as the default and breaks the final comparison.
  Reglages r;
  r.journal = true;
  r.typePartie = 2;
  r.minutes = 1;
  r.tempsLimite = r.sanctions = r.feuilleAuto = r.enregistrementAuto = r.enregistrerEnQuittant = false;
  r.toutesSolutions = r.placerProposition = true;
  r.sourceDefinition = 4;
  // The type goes first because setting it resets the percentage; in the other order the 70 would
  // be lost.
  r.qualite.DefinirTypeQualite(QualiteRang);
  r.qualite.DefinirPourcentageQualite(70);
  r.nouveauxRecords = false;
  r.modeRapports = 1;
  r.largeurPrincipale = 640;
  r.hauteurPrincipale = 660;
  r.largeurTirage = 300;
  r.hauteurTirage = 70;
  commun::FichierIni ini;
  ecrireReglages(ini, r);
  commun::FichierIni relu;
  // Reading back from the bytes, not from the same object, puts the encoding and the parsing of
  // the file under test as well.
  relu.depuisOctets(ini.versOctets());
  EXPECT_EQ(lireReglages(relu), r);
  // Sections are stored as the program names them, in cp1252.
  EXPECT_NE(ini.versOctets().find(commun::utf8VersCp1252("[Paramètres]")), std::string::npos);
  EXPECT_EQ(relu.lireChaine("Affichage", "FR"), "1");
}

TEST(Reglages, ValeursHorsDesTablesRamenees) {
  struct Cas {
    const char* section;
    const char* cle;
    const char* valeur;
  };
  // Each case puts one bad key in an otherwise empty file: out of range, negative, not a number,
  // or, for 99999999999, too large for 32 bits.
  for (const Cas& c :
       {Cas{"Paramètres", "TP", "5"}, Cas{"Paramètres", "TP", "0"}, Cas{"Paramètres", "TR", "9"},
        Cas{"Paramètres", "TR", "trois"}, Cas{"Paramètres", "TR", "-1"}, Cas{"Paramètres", "TQP", "7"},
        Cas{"Paramètres", "PQP", "250"}, Cas{"Paramètres", "SD", "-3"}, Cas{"Dimensions", "LP", "-20"},
        Cas{"Dimensions", "HT", "99999999999"}}) {
    commun::FichierIni ini;
    ini.ecrireChaine(c.section, c.cle, c.valeur);
    const Reglages r = lireReglages(ini);
    // All checks run for every case, so most of them test a permitted range and not the exact
    // value chosen for one key.
    EXPECT_TRUE(r.typePartie == 1 || r.typePartie == 2) << c.cle << "=" << c.valeur;
    EXPECT_TRUE(r.minutes >= 1 && r.minutes <= 3) << c.cle << "=" << c.valeur;
    EXPECT_LE(r.qualite.TypeQualite(), 2);
    EXPECT_LE(r.qualite.PourcentageQualite(), 100);
    EXPECT_GE(r.sourceDefinition, 0);
    EXPECT_TRUE(r.largeurPrincipale == DIMENSION_CALCULEE || r.largeurPrincipale > 0);
    // An exact value fits here: HT is absent in nine of the ten cases and too large in the last,
    // and both give the computed size.
    EXPECT_EQ(r.hauteurTirage, DIMENSION_CALCULEE);
    EXPECT_TRUE(r.tempsLimite);  // the other keys keep their defaults
  }
}

TEST(Reglages, TextesDeStatutEtTables) {
  EXPECT_EQ(texteMessageOption(23, false), "Vous N'avez PAS passé votre tour.");
  EXPECT_EQ(texteMessageOption(22, true), "Le type de partie \"joker\" est ACTIVÉ.");
  // The %s is returned as it stands; filling in the key name is left to the caller.
  EXPECT_EQ(texteMessageOption(2, true), "Démonstration en cours... Appuyer sur %s pour interrompre.");
  EXPECT_EQ(texteMessageOption(33, true), "Les rapports sont sous forme de NOTES SUR 20.");
  // A number or state without a text gives an empty string, and so do the numbers 34 and -1, so
  // callers need not check the range first.
  EXPECT_EQ(texteMessageOption(1, false), "");
  EXPECT_EQ(texteMessageOption(34, true), "");
  EXPECT_EQ(texteMessageOption(-1, true), "");
  EXPECT_STREQ(nomDuree(2), "Semi-Rapide (2')");
  EXPECT_STREQ(nomDuree(7), "N/A");
  EXPECT_STREQ(nomTypePartie(2), "Joker");
  // Mode 1 is marks out of 20, mode 0 a percentage.
  EXPECT_EQ(multiplicateurRapport(1), 20);
  EXPECT_STREQ(suffixeRapport(0), "%");
}

// The folder written in: the program's own when writable; else the user's, which takes over the
// settings left beside the program once and is the one read from then on.
TEST(Reglages, DossierEcritureSelonLesDroitsDuDossierProgramme) {
  commun::test::DossierTemporaire racine("kv_dossiers");
  const std::filesystem::path programme = racine / "programme", utilisateur = racine / "utilisateur";
  std::filesystem::create_directories(programme);
  commun::definirDossierUtilisateur(utilisateur);
  // The user folder is global to the process. The destructor restores it even when an ASSERT
  // leaves the test early, so later tests do not inherit a deleted folder.
  struct Retablir {
    ~Retablir() { commun::definirDossierUtilisateur({}); }
  } retablir;
  {
    commun::FichierIni ini(programme / "Korventil.ini");
    ini.ecrireEntier("Compteur", "ProchainNumero", 12);
    ASSERT_TRUE(ini.enregistrer());
  }
  // The check of access rights is passed in as a function, so the test needs no folder that is
  // really protected.
  const auto inscriptible = [](const std::filesystem::path&) { return true; };
  const auto protege = [](const std::filesystem::path&) { return false; };

  EXPECT_EQ(preparerDossierEcriture(Edition::francaise(), programme, inscriptible), programme);
  // With a writable program folder nothing may be copied to the user's side.
  EXPECT_FALSE(std::filesystem::exists(utilisateur / "Korventil.ini"));

  // The test never creates the user folder, so this call has to create it and bring over the file
  // holding 12.
  EXPECT_EQ(preparerDossierEcriture(Edition::francaise(), programme, protege), utilisateur);
  EXPECT_EQ(commun::FichierIni(utilisateur / "Korventil.ini").lireEntier("Compteur", "ProchainNumero", 0),
            12);
  // What the player changed there is kept on the next start.
  {
    // The copy beside the program still says 12, so reading 13 after the next call proves that the
    // takeover is not repeated.
    commun::FichierIni ini(utilisateur / "Korventil.ini");
    ini.ecrireEntier("Compteur", "ProchainNumero", 13);
    ASSERT_TRUE(ini.enregistrer());
  }
  EXPECT_EQ(preparerDossierEcriture(Edition::francaise(), programme, protege), utilisateur);
  EXPECT_EQ(commun::FichierIni(utilisateur / "Korventil.ini").lireEntier("Compteur", "ProchainNumero", 0),
            13);
  // The Creole edition keeps its own file name.
  EXPECT_EQ(preparerDossierEcriture(Edition::creole(), programme, protege), utilisateur);
  // No file of that name lies beside the program, so there is nothing to take over, and the French
  // settings must not be copied under it.
  EXPECT_FALSE(std::filesystem::exists(utilisateur / std::string(Edition::creole().fichierIni)));
}

}  // namespace
}  // namespace korventil
