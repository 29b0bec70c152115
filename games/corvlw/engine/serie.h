// Series of levels: "<série>.NNN.cvn" paths, the series comment file, and the navigation between
// levels (open, first, previous, next, save under the level's number).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/resultat.h"
#include "engine/niveau.h"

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

// The current level and where it comes from.
class Navigation {
 public:
  explicit Navigation(std::filesystem::path dossierProgramme);

  niveau& courant() { return niveau_; }
  const niveau& courant() const { return niveau_; }
  const std::filesystem::path& chemin() const { return chemin_; }
  void definirChemin(std::filesystem::path c) { chemin_ = std::move(c); }
  const std::string& serie() const { return serie_; }
  void definirSerie(std::string s) { serie_ = std::move(s); }
  const std::string& commentaire() const { return commentaire_; }
  bool partieEnCours = false;

  // Opens a level file; on failure the level in place stays and the reason is returned. The total
  // score is carried over while a game is in progress.
  commun::Resultat ouvrir(const std::filesystem::path& fichier);
  commun::Resultat ouvrirNiveauCourant() { return ouvrir(chemin_); }
  // Level 000 of the current series (or the default series beside the program).
  // A missing file gives the reason "introuvable" with `premierIntrouvable` set, for the window to
  // ask for one.
  commun::Resultat ouvrirPremierNiveau(bool* premierIntrouvable = nullptr);
  commun::Resultat ouvrirPrecedent();
  // Also looks for the next level in the program's folder.
  commun::Resultat ouvrirSuivant();
  // After a won level: the next level's file, none when the series is won.
  std::optional<std::filesystem::path> niveauSuivantPartie() const;
  // Saves the level under its own number (see `nomEnregistrement`); a final name other than the one
  // typed that already exists is replaced only when `dialogues` agrees.
  commun::Resultat enregistrer(const std::filesystem::path& choisi, Dialogues& dialogues);
  // A new, empty level (no slot); the series name stays.
  void nouveau();

 private:
  std::filesystem::path dossierProgramme_;
  niveau niveau_;
  std::filesystem::path chemin_;
  std::string serie_;
  std::string commentaire_;
};

}  // namespace corvlw
