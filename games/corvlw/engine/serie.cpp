// Series paths, comments and navigation between levels.
#include "engine/serie.h"

#include <cctype>
#include <system_error>

#include "core/fichier_ini.h"
#include "core/format.h"
#include "engine/editeur.h"
#include "engine/fichier_niveau.h"

namespace corvlw {

namespace {

// Compares a lowercased copy of the last four characters, so "A.CVN" passes and the caller's
// string keeps its own spelling.
bool finitParCvn(const std::string& s) {
  // Below four characters the unsigned subtraction on the next line would wrap and make substr
  // throw.
  if (s.size() < 4) return false;
  std::string fin = s.substr(s.size() - 4);
  for (char& c : fin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fin == ".cvn";
}

// Position of the three digits of a ".NNN.cvn" suffix, or npos.
size_t positionNumero(const std::string& s) {
  // ".NNN.cvn" is eight characters long, so the length test also guarantees that s[p - 1] exists.
  // In "abc.004.cvn" (11 characters) p is 4, s[3] is the dot and the digits are at 4 to 6.
  if (!finitParCvn(s) || s.size() < 8) return std::string::npos;
  const size_t p = s.size() - 7;
  if (s[p - 1] != '.') return std::string::npos;
  for (size_t i = p; i < p + 3; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::string::npos;
  return p;
}

std::string trois(int n) { return commun::formater("%03d", {n}); }

// The error_code overload reports a failed lookup as false instead of throwing, and a directory of
// that name does not count as a level.
bool existe(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// Cuts by length alone, without checking that the eight characters are a ".NNN.cvn" suffix;
// shorter strings give an empty result.
std::string sansHuit(const std::string& s) {
  return s.size() >= 8 ? s.substr(0, s.size() - 8) : std::string();
}

}  // namespace

std::optional<int> numeroDuChemin(const std::filesystem::path& chemin) {
  const std::string s = chemin.filename().string();
  const size_t p = positionNumero(s);
  if (p == std::string::npos) return std::nullopt;
  // positionNumero has already checked three digits, so stoi cannot throw here and the result lies
  // in 0..999.
  return std::stoi(s.substr(p, 3));
}

std::optional<std::filesystem::path> cheminAvecNumero(const std::filesystem::path& chemin, int numero) {
  std::string nom = chemin.filename().string();
  const size_t p = positionNumero(nom);
  if (p == std::string::npos || numero < 0 || numero > 999) return std::nullopt;
  // Three characters replace three, so the series name and the extension's case survive:
  // "serie1.012.CVN" with 4 becomes "serie1.004.CVN".
  nom.replace(p, 3, trois(numero));
  return chemin.parent_path() / nom;
}

std::string copieDeTravail(const std::filesystem::path& chemin) {
  std::string s = chemin.string();
  if (!finitParCvn(s)) s += ".cvn";
  return s;
}

std::string nomSerie(const std::filesystem::path& chemin) {
  return sansHuit(std::filesystem::path(copieDeTravail(chemin)).filename().string());
}

// Works on the full path, so the file lands beside the level: "jeu/serie1.004.cvn" gives
// "jeu/serie1.ini".
std::filesystem::path fichierCommentaires(const std::filesystem::path& chemin) {
  return sansHuit(copieDeTravail(chemin)) + ".ini";
}

// Takes the three characters before ".cvn" without requiring digits, so "abc.cvn" gives "abc".
std::string cleCommentaire(const std::filesystem::path& chemin) {
  const std::string s = copieDeTravail(chemin);
  return s.size() >= 7 ? s.substr(s.size() - 7, 3) : std::string();
}

std::string lireCommentaire(const std::filesystem::path& chemin) {
  // With a file name too short for a series, the cut made by fichierCommentaires would run into
  // the folder part: "d/abc.cvn" would give "d.ini". Such names have no comment.
  if (nomSerie(chemin).empty()) return {};
  commun::FichierIni ini(fichierCommentaires(chemin));
  return ini.lireChaine(SECTION_COMMENTAIRES, cleCommentaire(chemin));
}

std::filesystem::path nomEnregistrement(const std::filesystem::path& choisi, int numero) {
  std::string nom = copieDeTravail(choisi);
  const std::string dossier = choisi.parent_path().string();
  // Index where the file name starts in the full path, both lengths taken after ".cvn" was
  // appended: "jeu/abc" becomes 11 characters, its name 7, so the start is 4.
  const size_t debutNom = dossier.empty() ? 0 : nom.size() - copieDeTravail(choisi.filename()).size();
  const size_t p = positionNumero(nom);
  // A number suffix is replaced only when it lies in the file name. Otherwise the number goes in
  // just after the dot of ".cvn": "abc.cvn" with 4 takes "004." at index 4 and becomes
  // "abc.004.cvn".
  if (p != std::string::npos && p >= debutNom)
    nom.replace(p, 3, trois(numero));
  else
    nom.insert(nom.size() - 3, trois(numero) + ".");
  return nom;
}

std::string titre(bool pause, const std::string& commentaire) {
  std::string t = pause ? "Le Corvale [PAUSE]" : "Le Corvale";
  if (!commentaire.empty()) t += " - " + commentaire;
  return t;
}

Navigation::Navigation(std::filesystem::path dossierProgramme)
    : dossierProgramme_(std::move(dossierProgramme)) {
  // chemin_ starts empty, so until a level is opened or a path set, ouvrirPremierNiveau falls back
  // to the default series.
  allouer_betes(niveau_, 10);
}

// Loads into a local level and moves it into place only on success, which is what keeps the
// current board intact after a failed read.
commun::Resultat Navigation::ouvrir(const std::filesystem::path& fichier) {
  niveau lu;
  // The total belongs to the game rather than to the level file, so it is handed to the fresh
  // level before loading; outside a game it restarts at zero.
  lu.score_total = partieEnCours ? niveau_.score_total : 0;
  if (commun::Resultat r = chargerNiveau(lu, fichier); !r) return r;
  niveau_ = std::move(lu);
  // ouvrirNiveauCourant passes chemin_ itself as `fichier`, so chemin_ must not be cleared or
  // changed before the last use of the argument.
  chemin_ = fichier;
  serie_ = nomSerie(fichier);
  commentaire_ = lireCommentaire(fichier);
  return {};
}

commun::Resultat Navigation::ouvrirChoisi(const std::filesystem::path& fichier) {
  commun::Resultat r = ouvrir(fichier);
  // Only the error equal to ERREUR_OUVERTURE drops the series; a file refused for another reason
  // leaves serie_ as it was.
  if (!r && r.erreur() == ERREUR_OUVERTURE) serie_.clear();
  return r;
}

OuverturePremierNiveau Navigation::ouvrirPremierNiveau() {
  // Without a ".NNN.cvn" suffix in the current path there is no series to rewind, and the default
  // level is used.
  const auto premier = cheminAvecNumero(chemin_, 0);
  const std::filesystem::path cible = premier ? *premier : dossierProgramme_ / PREMIER_NIVEAU_DEFAUT;
  if (!existe(cible))
    return {
        commun::Resultat::Echec(commun::formater("Le fichier \"%s\" est introuvable !", {cible.string()})),
        RefusPremierNiveau::Introuvable};
  if (commun::Resultat r = ouvrir(cible); !r) return {r, RefusPremierNiveau::Illisible};
  // The number is known only once the file is loaded, so on this refusal the wrongly numbered
  // level is already the current one.
  if (niveau_.numero != 0)
    return {commun::Resultat::Echec("Le premier niveau doit avoir le numéro 0."),
            RefusPremierNiveau::NumeroNonNul};
  return {};
}

commun::Resultat Navigation::ouvrirPrecedent() {
  if (niveau_.numero == 0) return commun::Resultat::Echec("Il n'y a pas de niveau précédant le niveau 0.");
  // An empty optional never equals a number, so this refuses both a path without suffix and one
  // whose number differs from the level's. Past it the number is in 1..999, which makes the
  // dereference below valid.
  if (numeroDuChemin(chemin_) != niveau_.numero)
    return commun::Resultat::Echec(
        "Le nom de fichier du niveau courant doit être du type <série>.<numéro de niveau>.CVN pour pouvoir "
        "utiliser les commandes Ouvrir le niveau précédent.");
  const std::filesystem::path cible = *cheminAvecNumero(chemin_, niveau_.numero - 1);
  if (!existe(cible))
    return commun::Resultat::Echec(commun::formater("Le fichier \"%s\" est introuvable !", {cible.string()}));
  return ouvrir(cible);
}

commun::Resultat Navigation::ouvrirSuivant() {
  if (niveau_.numero >= 999) return commun::Resultat::Echec("Il n'y a pas de niveau suivant le niveau 999.");
  if (numeroDuChemin(chemin_) != niveau_.numero)
    return commun::Resultat::Echec(
        "Le nom de fichier du niveau courant doit être du type <série>.<numéro de niveau>.CVN pour pouvoir "
        "utiliser les commandes Ouvrir le niveau suivant.");
  std::filesystem::path cible = *cheminAvecNumero(chemin_, niveau_.numero + 1);
  if (!existe(cible)) {
    // The level's own folder has priority; the program's folder is tried second. `cible` changes
    // only on success there, so the error message names the path beside the current level.
    const std::filesystem::path autre = dossierProgramme_ / cible.filename();
    if (!existe(autre))
      return commun::Resultat::Echec(
          commun::formater("Le fichier \"%s\" est introuvable !", {cible.string()}));
    cible = autre;
  }
  return ouvrir(cible);
}

// Searches only the current level's folder, without the fallback of ouvrirSuivant, and opens
// nothing.
std::optional<std::filesystem::path> Navigation::niveauSuivantPartie() const {
  if (niveau_.numero >= 999 || numeroDuChemin(chemin_) != niveau_.numero) return std::nullopt;
  auto cible = cheminAvecNumero(chemin_, niveau_.numero + 1);
  if (!cible || !existe(*cible)) return std::nullopt;
  return cible;
}

commun::Resultat Navigation::verifierDepart() const {
  if (!case_libre(niveau_, niveau_.depart_x, niveau_.depart_y))
    return commun::Resultat::Echec(
        "Vous devez laisser le curseur sur une case libre (position initiale du niveau).");
  return {};
}

commun::Resultat Navigation::enregistrer(const std::filesystem::path& choisi, Dialogues& dialogues) {
  // Checked first, so the player is not asked about overwriting for a level that cannot be saved.
  if (commun::Resultat r = verifierDepart(); !r) return r;
  const std::filesystem::path final = nomEnregistrement(choisi, niveau_.numero);
  // The save dialog asked about the typed name only; a renamed target is asked about here.
  if (final != choisi && existe(final) && !dialogues.confirmerEcrasement(final))
    return commun::Resultat::Echec("Enregistrement annulé.");
  if (commun::Resultat r = sauverNiveau(niveau_, final); !r) return r;
  // Path and series follow the file only after a successful write; a cancelled or failed save
  // keeps the former ones.
  chemin_ = final;
  serie_ = nomSerie(final);
  return {};
}

void Navigation::nouveau() {
  niveau_ = nouveauNiveau();
  // An empty path makes commencerTest refuse and previous/next unavailable until the level is
  // saved.
  chemin_.clear();
  commentaire_.clear();
}

void Navigation::commencerPartie() {
  niveau_.score_total = 0;
  partieEnCours = true;
}

commun::Resultat Navigation::reprendreApres(const std::filesystem::path& chemin, const std::string& serie,
                                            int32_t niveauGagne, int32_t scoreTotal) {
  // The saved level stands in for the current one while its successor is looked for.
  const std::filesystem::path ancienChemin = chemin_;
  const std::string ancienneSerie = serie_;
  const int32_t ancienNumero = niveau_.numero, ancienScore = niveau_.score_total;
  const bool ancienneAnnonce = partieEnCours;
  chemin_ = chemin;
  serie_ = serie;
  // ouvrirSuivant reads its start from these fields and requires `chemin` to carry the same
  // number: level 4 won in "serie1.004.cvn" leads to "serie1.005.cvn".
  niveau_.numero = niveauGagne;
  niveau_.score_total = scoreTotal;
  // Must be set before the call below, because ouvrir carries the total over only while a game is
  // in progress.
  partieEnCours = true;
  // A failed open never replaces the board, so restoring the five fields changed above is enough
  // to undo everything.
  if (commun::Resultat r = ouvrirSuivant(); !r) {
    chemin_ = ancienChemin;
    serie_ = ancienneSerie;
    niveau_.numero = ancienNumero;
    niveau_.score_total = ancienScore;
    partieEnCours = ancienneAnnonce;
    return r;
  }
  return {};
}

// Returns true only when it prepared the turn; a call during play returns false and leaves the
// running level alone.
bool Navigation::demarrerNiveau() {
  if (niveau_.niveau_en_cours) return false;
  init_tour_niveau(niveau_);
  return true;
}

void Navigation::arreterNiveau() { niveau_.niveau_en_cours = 0; }

commun::Resultat Navigation::commencerTest() {
  if (chemin_.empty()) return commun::Resultat::Echec("Vous devez enregistrer le niveau avant de le tester.");
  if (commun::Resultat r = verifierDepart(); !r) return r;
  niveau_.score_total = 0;
  niveau_.score_niveau = 0;
  return {};
}

FinNiveau Navigation::jouerTour(commun::Aleatoire& alea) { return jouer_tour(niveau_, alea); }

// The qualified name reaches the free function; unqualified, the call would find this member.
bool Navigation::executer(const Commande& c) { return corvlw::executer(niveau_, c); }

// Also returns false outside the board. The cell's type is not examined here: verifierDepart does
// that before a save or a test.
bool Navigation::placerDepart(int x, int y) {
  if (x < 0 || x >= LARGEUR || y < 0 || y >= HAUTEUR) return false;
  if (x == niveau_.depart_x && y == niveau_.depart_y) return false;
  niveau_.depart_x = x;
  niveau_.depart_y = y;
  return true;
}

}  // namespace corvlw
