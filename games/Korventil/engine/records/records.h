// The records: best and worst values per turn and per game, for standard and joker games, kept in the
// section [Records] of the settings file and written as soon as one is beaten.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "core/resultat.h"
#include "engine/edition.h"

namespace commun {
class FichierIni;
}

namespace korventil {

enum GroupeRecord : uint8_t { GroupeGen = 0, GroupePrp = 1, GroupeTop = 2 };
enum PorteeRecord : uint8_t { PorteeTour = 0, PorteePrt = 1 };
enum SensRecord : uint8_t { SensMin = 0, SensMax = 1 };
enum MesureRecord : uint8_t {
  MesureScore = 0,
  MesureNbBonus = 1,
  MesureTailleMot = 2,
  MesureNivDiff = 3,
  MesureNbSolSurRg = 4,
  MesureNbSol = 5,
  MesureNbSolBonus = 6,
  MesureRptScTop = 7,
  MesureNbTopsTrv = 8,
  MesureTpsCalcSol = 9,
  MesureNbSolParSec = 10,
};
inline constexpr int NOMBRE_MESURES = 11;

// Report label of each measure ("Score", "Nb Bonus 50", ...).
const char* libelleMesure(int mesure);

// The game a record is checked for: its type (1 standard, 2 joker), name and number.
struct PartieRecord {
  uint8_t TypeTirage = 1;
  std::string NomPartie;
  int32_t NumPartie = 0;
};

class TRecord {
 public:
  TRecord() = default;
  TRecord(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure, uint8_t typePartie);

  uint8_t groupe() const { return groupe_; }
  uint8_t portee() const { return portee_; }
  uint8_t sens() const { return sens_; }
  uint8_t mesure() const { return mesure_; }
  uint8_t TypePartie() const { return type_; }

  std::string Nom;
  std::string DtHr;
  int32_t Num = 0;
  int32_t Tour = 0;
  int32_t Val = 0;
  std::string Lib;

  // Value of a record never set: the largest int32 for a minimum, 0 for a maximum.
  int32_t valeurInitiale() const;
  // Group and scope allow the category (what the report shows).
  bool EstValide() const;
  // ...and the direction too (what is loaded and tested).
  bool existe() const;
  bool EstVide() const;
  // Key of one field in [Records]: group, scope, direction, measure, type and field words.
  std::string cle(std::string_view champ) const;
  // The value as text in the words of `edition`; `modeRapports` 0 percentages, 1 marks out of 20 (measure 7).
  std::string TexteValeur(const Edition& edition, bool html, uint8_t modeRapports = 0) const;
  std::string LibSansBalises() const;
  // Strictly better only; a rating of 0 never beats a minimum rating.
  bool bat(int32_t valeur) const;
  void Reinitialiser();

 private:
  uint8_t groupe_ = 0, portee_ = 0, sens_ = 0, mesure_ = 0, type_ = 0;
};

// Told of each record beaten while new records are shown (the new-record pop-up).
class AfficheurRecords {
 public:
  virtual ~AfficheurRecords() = default;
  virtual void AjouterRecord(const TRecord& record) = 0;
};

class TRecords {
 public:
  // Loads the records from the settings file `fichierIni` (missing file: no record yet). The clock,
  // which must outlive the records, dates each record beaten.
  TRecords(std::filesystem::path fichierIni, const commun::Horloge& horloge);

  bool AfficherNouveaux = true;
  void definirAfficheur(AfficheurRecords* afficheur) { afficheur_ = afficheur; }

  // Re-reads every existing record (types 1 and 2) from the file.
  void Charger();
  // Tests `valeur` against the record of the category for the game's type; a beaten record is
  // stored, written at once and, when shown, handed to the pop-up. True when beaten.
  bool Verifier(const PartieRecord& partie, uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure,
                int32_t tour, int32_t valeur, std::string_view texte);
  // After a save of the game numbered `partie.NumPartie`: every record it holds takes the game's name
  // and a new date. True when any did.
  bool ReenregistrerPartie(const PartieRecord& partie);
  // Between these two calls the records beaten are written into `ini` (a copy of their settings file
  // that the caller saves once at the end) instead of each rewriting the file: a finished game beats
  // up to sixteen at a time.
  void differerEcriture(commun::FichierIni& ini) { differe_ = &ini; }
  void finirDifferees() { differe_ = nullptr; }
  // Erases [Records] from the file and puts every record back to its initial value.
  commun::Resultat Reinitialiser();

  TRecord& record(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure, uint8_t typePartie);
  const TRecord& record(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure,
                        uint8_t typePartie) const;
  // The better of the standard and joker records of a category (the standard one on equality).
  const TRecord& MeilleurDesTypes(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure) const;

 private:
  // A failed write is not reported: the record stays beaten in memory for the session.
  void Enregistrer(TRecord& record, const PartieRecord& partie, int32_t tour, int32_t valeur,
                   std::string_view texte, bool afficher);
  static size_t indice(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure, uint8_t typePartie);

  std::filesystem::path fichier_;
  const commun::Horloge& horloge_;
  AfficheurRecords* afficheur_ = nullptr;
  std::array<TRecord, 3 * 2 * 2 * 11 * 3> records_;
  commun::FichierIni* differe_ = nullptr;
};

}  // namespace korventil
