// The board window: board and panel, menus, the pacing of the game loop, and the windows' side of
// the engine's questions.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/dialogues.h"
#include "engine/mot_de_passe.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "ui/operations_f.h"

class QAction;
class QTimer;

namespace htwoc {

struct TextesFenetres;
class ZonePlateau;
class TFormEvolution;

class TFormPlateau : public QMainWindow, public Dialogues {
  Q_OBJECT
 public:
  // `dossier`: the user folder of the program (records file).
  TFormPlateau(const Edition& edition, commun::Aleatoire& alea, const std::filesystem::path& dossier,
               QWidget* parent = nullptr);
  ~TFormPlateau() override;

  Partie& partie() { return *partie_; }
  const TextesFenetres& tu() const { return tu_; }
  ZonePlateau* zone() const { return zone_; }
  TFormEvolution* evolution() const { return evolution_; }
  void basculerEvolution();
  // The automatic save after a turn; a failure is shown to the player.
  void sauvegardeAutomatique();
  // A change of the settings, handed to the engine whole.
  template <typename F>
  void changerOptions(F&& changement) {
    Options o = partie_->options();
    changement(o);
    partie_->definirOptions(o);
  }
  void montrerBilan(int joueur);
  QAction* actionContinuer() const { return actContinuer_; }
  bool boucleEnCours() const { return boucleEnCours_; }
  const std::filesystem::path& fichierRecords() const { return fichierRecords_; }

  // Commands (public for the start-up and the tests).
  void nouvellePartie(bool rapide);
  void continuer();
  commun::Resultat ouvrirPartie(const std::filesystem::path& chemin);
  // A game that failed to load is reported; the board stays as it was.
  void signalerEchecChargement(const commun::Resultat& r);
  commun::Resultat enregistrerPartie(const std::filesystem::path& chemin);
  void enregistrer();
  void enregistrerSous();
  void ouvrir();
  void convertir();
  void montrerRecords();
  void consulterCase(int caseJeu);
  // The help dialog for a help context, over `parent`.
  void aide(QWidget* parent, int contexte);
  // The help page of the edition, in the "html" folder beside the program.
  QString pageAide() const;
  // The square information in consultation from the first property at or after `depuis`.
  void consulterProprietes(QWidget* parent, int depuis);
  // The player chosen in the player-choice dialog, -1 when cancelled.
  int choisirJoueur(QWidget* parent);
  ServicesProprietes servicesProprietes();
  // "HTW.INI": the options are written only by this command; window positions on every move.
  commun::Resultat enregistrerOptions();
  const std::filesystem::path& fichierReglages() const { return ini_.chemin(); }

  // Dialogues.
  Reponse message(const Message& m) override;
  void lancerDes(int joueur, LancerDes& lancer) override;
  std::optional<std::string> saisirMotDePasse(int joueur, ModeMotDePasse mode) override;
  int demanderPrix(int joueur, int defaut, const std::string& objet) override;
  bool choisirAmende(int joueur) override;
  void afficherCarte(int paquet, int carte, const std::string& texte) override;
  void afficherPropriete(int caseJeu, const std::string& titre) override;
  bool liquider(int joueur) override;
  void achatsParticuliers(int joueur) override;
  FinDeTour operationsFinTour(int joueur) override;
  void deplacementPion(int joueur, int depart, int cible, int pas, int intervalleMs) override;
  void afficherRecords() override;

 signals:
  // The loop stopped (interrupted or finished).
  void boucleArretee();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  // Dialogs and the graph reopen where they were last moved to ("Prs" always centred).
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void creerMenus();
  void majMenus();
  void rafraichir();
  void ecrirePosition(const QString& cle, QPoint position);
  void ecrireDimensions();
  void ajouterBoutonAide(QWidget* dialogue);
  int contexteAide(const QWidget* fenetre) const;
  bool fenetreOuverte(const QString& cle) const;
  void operationProprietes(int joueur, Partie::ModeOperation mode);
  void achatCartesSortie(int acheteur);
  void creerMenuEvolution();
  void pasSuivant();
  void arreterBoucle();
  // A message or question of the windows themselves, over `parent`.
  Reponse messageSur(QWidget* parent, const Message& m);
  void informer(const QString& titre, const QString& texte, Style style = Style::Information);
  bool jeuEnCours() const;
  // A saved game to open or the file to save into, from a dialog opening in the write folder.
  QString choisirPartie(bool enregistrer);

  const Edition& edition_;
  const TextesFenetres& tu_;
  commun::Aleatoire& alea_;
  commun::HorlogeSysteme horloge_;
  SelSysteme sel_;
  std::unique_ptr<Partie> partie_;
  std::filesystem::path dossier_;
  std::filesystem::path fichierRecords_;
  commun::FichierIni ini_;
  Reglages reglages_;
  bool placement_ = false;
  ZonePlateau* zone_ = nullptr;
  TFormEvolution* evolution_ = nullptr;
  QAction* actEvolution_ = nullptr;
  QAction* actProprietesEvolution_ = nullptr;
  QTimer* timerCartes_ = nullptr;
  QTimer* timerTemps_ = nullptr;
  QAction* actContinuer_ = nullptr;
  QAction* actEnregistrer_ = nullptr;
  QAction* actEnregistrerSous_ = nullptr;
  QAction* actConvertir_ = nullptr;
  bool partieFraiche_ = false;
  bool partieChargee_ = false;
  bool boucleEnCours_ = false;
  bool pionEnMouvement_ = false;
  bool quitterDemande_ = false;
  bool fermer_ = false;
  bool echecSauvegardeSignale_ = false;
};

}  // namespace htwoc
