// The options of "Korventil.ini": reading in the program's order, writing, and the texts they show.
#include "engine/flux/reglages.h"

#include <array>
#include <utility>

#include "core/chemins.h"
#include "core/fichier_ini.h"
#include "core/format.h"

namespace korventil {

namespace {

// The bound is inclusive: a stored 20000 is kept, while 20001 reads back as DIMENSION_CALCULEE.
constexpr int DIMENSION_MAX = 20000;

// The sentinel is also the default passed for a missing key, so a missing, zero, negative or
// oversized value ends in the same -1 and users of the size have a single case to test.
int lireDimension(const commun::FichierIni& ini, const char* cle) {
  const int v = ini.lireEntier(SECTION_DIMENSIONS, cle, DIMENSION_CALCULEE);
  return v >= 1 && v <= DIMENSION_MAX ? v : DIMENSION_CALCULEE;
}

// The sentinel never reaches the file as -1. Nothing is touched in that case, so a size already
// held by `ini` under this key stays there.
void ecrireDimension(commun::FichierIni& ini, const char* cle, int valeur) {
  if (valeur != DIMENSION_CALCULEE) ini.ecrireEntier(SECTION_DIMENSIONS, cle, valeur);
}

// The position of a pair is its message code, so inserting or reordering rows changes what
// existing codes show. The first text is for off, the second for on: code 8 with false gives the
// "N'EST PLUS limité" sentence. An empty text marks a state with nothing to say. A row missing at
// the end would be filled with null pointers, which texteMessageOption cannot turn into a string;
// keep NOMBRE_MESSAGES_OPTIONS equal to the number of rows.
constexpr std::array<std::pair<const char*, const char*>, NOMBRE_MESSAGES_OPTIONS> MESSAGES_OPTIONS = {{
    {"", ""},
    {"", "Nouvelle partie commencée"},
    {"Démonstration INTERROMPUE.", "Démonstration en cours... Appuyer sur %s pour interrompre."},
    {"", "Partie CHARGÉE."},
    {"", "Partie ENREGISTRÉE."},
    {"La journalisation de la recherche des solutions est ARRÊTÉE.",
     "La journalisation de la recherche des solutions est DÉMARRÉE."},
    {"La feuille de match détaillée N'EST PLUS générée automatiquement.",
     "La feuille de match détaillée EST générée automatiquement."},
    {"La liste des solutions N'EST PLUS générée et affichée à chaque tour.",
     "La liste des solutions EST générée et affichée à chaque tour."},
    {"Le temps de réflexion N'EST PLUS limité.", "Le temps de réflexion EST limité."},
    {"Les propositions invalides NE SONT PLUS sanctionnées.",
     "Les propositions invalides SONT sanctionnées."},
    {"", "Les paramètres actuels ont été ENREGISTRÉS."},
    {"Les paramètres NE SONT PAS AUTOMATIQUEMENT ENREGISTRÉS en quittant.",
     "Les paramètres SONT AUTOMATIQUEMENT ENREGISTRÉS en quittant."},
    {"", "Les paramètres par défaut ont été RÉTABLIS (NON enregistrés)."},
    {"", "Les derniers paramètres enregistrés ont été RÉTABLIS."},
    {"La liste des parties jouées N'A PAS été réinitialisée.",
     "La liste des parties jouées a été RÉINITIALISÉE."},
    {"La partie N'EST PLUS automatiquement enregistrée après chaque coup.",
     "La partie EST automatiquement ENREGISTRÉE après chaque coup."},
    {"La meilleure solution est placée automatiquement.", "La proposition est placée automatiquement."},
    {"Les records N'ONT PAS été RÉINITIALISÉS.", "Les records ont tous été RÉINITIALISÉS."},
    {"", "La durée d'une partie a été fixée à 1 minute (partie Blitz)."},
    {"", "La durée d'une partie a été fixée à 2 minutes (partie semi-rapide)."},
    {"", "La durée d'une partie a été fixée à 3 minutes (partie normale)."},
    {"", "Le type de partie \"standard\" est ACTIVÉ."},
    {"", "Le type de partie \"joker\" est ACTIVÉ."},
    {"Vous N'avez PAS passé votre tour.", "Vous avez PASSÉ votre tour."},
    {"Vous N'avez PAS PU changer le tirage.", "Vous avez CHANGÉ le tirage."},
    {"Le chevalet a été MASQUÉ.", "Le chevalet a été AFFICHÉ."},
    {"La feuille de match a été MASQUÉE.", "La feuille de match a été AFFICHÉE."},
    {"Le graphe d'évolution a été MASQUÉ.", "Le graphe d'évolution a été AFFICHÉ."},
    {"Les nouveaux records N'apparaîtront PLUS en temps réel.",
     "Les nouveaux records APPARAÎTRONT en temps réel."},
    {"", "La feuille de match détaillée a été AFFICHÉE."},
    {"La liste des parties jouées a été MISE À JOUR.",
     "La liste des parties jouées a été MISE À JOUR et AFFICHÉE."},
    {"La liste des records a été MISE À JOUR.", "La liste des records a été MISE À JOUR et AFFICHÉE."},
    {"La liste des défis n°1 a été MISE À JOUR.", "La liste des défis n°1 a été MISE À JOUR et AFFICHÉE."},
    {"Les rapports sont sous forme de POURCENTAGES.", "Les rapports sont sous forme de NOTES SUR 20."},
}};

}  // namespace

// Each stored option takes part, the quality through its two getters. A field added to Reglages
// has to be added here by hand, otherwise two settings that differ only in it compare equal.
bool Reglages::operator==(const Reglages& a) const {
  return journal == a.journal && typePartie == a.typePartie && minutes == a.minutes &&
         tempsLimite == a.tempsLimite && sanctions == a.sanctions && feuilleAuto == a.feuilleAuto &&
         toutesSolutions == a.toutesSolutions && enregistrementAuto == a.enregistrementAuto &&
         placerProposition == a.placerProposition && enregistrerEnQuittant == a.enregistrerEnQuittant &&
         sourceDefinition == a.sourceDefinition && qualite.TypeQualite() == a.qualite.TypeQualite() &&
         qualite.PourcentageQualite() == a.qualite.PourcentageQualite() &&
         nouveauxRecords == a.nouveauxRecords && modeRapports == a.modeRapports &&
         langueAffichage == a.langueAffichage && largeurPrincipale == a.largeurPrincipale &&
         hauteurPrincipale == a.hauteurPrincipale && largeurTirage == a.largeurTirage &&
         hauteurTirage == a.hauteurTirage;
}

// The defaults given to the read calls repeat the member initialisers of Reglages. Change both
// together, or a file without a key would give another value than a fresh Reglages.
Reglages lireReglages(const commun::FichierIni& ini, const Edition& edition) {
  Reglages r;
  const char* p = SECTION_PARAMETRES;
  r.journal = ini.lireBooleen(p, "JRS", false);
  // A hand-edited type or duration outside the tables would index past them: the default instead.
  const int type = ini.lireEntier(p, "TP", 1);
  // The range is tested on the int, before narrowing to eight bits: 258 falls back to 1 here,
  // whereas a cast made first would have turned it into a valid-looking 2.
  r.typePartie = static_cast<uint8_t>(type == 1 || type == 2 ? type : 1);
  const int minutes = ini.lireEntier(p, "TR", 3);
  // Values outside the range are not moved to the nearest bound: 0 and 7 both give 3.
  r.minutes = static_cast<uint8_t>(minutes >= 1 && minutes <= 3 ? minutes : 3);
  r.tempsLimite = ini.lireBooleen(p, "TL", true);
  r.sanctions = ini.lireBooleen(p, "PIS", true);
  r.feuilleAuto = ini.lireBooleen(p, "GZF", true);
  r.toutesSolutions = ini.lireBooleen(p, "LTS", false);
  r.enregistrementAuto = ini.lireBooleen(p, "EPA", true);
  r.placerProposition = ini.lireBooleen(p, "PPA", false);
  r.enregistrerEnQuittant = ini.lireBooleen(p, "EEQ", true);
  r.sourceDefinition = ini.lireEntier(p, "SD", 0);
  // Only the lower bound is enforced here; a large positive number passes through unchanged.
  if (r.sourceDefinition < 0) r.sourceDefinition = 0;
  r.nouveauxRecords = ini.lireBooleen(SECTION_AFFICHAGE, "NR", true);
  // The file holds a boolean but the field is a number, so a mode that was read is 0 or 1, the two
  // values the report scale functions distinguish.
  r.modeRapports = ini.lireBooleen(SECTION_AFFICHAGE, "FR", false) ? 1 : 0;
  // Only an exact 1 selects the other language: 2 or -1 gives 0. For an edition without a display
  // language the key is not even looked at and the field keeps its initial 0.
  if (edition.langueAffichage) r.langueAffichage = ini.lireEntier(SECTION_AFFICHAGE, "L", 0) == 1 ? 1 : 0;
  // The quality object reads its own keys from the same file object, so their names do not appear
  // here.
  r.qualite.LireOptions(ini);
  r.hauteurPrincipale = lireDimension(ini, "HP");
  r.largeurPrincipale = lireDimension(ini, "LP");
  r.largeurTirage = lireDimension(ini, "LT");
  r.hauteurTirage = lireDimension(ini, "HT");
  return r;
}

// This mirrors lireReglages: each key must keep the same section, name and kind (boolean or
// integer) in both functions, or a saved option would not come back. The order of the calls
// differs between the two without effect on the values, since they are found by key.
void ecrireReglages(commun::FichierIni& ini, const Reglages& r, const Edition& edition) {
  const char* p = SECTION_PARAMETRES;
  ini.ecrireBooleen(p, "JRS", r.journal);
  ini.ecrireBooleen(p, "TL", r.tempsLimite);
  ini.ecrireBooleen(p, "PIS", r.sanctions);
  ini.ecrireBooleen(p, "GZF", r.feuilleAuto);
  ini.ecrireBooleen(p, "LTS", r.toutesSolutions);
  ini.ecrireBooleen(p, "EPA", r.enregistrementAuto);
  ini.ecrireBooleen(p, "PPA", r.placerProposition);
  ini.ecrireBooleen(p, "EEQ", r.enregistrerEnQuittant);
  ini.ecrireEntier(p, "TP", r.typePartie);
  ini.ecrireEntier(p, "TR", r.minutes);
  r.qualite.EcrireOptions(ini);
  ini.ecrireEntier(p, "SD", r.sourceDefinition);
  ini.ecrireBooleen(SECTION_AFFICHAGE, "NR", r.nouveauxRecords);
  ini.ecrireBooleen(SECTION_AFFICHAGE, "FR", r.modeRapports != 0);
  // Without a display language, an L already present in `ini` is left as it is.
  if (edition.langueAffichage) ini.ecrireEntier(SECTION_AFFICHAGE, "L", r.langueAffichage);
  ecrireDimension(ini, "LP", r.largeurPrincipale);
  ecrireDimension(ini, "HP", r.hauteurPrincipale);
  ecrireDimension(ini, "LT", r.largeurTirage);
  ecrireDimension(ini, "HT", r.hauteurTirage);
}

// The code is tested as a signed int before the cast, because a negative one would become a huge
// index. An empty result does not prove the code unknown: code 1 with false is valid and has an
// empty off text.
std::string texteMessageOption(int code, bool actif) {
  if (code < 0 || code >= NOMBRE_MESSAGES_OPTIONS) return {};
  const auto& m = MESSAGES_OPTIONS[static_cast<size_t>(code)];
  return actif ? m.second : m.first;
}

// The on text of code 2 is a format, so it is filled in here before being shown; the result ends
// with "Appuyer sur F12 pour interrompre."
std::string texteDemonstrationEnCours() { return commun::formater(texteMessageOption(2, true), {"F12"}); }

// Slot 0 serves both for minutes 0 and for values outside the table: 4 and -1 give "N/A". The
// pointer refers to a string literal and stays valid for the whole run.
const char* nomDuree(int minutes) {
  static constexpr const char* NOMS[] = {"N/A", "Blitz (1')", "Semi-Rapide (2')", "Normal (3')"};
  return minutes >= 0 && minutes <= 3 ? NOMS[minutes] : NOMS[0];
}

// Same scheme as nomDuree, with 2 as the last valid index.
const char* nomTypePartie(int type) {
  static constexpr const char* NOMS[] = {"N/A", "Standard", "Joker"};
  return type >= 0 && type <= 2 ? NOMS[type] : NOMS[0];
}

// Both functions must treat modes alike, as the number and its suffix are shown together: a ratio
// of 0.5 becomes 10 with "/20" or 50 with "%". Any mode other than 1 counts as percentages.
int multiplicateurRapport(uint8_t mode) { return mode == 1 ? 20 : 100; }
const char* suffixeRapport(uint8_t mode) { return mode == 1 ? "/20" : "%"; }

// The program folder is tried first and, when accepted, returned at once without any copying.
std::filesystem::path preparerDossierEcriture(
    const Edition& edition, const std::filesystem::path& programme,
    const std::function<bool(const std::filesystem::path&)>& inscriptible) {
  if (inscriptible(programme)) return programme;
  // The shared rule gives the user's folder once the program folder is not writable.
  const std::filesystem::path dossier = commun::dossierUtilisateur(edition.programme);
  // Passing an error code selects the overloads that report failure without throwing; a failed
  // comparison then simply counts as two different folders.
  std::error_code ec;
  // When both paths lead to the same folder there is nothing to copy, and the caller gets back the
  // path it supplied.
  if (std::filesystem::equivalent(dossier, programme, ec)) return programme;
  // The same relative name is used in both folders. The copy requires that the user's folder has
  // no such file yet, so options saved there are not overwritten by the program folder's copy at a
  // later start.
  const std::filesystem::path fichier(std::string(edition.fichierIni));
  // A copy that fails leaves the defaults: the game still starts, and writes its own file later.
  if (!std::filesystem::exists(dossier / fichier, ec) &&
      std::filesystem::is_regular_file(programme / fichier, ec))
    std::filesystem::copy_file(programme / fichier, dossier / fichier, ec);
  return dossier;
}

}  // namespace korventil
