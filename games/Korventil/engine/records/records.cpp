// Records: categories, comparison, value texts and their storage in the settings file.
#include "engine/records/records.h"

#include "core/fichier_ini.h"
#include "core/format.h"
#include "core/html.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

// Keeps the best and worst values reached, each identified by group, scope, direction, measure and
// game type, and mirrors them in the settings file. TRecords builds the whole table, loads the
// categories that exist, and on Verifier compares a value with the matching record. A beaten
// record goes through Enregistrer, which updates memory, then the file or the deferred copy, then
// the display. TRecord holds one entry and knows its initial value, its file key and its display
// text.
constexpr const char* SECTION_RECORDS = "Records";
// These words form the keys in the settings file and follow the order of the enums. Renaming or
// moving one would cut off the records already stored.
constexpr const char* MOTS_GROUPE[] = {"Gen", "Prp", "Top"};
constexpr const char* MOTS_PORTEE[] = {"Tour", "Prt"};
constexpr const char* MOTS_SENS[] = {"Min", "Max"};
constexpr const char* MOTS_MESURE[] = {"Score",      "NbBonus",    "TailleMot",  "NivDiff",
                                       "NbSolSurRg", "NbSol",      "NbSolBonus", "RptScTop",
                                       "NbTopsTrv",  "TpsCalcSol", "NbSolParSec"};
// Display labels only, in the order of MesureRecord; they take no part in the stored keys.
constexpr const char* LIBELLES[] = {"Score",
                                    "Nb Bonus 50",
                                    "Taille de mot formé",
                                    "Niv.de diff.",
                                    "Rapport Nb Sol./Rang",
                                    "Nb solutions",
                                    "Nb sol. avec bonus",
                                    "Rapport Score/Top",
                                    "Nb tops trouvés",
                                    "Tps de calc. des sol.",
                                    "Nb sol. trouvées / s."};

// Allowed measures, one bit per measure, for each group, scope and direction.
constexpr unsigned bits(std::initializer_list<int> mesures) {
  // bits({0, 1, 2}) gives 1 + 2 + 4 = 7.
  unsigned r = 0;
  for (int m : mesures) r |= 1u << m;
  return r;
}
// A category exists only if its measure has its bit in all three tables. Measure 6 is allowed for
// Gen per turn, but only as a maximum, since the minimum row of PAR_SENS lacks it.
constexpr unsigned PAR_GROUPE[] = {bits({3, 5, 6, 9, 10}), bits({0, 1, 2, 4, 7, 8}), bits({0, 1, 2})};
constexpr unsigned PAR_PORTEE[] = {bits({0, 2, 3, 4, 5, 6, 9, 10}), bits({0, 1, 3, 4, 5, 6, 7, 8, 9, 10})};
constexpr unsigned PAR_SENS[] = {bits({3, 5, 9, 10}), bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};

constexpr int32_t INT32_MAXIMUM = 2147483647;

}  // namespace

const char* libelleMesure(int mesure) {
  return mesure >= 0 && mesure < NOMBRE_MESURES ? LIBELLES[mesure] : "";
}

TRecord::TRecord(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure, uint8_t typePartie)
    : groupe_(groupe), portee_(portee), sens_(sens), mesure_(mesure), type_(typePartie) {
  // Must run after sens_ is set, because the initial value depends on the direction.
  Reinitialiser();
}

// Thanks to these values bat needs no case for an empty record: any lower number beats the
// minimum, any positive one the maximum.
int32_t TRecord::valeurInitiale() const { return sens_ == SensMin ? INT32_MAXIMUM : 0; }

void TRecord::Reinitialiser() {
  Nom.clear();
  DtHr.clear();
  Lib.clear();
  Num = 0;
  Tour = 0;
  Val = valeurInitiale();
}

bool TRecord::EstValide() const {
  // The range checks come first so that the tables are not read out of bounds.
  return groupe_ < 3 && portee_ < 2 && mesure_ < NOMBRE_MESURES && (PAR_GROUPE[groupe_] >> mesure_ & 1u) &&
         (PAR_PORTEE[portee_] >> mesure_ & 1u);
}

bool TRecord::existe() const { return EstValide() && sens_ < 2 && (PAR_SENS[sens_] >> mesure_ & 1u); }

// A changed value alone does not make a record: it also needs a date and either a name or a
// number.
bool TRecord::EstVide() const { return Val == valeurInitiale() || (Nom.empty() && Num == 0) || DtHr.empty(); }

std::string TRecord::cle(std::string_view champ) const {
  // A turn maximum of the number of solutions gives "GenTourMaxNbSolVal" for the field "Val", and
  // "GenTourMaxNbSolJokerVal" for type 2. The remainders keep the table indexes in range.
  std::string r = std::string(MOTS_GROUPE[groupe_ % 3]) + MOTS_PORTEE[portee_ % 2] + MOTS_SENS[sens_ % 2] +
                  MOTS_MESURE[mesure_ % NOMBRE_MESURES];
  if (type_ == 2) r += "Joker";
  r += champ;
  return r;
}

bool TRecord::bat(int32_t valeur) const {
  if (sens_ == SensMax) return valeur > Val;
  // Otherwise a rating of 0 would settle as a minimum that nothing could beat.
  if (mesure_ == MesureNivDiff && valeur == 0) return false;
  return valeur < Val;
}

std::string TRecord::TexteValeur(const Edition& edition, bool html, uint8_t modeRapports) const {
  // Ratings, ratios, times and solution counts are stored in hundredths, so 8333 reads 83.33.
  // Scores, bonus counts, word sizes and solutions per second are whole numbers and use Val
  // directly.
  const double v100 = Val / 100.0;
  const bool parPartie = portee_ == PorteePrt;
  switch (mesure_) {
    case MesureScore:
      return commun::formater("%d points", {Val});
    case MesureNbBonus:
      return commun::formater("%d", {Val});
    case MesureTailleMot:
      return commun::formater(edition.texteTailleMot, {Val});
    case MesureNivDiff: {
      if (!html) return commun::formater("%.2f/10 %s", {v100, Lib});
      const int note = static_cast<int>(commun::arrondiPair(v100));
      // The text closes a bold tag and opens another at its end, so it has to be placed inside a
      // bold element. Image name and label text are escaped.
      return commun::formater("%.2f/10</b>&nbsp;<img src=\"%s\" width=55 height=13 alt=\"%s\"><br>%s<b>",
                              {v100, commun::echapperHtml(ImageDifficulte(note)), libelleDifficulte(note),
                               commun::echapperHtml(Lib)});
    }
    case MesureNbSolSurRg:
      return commun::formater("%.2f", {v100});
    case MesureNbSol:
      if (parPartie)
        return commun::formater("%d solutions", {static_cast<long long>(commun::arrondiPair(v100))});
      // A turn's count was multiplied by 100 when recorded, so the integer division restores it; a
      // game's value can have decimals and is rounded above.
      return commun::formater(sens_ == SensMax ? "%d solutions" : "%d solution(s)", {Val / 100});
    case MesureNbSolBonus:
      if (parPartie) return commun::formater("%.2f bonus", {v100});
      return commun::formater("%d bonus", {Val / 100});
    case MesureRptScTop: {
      const bool sur20 = modeRapports == 1;
      // A stored 8750 gives 17.50/20 in mode 1 and 87.50% otherwise.
      return commun::formater("%.2f%s", {(sur20 ? 20.0 : 100.0) * Val / 10000.0, sur20 ? "/20" : "%"});
    }
    case MesureNbTopsTrv:
      return commun::formater("%.2f %%", {v100});
    case MesureTpsCalcSol:
      return commun::formater(sens_ == SensMax ? "%.2f secondes" : "%.2f seconde(s)", {v100});
    case MesureNbSolParSec:
      return commun::formater("%d solutions", {Val});
    default:
      return {};
  }
}

std::string TRecord::LibSansBalises() const {
  std::string r;
  bool dansBalise = false;
  for (char c : Lib) {
    // Drops everything from '<' to the next '>': "<b>MOT</b> 50" becomes "MOT 50". An unclosed '<'
    // removes the rest of the text, while a '>' outside a tag is kept.
    if (dansBalise) {
      if (c == '>') dansBalise = false;
    } else if (c == '<') {
      dansBalise = true;
    } else {
      r += c;
    }
  }
  return r;
}

TRecords::TRecords(std::filesystem::path fichierIni, const commun::Horloge& horloge)
    : fichier_(std::move(fichierIni)), horloge_(horloge) {
  // Each slot must receive its category before Charger, which derives the file keys from it.
  for (uint8_t g = 0; g < 3; ++g)
    for (uint8_t p = 0; p < 2; ++p)
      for (uint8_t s = 0; s < 2; ++s)
        for (uint8_t m = 0; m < NOMBRE_MESURES; ++m)
          for (uint8_t t = 0; t < 3; ++t) records_[indice(g, p, s, m, t)] = TRecord(g, p, s, m, t);
  Charger();
}

size_t TRecords::indice(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure, uint8_t typePartie) {
  // Numbers the 396 slots with the game type varying fastest. Group 1, scope 1, direction 1,
  // measure 7 and type 2 give 7, then 7 x 11 + 7 = 84, then 84 x 3 + 2 = 254. The remainders keep
  // any argument inside the array.
  return ((((groupe % 3u) * 2u + portee % 2u) * 2u + sens % 2u) * NOMBRE_MESURES + mesure % NOMBRE_MESURES) *
             3u +
         typePartie % 3u;
}

TRecord& TRecords::record(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure, uint8_t typePartie) {
  return records_[indice(groupe, portee, sens, mesure, typePartie)];
}

const TRecord& TRecords::record(uint8_t groupe, uint8_t portee, uint8_t sens, uint8_t mesure,
                                uint8_t typePartie) const {
  return records_[indice(groupe, portee, sens, mesure, typePartie)];
}

void TRecords::Charger() {
  commun::FichierIni ini(fichier_);
  for (TRecord& r : records_) {
    // Reset comes first, so categories that are not loaded return to their initial state too.
    r.Reinitialiser();
    if (!r.existe() || (r.TypePartie() != 1 && r.TypePartie() != 2)) continue;
    r.Num = ini.lireEntier(SECTION_RECORDS, r.cle("Num"), 0);
    r.Nom = ini.lireChaine(SECTION_RECORDS, r.cle("Nom"));
    r.Tour = ini.lireEntier(SECTION_RECORDS, r.cle("Tour"), 0);
    // The default is the initial value, so a missing minimum reads as never set rather than as 0.
    r.Val = ini.lireEntier(SECTION_RECORDS, r.cle("Val"), r.valeurInitiale());
    r.Lib = ini.lireChaine(SECTION_RECORDS, r.cle("Lib"));
    r.DtHr = ini.lireChaine(SECTION_RECORDS, r.cle("DtHr"));
  }
}

bool TRecords::Verifier(const PartieRecord& partie, uint8_t groupe, uint8_t portee, uint8_t sens,
                        uint8_t mesure, int32_t tour, int32_t valeur, std::string_view texte) {
  if (partie.TypeTirage != 1 && partie.TypeTirage != 2) return false;
  // Needed because indice wraps its arguments: group 3 would otherwise land on the records of
  // group 0.
  if (groupe > 2 || portee > 1 || sens > 1 || mesure >= NOMBRE_MESURES) return false;
  TRecord& r = record(groupe, portee, sens, mesure, partie.TypeTirage);
  if (!r.existe() || !r.bat(valeur)) return false;
  Enregistrer(r, partie, tour, valeur, texte, AfficherNouveaux);
  return true;
}

const TRecord& TRecords::MeilleurDesTypes(uint8_t groupe, uint8_t portee, uint8_t sens,
                                          uint8_t mesure) const {
  const TRecord& standard = record(groupe, portee, sens, mesure, 1);
  const TRecord& joker = record(groupe, portee, sens, mesure, 2);
  if (sens == SensMax) return joker.Val > standard.Val ? joker : standard;
  // Same exception as in bat: a joker rating of 0 does not count as the lowest.
  if (mesure == MesureNivDiff && joker.Val == 0) return standard;
  return joker.Val < standard.Val ? joker : standard;
}

void TRecords::Enregistrer(TRecord& record, const PartieRecord& partie, int32_t tour, int32_t valeur,
                           std::string_view texte, bool afficher) {
  record.DtHr = DateHeureTexte(horloge_);
  record.Tour = tour;
  record.Val = valeur;
  record.Lib = std::string(texte);
  record.Nom = partie.NomPartie;
  record.Num = partie.NumPartie;

  commun::FichierIni fichier;
  // The file is opened only for an immediate write. In deferred mode the caller's object receives
  // the fields and saving is left to the caller.
  if (!differe_) fichier = commun::FichierIni(fichier_);
  commun::FichierIni& ini = differe_ ? *differe_ : fichier;
  ini.ecrireEntier(SECTION_RECORDS, record.cle("Num"), record.Num);
  ini.ecrireChaine(SECTION_RECORDS, record.cle("Nom"), record.Nom);
  // Per-game records store no turn, so Charger reads 0 for them.
  if (record.portee() == PorteeTour) ini.ecrireEntier(SECTION_RECORDS, record.cle("Tour"), record.Tour);
  ini.ecrireEntier(SECTION_RECORDS, record.cle("Val"), record.Val);
  ini.ecrireChaine(SECTION_RECORDS, record.cle("Lib"), record.Lib);
  ini.ecrireChaine(SECTION_RECORDS, record.cle("DtHr"), record.DtHr);
  if (!differe_) (void)ini.enregistrer();

  if (!afficher || !afficheur_) return;
  // Per-game records are always announced. A turn record is announced only when it is also the
  // better of the standard and joker ones, recognised by the date just stamped.
  if (record.portee() == PorteePrt) {
    afficheur_->AjouterRecord(record);
  } else if (MeilleurDesTypes(record.groupe(), record.portee(), record.sens(), record.mesure()).DtHr ==
             record.DtHr) {
    afficheur_->AjouterRecord(record);
  }
}

bool TRecords::ReenregistrerPartie(const PartieRecord& partie) {
  // Records never set have number 0, so a game numbered 0 would match them all and give them a
  // name and a date.
  if (partie.NumPartie < 1) return false;
  bool trouve = false;
  for (TRecord& r : records_) {
    if (!r.existe() || (r.TypePartie() != 1 && r.TypePartie() != 2) || r.Num != partie.NumPartie) continue;
    // A copy, because Enregistrer receives the text as a view and rewrites r.Lib itself. Value and
    // turn are passed back unchanged, and no display is requested.
    const std::string lib = r.Lib;
    Enregistrer(r, partie, r.Tour, r.Val, lib, false);
    trouve = true;
  }
  return trouve;
}

commun::Resultat TRecords::Reinitialiser() {
  commun::FichierIni ini(fichier_);
  ini.effacerSection(SECTION_RECORDS);
  commun::Resultat ecrit = ini.enregistrer();
  // Memory is reloaded from the file whatever the outcome of the save, so it reflects what is
  // stored there.
  Charger();
  return ecrit;
}

}  // namespace korventil
