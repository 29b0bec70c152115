// Series of levels: "<série>.NNN.cvn" paths, the series comment file, and the navigation between
// levels (open, first, previous, next, save under the level's number).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/aleatoire.h"
#include "core/resultat.h"
#include "engine/commandes.h"
#include "engine/decompte.h"
#include "engine/editeur.h"
#include "engine/niveau.h"
#include "engine/tour.h"

namespace corvlw {

inline constexpr const char* PREMIER_NIVEAU_DEFAUT = "débutant.000.cvn";
inline constexpr const char* SECTION_COMMENTAIRES = "Commentaires";

// The level number of a path ending in ".NNN.cvn" (extension in any case). Only that suffix counts:
// digits in a folder or series name are never taken for the level number.
std::optional<int> numeroDuChemin(const std::filesystem::path& chemin);
// The same path with another number in its suffix; none without the suffix or outside 0..999.
std::optional<std::filesystem::path> cheminAvecNumero(const std::filesystem::path& chemin, int numero);
// The path with ".cvn" appended when it does not end so.
std::string copieDeTravail(const std::filesystem::path& chemin);
// Series name: the file name (with ".cvn" appended when missing) less its last eight characters.
std::string nomSerie(const std::filesystem::path& chemin);
// "<série>.ini" beside the level, and the level's key in it ("000"...).
std::filesystem::path fichierCommentaires(const std::filesystem::path& chemin);
std::string cleCommentaire(const std::filesystem::path& chemin);
// The level's comment from its series comment file; empty when there is none.
std::string lireCommentaire(const std::filesystem::path& chemin);
// The name a level is saved under: the number in the typed name is replaced by (or completed
// with) the level's own number: serie1.012.cvn becomes serie1.004.cvn, abc.cvn abc.004.cvn.
std::filesystem::path nomEnregistrement(const std::filesystem::path& choisi, int numero);
// The window caption.
std::string titre(bool pause, const std::string& commentaire);

// Asked by the engine when a save would replace a file the player did not name.
class Dialogues {
 public:
  virtual ~Dialogues() = default;
  virtual bool confirmerEcrasement(const std::filesystem::path& fichier) = 0;
};

// Why the first level of a series was not opened: the window asks for another file when it is
// missing, and only warns when the file is a level of the wrong number.
enum class RefusPremierNiveau { Aucun, Introuvable, NumeroNonNul, Illisible };

struct OuverturePremierNiveau {
  commun::Resultat resultat;
  RefusPremierNiveau refus = RefusPremierNiveau::Aucun;
  explicit operator bool() const { return static_cast<bool>(resultat); }
  const std::string& erreur() const { return resultat.erreur(); }
};

// The current level and where it comes from. The level changes only through the requests below.
class Navigation {
 public:
  explicit Navigation(std::filesystem::path dossierProgramme);

  const niveau& courant() const { return niveau_; }
  // The level file in use; empty for a new level.
  const std::filesystem::path& CheminNiveau() const { return chemin_; }
  void definirCheminNiveau(std::filesystem::path c) { chemin_ = std::move(c); }
  const std::string& serie() const { return serie_; }
  void definirSerie(std::string s) { serie_ = std::move(s); }
  // The player cancelled the choice of a level: the board stays, but it no longer belongs to a series.
  void choixAbandonne() { serie_.clear(); }
  // The level's comment from its series comment file, or empty.
  const std::string& CommentaireNiveau() const { return commentaire_; }
  bool partieEnCours = false;

  // Opens a level file; on failure the level in place stays and the reason is returned. The total
  // score is carried over while a game is in progress.
  commun::Resultat ouvrir(const std::filesystem::path& fichier);
  commun::Resultat ouvrirNiveauCourant() { return ouvrir(chemin_); }
  // The level the player chose to open: as `ouvrir`, and a file that cannot be read at all leaves the
  // level in place but no longer in a series.
  commun::Resultat ouvrirChoisi(const std::filesystem::path& fichier);
  // Level 000 of the current series (or the default series beside the program).
  OuverturePremierNiveau ouvrirPremierNiveau();
  commun::Resultat ouvrirPrecedent();
  // Also looks for the next level in the program's folder.
  commun::Resultat ouvrirSuivant();
  // After a won level: the next level's file, none when the series is won.
  std::optional<std::filesystem::path> niveauSuivantPartie() const;
  // The level can be saved or tested only with its start on a passable cell.
  commun::Resultat verifierDepart() const;
  // Saves the level under its own number (see `nomEnregistrement`); a final name other than the one
  // typed that already exists is replaced only when `dialogues` agrees.
  commun::Resultat enregistrer(const std::filesystem::path& choisi, Dialogues& dialogues);
  // A new, empty level (no slot); the series name stays.
  void nouveau();
  // A game starts on the level in place: the total from zero.
  void commencerPartie();
  // A saved game taken up: the level after `niveauGagne` of the series at `chemin`, the total
  // carried over, the game under way. On failure nothing changes.
  commun::Resultat reprendreApres(const std::filesystem::path& chemin, const std::string& serie,
                                  int32_t niveauGagne, int32_t scoreTotal);

  // Play. Starting prepares the first turn unless the level is already under way (true then);
  // stopping leaves it no longer under way, so that the next start prepares it again.
  bool demarrerNiveau();
  void arreterNiveau();
  // The editor's test of the level: it must be saved and its start cell passable; scores from zero.
  commun::Resultat commencerTest();
  FinNiveau jouerTour(commun::Aleatoire& alea);
  // A player's command between turns (see `executer` of the commands).
  bool executer(const Commande& c);
  // The level's score count-down, run by the score window; the level must outlive it.
  std::unique_ptr<Decompte> compterScore() { return std::make_unique<Decompte>(niveau_); }

  // Editing: the cell commands, the start cell, the parameters and the border.
  commun::Resultat poserMur(int x, int y) { return corvlw::poserMur(niveau_, x, y); }
  commun::Resultat libererEspace(int x, int y) { return corvlw::libererEspace(niveau_, x, y); }
  commun::Resultat poserPorte(int x, int y, bool fermee) { return corvlw::poserPorte(niveau_, x, y, fermee); }
  commun::Resultat poserDeclencheur(int x, int y, bool rouge) {
    return corvlw::poserDeclencheur(niveau_, x, y, rouge);
  }
  commun::Resultat poserRetirerBete(int x, int y) { return corvlw::poserRetirerBete(niveau_, x, y); }
  void orienterBete(int x, int y, bool aDroite) { corvlw::orienterBete(niveau_, x, y, aDroite); }
  // False when (x, y) already was the start cell.
  bool placerDepart(int x, int y);
  void appliquerParametres(const ParametresNiveau& p) { corvlw::appliquerParametres(niveau_, p); }
  void ajouterBordure() { corvlw::ajouterBordure(niveau_); }

 private:
  std::filesystem::path dossierProgramme_;
  niveau niveau_;
  std::filesystem::path chemin_;
  std::string serie_;
  std::string commentaire_;
};

}  // namespace corvlw
