// A game: set-up, clock, turns, end of game and final rounds, log.
#include "engine/partie/partie.h"

#include <algorithm>

#include "core/format.h"
#include "core/texte.h"
#include "engine/automate/automate.h"
#include "engine/fichiers/sauvegarde.h"
#include "engine/partie/classement.h"

namespace ulvan {

// Runs a game from its settings to its last round. nouvelle_partie or remplacer sets the position,
// then turns end in joueur_suivant, which stops the clock, tests for the end and moves to the next
// player. fin_de_partie ranks the players and may start a smaller round through lancerFinale. The
// running clock also tells etatTour whether a computer may play at once or has to wait. Log
// changes are reported to the observer, and end-of-game questions go to the dialogues.
Partie::Partie(const Dictionnaire& dico, commun::Aleatoire& alea, const commun::Horloge& horloge,
               Records& records)
    : dico_(dico), alea_(alea), horloge_(horloge), records_(records) {}

void Partie::configurer(int nb_joueurs, const std::vector<ReglageJoueur>& reglages) {
  // Any number other than 2 or 3 becomes 6.
  etat_.nb_joueurs = nb_joueurs == 2 || nb_joueurs == 3 ? nb_joueurs : 6;
  for (int i = 0; i < NB_JOUEURS_MAX; ++i) {
    auto& j = etat_.joueur(i);
    // Players beyond the given settings keep the ones they have.
    if (static_cast<size_t>(i) < reglages.size()) {
      const auto& r = reglages[static_cast<size_t>(i)];
      j.nom = r.nom;
      j.automate = r.automate;
      j.deplacements = r.deplacements;
      j.taille_max = std::clamp(r.taille_max, TAILLE_MAX_MIN, TAILLE_MAX_MAX);
    }
    if (i < etat_.nb_joueurs) {
      const auto& s = SOMMETS[static_cast<size_t>(numeroSommet(i, etat_.nb_joueurs))];
      j.fixer_sommet(s.ligne, s.colonne);
    }
  }
}

void Partie::entete(bool tourAussi) {
  if (tourAussi) {
    ajouter_ligne("");
    ajouter_ligne(commun::formater("Tour n°%d", {etat_.tour}));
  }
  ajouter_ligne("");
  ajouter_ligne(commun::formater("%s: %s", {nomCouleur(etat_.joueur_courant + 1), etat_.courant().nom}));
}

void Partie::nouvelle_partie() {
  etat_.grille.reinitialiser_grille();
  for (auto& j : etat_.joueurs) j.initialiser_joueur(j.nom, j.automate, j.deplacements, j.taille_max);
  etat_.joueur_courant = 0;
  etat_.tour = 0;
  terminee_ = false;
  lettrePortee_ = 0;
  obs_->mainModifiee();
  obs_->scoresModifies();
  ajouter_ligne(commun::formater("Tour n°%d", {etat_.tour}));
  entete(false);
  // Starting the clock here makes a computer in first place AutomatePret, so it plays without
  // waiting.
  demarrer_chrono();
}

commun::Resultat Partie::remplacer(const EtatPartie& etat) {
  // Checked before anything reads it: a player count beyond the table would send the writer and the
  // turn flow past the players.
  if (auto r = verifierPartie(etat); !r) return r;
  etat_ = etat;
  // What a position does not hold starts as in a fresh game.
  auto& g = etat_.grille;
  g.simulation = false;
  g.points_gagnes = g.points_pris = g.lettres_prises = g.somme_valeurs = 0;
  // etatTour reports a loaded computer turn as waiting until the clock starts.
  g.chrono_actif = false;
  g.chemin_en_cours = false;
  g.debut_chrono = 0;
  g.cible_ligne = g.cible_colonne = 0;
  for (int i = 0; i < NB_JOUEURS_MAX; ++i) etat_.joueur(i).numero = i;
  lettrePortee_ = 0;
  // A full board, or a round that every player passed, ended the game that was saved: it stays over,
  // or the turns played on it would count passes and cells past what a game holds.
  terminee_ = g.cases_libres == 0 || touteLaRondeAPasse(etat_);
  motsTrouves_ = 0;
  obs_->mainModifiee();
  obs_->scoresModifies();
  return {};
}

EtatTour Partie::etatTour() const {
  if (terminee_) return EtatTour::Terminee;
  if (!etat_.courant().automate) return EtatTour::Humain;
  return etat_.grille.chrono_actif ? EtatTour::AutomatePret : EtatTour::AutomateEnAttente;
}

void Partie::demarrer_chrono() {
  etat_.grille.debut_chrono = horloge_.tickMs();
  etat_.grille.chrono_actif = true;
}

// Charges the elapsed time to the current player, so it must run before joueur_courant changes.
// From 5000 to 12500 ms adds 7.5 seconds; a second call adds nothing.
void Partie::arreter_chrono() {
  if (etat_.grille.chrono_actif)
    etat_.courant().temps += static_cast<double>(horloge_.tickMs() - etat_.grille.debut_chrono) / 1000.0;
  etat_.grille.debut_chrono = 0;
  etat_.grille.chrono_actif = false;
}

double Partie::tempsCourant() const {
  double t = etat_.courant().temps;
  if (etat_.grille.chrono_actif)
    t += static_cast<double>(horloge_.tickMs() - etat_.grille.debut_chrono) / 1000.0;
  return t;
}

void Partie::continuer() {
  if (terminee_) return;
  demarrer_chrono();
  rendreLettrePortee();
}

void Partie::jouerTourAutomate(ProgressionRecherche* progression) {
  if (terminee_ || !etat_.courant().automate) return;
  jouer_automate(*this, alea_, progression);
  joueur_suivant();
}

bool Partie::passer() {
  if (terminee_ || etat_.tour == 0 || etat_.courant().automate) return false;
  // Given back first, because joueur_suivant sets lettrePortee_ to 0 and the letter would be lost.
  rendreLettrePortee();
  ++etat_.grille.passes;
  joueur_suivant();
  return true;
}

void Partie::joueur_suivant() {
  arreter_chrono();
  auto& g = etat_.grille;
  if (g.cases_libres == 0) {
    fin_de_partie();
    // fin_de_partie may already have opened a final round with player 0 to move; going on would
    // advance that round.
    return;
  }
  const bool dernier = etat_.joueur_courant + 1 >= etat_.nb_joueurs;
  // Passes are counted per round and cleared when player 0 comes up, so with 3 players it takes 3
  // passes in one round to end the game.
  if (dernier && g.passes >= etat_.nb_joueurs) {
    dlg_->informer("FIN DE JEU", "Tous les joueurs ont passé leur tour !");
    fin_de_partie();
    return;
  }
  if (dernier) ++etat_.tour;
  etat_.joueur_courant = (etat_.joueur_courant + 1) % etat_.nb_joueurs;
  if (etat_.joueur_courant == 0) {
    g.passes = 0;
    ajouter_ligne("");
    ajouter_ligne(commun::formater("Tour n°%d", {etat_.tour}));
    obs_->scoresModifies();
  }
  entete(false);
  obs_->mainModifiee();
  // A computer's clock stays off here, which etatTour reports as AutomateEnAttente.
  if (!etat_.courant().automate) demarrer_chrono();
  lettrePortee_ = 0;
}

void Partie::fin_de_partie() {
  // 6 players leave 3 qualified, 3 leave 2, and 2 leave 1, after which no further round is
  // offered.
  const int qualifies = nombreQualifies(etat_.nb_joueurs);
  const auto classement = classer_joueurs(etat_);
  ajouter_ligne("");
  ajouter_ligne("****** FIN DE JEU ******");
  ajouter_ligne("");
  ajouter_ligne("JoueurQualifié Pts j. p.");
  ajouter_ligne(LIGNE_TIRETS);
  for (int p = 0; p < qualifies; ++p) {
    const int i = classement.ordre[static_cast<size_t>(p)];
    const auto& j = etat_.joueur(i);
    // The name column is padded by characters, so that an accented name keeps the columns aligned.
    std::string nom = j.nom;
    nom.append(static_cast<size_t>(std::max<ptrdiff_t>(0, 14 - std::ssize(commun::decoderUtf8(nom)))), ' ');
    ajouter_ligne(
        commun::formater("%s %3.3d %2.2d %2.2d", {nom, j.points, classement.jetons[static_cast<size_t>(i)],
                                                  classement.points_jetons[static_cast<size_t>(i)]}));
  }
  montrer_ligne(LIGNE_TIRETS);
  // Set before the questions; lancerFinale clears it again if the user goes on.
  terminee_ = true;
  // Asked before the final round, since lancerFinale empties the log.
  if (dlg_->demander("Fin de jeu", "Voulez-vous sauvegarder le déroulement de la fin de partie ?"))
    dlg_->sauvegarder_journal_sous();
  if (qualifies <= 1) return;
  const char* question = qualifies == 3 ? "Voulez-vous faire la ½ finale ?" : "Voulez-vous faire la finale ?";
  if (dlg_->demander("Fin de jeu", question)) lancerFinale(qualifies);
}

void Partie::lancerFinale(int qualifies) {
  const auto classement = classer_joueurs(etat_);
  // Copied before any slot is written: with the ranking 4, 0, 2, filling slot 0 with player 4
  // would destroy player 0 before slot 1 needs it.
  std::vector<ReglageJoueur> copies;
  for (int p = 0; p < qualifies; ++p) {
    const auto& j = etat_.joueur(classement.ordre[static_cast<size_t>(p)]);
    copies.push_back({j.nom, j.automate, j.deplacements, j.taille_max});
  }
  etat_.grille.reinitialiser_grille();
  for (int p = 0; p < qualifies; ++p) {
    auto& j = etat_.joueur(p);
    // The vertices depend on the number of players, so the qualified ones are placed for the new
    // number.
    const auto& s = SOMMETS[static_cast<size_t>(numeroSommet(p, qualifies))];
    j.fixer_sommet(s.ligne, s.colonne);
    const auto& c = copies[static_cast<size_t>(p)];
    j.initialiser_joueur(c.nom, c.automate, c.deplacements, c.taille_max);
  }
  etat_.nb_joueurs = qualifies;
  etat_.joueur_courant = 0;
  etat_.tour = 0;
  terminee_ = false;
  lettrePortee_ = 0;
  viderJournal();
  obs_->mainModifiee();
  obs_->scoresModifies();
  ajouter_ligne(commun::formater("Tour n°%d", {etat_.tour}));
  entete(false);
  demarrer_chrono();
}

void Partie::ajouter_points(int indice, int n) {
  etat_.joueur(indice).points += n;
  if (n != 0) obs_->scoresModifies();
}

void Partie::ajouter_ligne(const std::string& texte, bool vider) {
  if (vider) journal_.clear();
  journal_.push_back(texte);
  obs_->journalModifie();
}

void Partie::montrer_ligne(const std::string& texte, bool vider) {
  // The line is in the log before the pause, so the window can show it while it waits.
  ajouter_ligne(texte, vider);
  obs_->pauseJournal(texte);
}

// Removes lines just above the last one, which stays: from A, B, C, D, n = 2 leaves A, D. It stops
// when a single line is left.
void Partie::retirer_lignes(int n) {
  for (int i = 0; i < n && journal_.size() >= 2; ++i) journal_.erase(journal_.end() - 2);
  obs_->journalModifie();
}

void Partie::viderJournal() {
  journal_.clear();
  obs_->journalModifie();
}

void Partie::remplacerJournal(std::vector<std::string> lignes) {
  journal_ = std::move(lignes);
  obs_->journalModifie();
}

std::string Partie::texteJournal() const {
  std::string texte;
  // Every line, the last included, ends in CR LF; an empty log gives an empty text.
  for (const auto& ligne : journal_) texte += ligne + "\r\n";
  return texte;
}

void Partie::verifier_records(const std::string& mot, int score, int pris, int lettres) {
  const auto d = horloge_.maintenant();
  const auto date =
      commun::formater("%02d/%02d/%04d %02d:%02d", {d.jour, d.mois, d.annee, d.heure, d.minute});
  // A store that cannot be read is reported as such, before any write is tried.
  if (auto lus = records_.lire(); !lus) {
    obs_->erreur("Une erreur s'est produite lors de l'accès aux records", lus.erreur());
    return;
  }
  // The name is the current player's, so the records must be checked before the turn passes on.
  // The result combines the flags listed for recordsBattus: 5 means word and points taken.
  auto nouveaux = records_.verifier(etat_.courant().nom, mot, score, pris, lettres, date);
  if (!nouveaux)
    obs_->erreur("Une erreur s'est produite lors de l'enregistrement des records", nouveaux.erreur());
  else if (*nouveaux != 0)
    obs_->recordsBattus(*nouveaux);
}

}  // namespace ulvan
