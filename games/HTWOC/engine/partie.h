// The game: board, players, decks, options and the turn engine, driven through `Dialogues`.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/resultat.h"
#include "engine/cartes.h"
#include "engine/dialogues.h"
#include "engine/edition.h"
#include "engine/joueur.h"
#include "engine/lancer_des.h"
#include "engine/paiements.h"
#include "engine/plateau.h"
#include "engine/records.h"

namespace htwoc {

// Cash and pot never pass this: far beyond what a game reaches, and far enough below the 32-bit
// limit that a wealth (cash and goods) or a payment on top of it never overflows.
inline constexpr int32_t MONTANT_MAX = 2'000'000'000;

// Options of the rules; all but `svgAuto` travel in saved games.
struct Options {
  int son = 1;
  int motsDePasse = 0;
  int avecEncheres = 1;
  int achatsSiToutVendu = 1;  // bit 0 exchanges only once all is sold; bit 1 limited buildings
  int achatsPrmTour = 0;
  int interruption = 0;  // stop after each computer turn
  int delaiInfo = 2000;
  int infoAutomate = 1;
  int creditPG = 0;
  int salaireDouble = 0;
  int dmdAchAuto = 8;
  int svgAuto = 0;
  std::array<std::array<int32_t, 5>, 2> coefAV{{{25, 10, 5, 2, 1}, {25, 10, 5, 2, 1}}};

  bool constructionsLimitees() const { return (achatsSiToutVendu & 2) != 0; }
  int delai() const { return delaiInfo ? delaiInfo : 2000; }
  bool operator==(const Options&) const = default;
};

// Everything a saved game restores, plus the state of the loop.
struct EtatJeu {
  Options options;
  Plateau plateau;
  std::array<Joueur, NB_JOUEURS_MAX> joueurs;
  Cartes cartes;
  int nbJoueurs = 2;
  int courant = 0;
  bool rejoue = false;
  int nbFaillites = 0;
  bool envoyeEnPrison = false;
  int compteurPlaces = 2;
  int dernierGroupeAchete = 0;
  int interruption = 0;  // 0 none, 1 the user stopped the loop
  // The current player's turn is over and the turn has not passed yet (after an interruption).
  bool tourTermine = false;

  explicit EtatJeu(const Edition& edition);
};

enum class EtatBoucle { Continue, Interrompue, Terminee };

class Partie {
 public:
  Partie(const Edition& edition, Dialogues& dialogues, commun::Aleatoire& alea, commun::Horloge& horloge,
         SourceSel& sel);

  const Edition& edition() const { return edition_; }
  const Textes& t() const { return edition_.textes; }
  const EtatJeu& etat() const { return e_; }
  const Plateau& plateau() const { return e_.plateau; }
  const Joueur& joueur(int j) const { return e_.joueurs[static_cast<size_t>(j)]; }
  const Options& options() const { return e_.options; }
  // The throw in progress (or the last one).
  const LancerDes& lancer() const { return lancer_; }

  // Records file; empty path: no records kept.
  void definirFichierRecords(std::filesystem::path chemin) { fichierRecords_ = std::move(chemin); }
  // Told of every cash payment; nullptr: nobody.
  void definirObservateurPaiements(ObservateurPaiements* observateur) { paiements_ = observateur; }

  // --- Settings and players, changed by the windows ---
  void definirOptions(const Options& options) { e_.options = options; }
  // Name (kept when empty), pawn colour and computer flag of a player.
  void definirJoueur(int j, const std::string& nom, int pion, bool automate);
  void definirAutomate(int j, bool automate) { joueurEnJeu(j).automate = automate; }
  // The player chooses the values of his dice (the Ctrl+Shift click on his row).
  void definirChoixDes(int j, bool choisit) { joueurEnJeu(j).choisitDes = choisit; }
  // Buying on the first lap: when it is allowed every player may buy; when it is withdrawn only
  // those who have not finished a lap lose the right.
  void definirAchatsPremierTour(bool permis);
  // Passwords on: each human defines his (the option falls back off when one cancels); off: the
  // humans' passwords are erased. Answers whether the option is on.
  bool definirMotsDePasse(bool actifs);

  // --- Set-up ---
  // The new-game reset for `nbJoueurs` players (passwords defined when the option is on).
  void NouvellePartie(int nbJoueurs);
  void MelangeCartes() { e_.cartes.MelangeCartes(alea_); }
  // Gives each player without a colour (pion 0, or one already held) the lowest free colour.
  void AttribueCouleurs(int nbJoueurs);
  // 100 exchanges of two random seats among the first `nbJoueurs` (name, colour, computer flag).
  void MelangePlaces(int nbJoueurs);
  // Deals the 28 properties in turn from player 1, each paying its price to the bank.
  void DistributionRapide();

  // --- The loop ---
  void BouclePartie();
  // One turn (with the passage to the next player); what the loop runs.
  EtatBoucle pasDeBoucle();
  void demarrerBoucle();
  void arreterBoucle();
  bool boucleEnCours() const { return boucle_; }
  // The player in prison still in the game, or -1.
  int prisonnier() const {
    for (int j = 0; j < e_.nbJoueurs; ++j)
      if (joueurEnJeu(j).enPrison && !joueurEnJeu(j).enFaillite) return j;
    return -1;
  }
  bool partieTerminee() const { return e_.nbJoueurs - 1 <= e_.nbFaillites; }
  // The user's interruption (the board window's command).
  void interrompre() { e_.interruption = 1; }

  // --- Rules (public for the windows and the tests) ---
  bool Debite(int j, int32_t montant, int creancier);
  // From the bank unless `payeur` says otherwise (a player settling a debit made with him as
  // creditor, or the pot). Cash stops at MONTANT_MAX: answers what was credited, the rest stays with
  // the bank, or with the player or the pot that was to pay it (`reglerCreancier`, the pot's landing).
  int32_t Credite(int j, int32_t montant, int payeur = PAIEMENT_BANQUE) {
    Joueur& J = joueurEnJeu(j);
    const int32_t avant = J.especes;
    J.especes = static_cast<int32_t>(std::min<int64_t>(int64_t{avant} + montant, MONTANT_MAX));
    signalerPaiement(payeur, j, J.especes - avant);
    return J.especes - avant;
  }
  // Settles a debit of `montant` that `payeur` made with `beneficiaire` as creditor: he receives
  // what the payer did not give in kind, as far as his cash can carry it; what he cannot take goes
  // back to the payer, who pays only what was received. Answers what was received in cash.
  int32_t reglerCreancier(int payeur, int beneficiaire, int32_t montant);
  void Faillite(int j);
  void AllerPrison();
  void ArriveeCase();
  void VenteEncheres(int c);
  void AppliqueCarte(int paquet);
  // A pawn move of `direction` squares per tick (the whole way at once to prison); `diviseur` paces
  // the window's animation: the message delay divided by it per square.
  void DeplacePion(int j, int cible, int direction, bool versPrison, int diviseur = 8);
  int32_t Hypotheque(int c, int j);  // 0 done, 1 refused
  void AjouteConstruction(int c);
  void VendConstruction(int c, int j);
  void PasseAuJoueurSuivant();
  bool DefinitMotDePasse(int j);
  bool ControleMotDePasse(int j, bool silencieux, const std::string& proposition = {});

  // Computer decisions.
  bool RisqueFaible(int j) const;
  int32_t PrixCarteSortie(int j) const;
  bool DecisionAchat(int j, int c) const;
  int32_t PrixAutomate(int j, int c, int autre, int mode) const;
  bool AccepteVente(int vendeur, int c, int acheteur, int32_t offre);
  bool AccepteVenteCarte(int vendeur, int32_t offre);
  bool DemandeAutorisee(int demandeur, int cible, int genre, int c) const;
  void AchatsParticuliersAutomate();
  void OperationsFinTourAutomate();

  // Operations a human carries out from the property dialogs. Each answers whether it was done.
  enum class ModeOperation {
    Consultation,
    Construction,
    Achat,
    Hypotheque,
    LeveeHypotheque,
    VenteConstruction,
    Liquidation
  };
  bool operationPossible(ModeOperation mode, int c, int j) const;
  // The entries of the menus of a turn (liquidation, purchases from the others, end of turn), by
  // the answer each gives.
  enum class OperationTour {
    Fin = 0,
    Interruption = 2,
    Hypotheque = 140,
    Liquidation = 141,
    VenteConstruction = 142,
    Construction = 143,
    LeveeHypotheque = 144,
    Chargement = 145,
    Sauvegarde = 146,
    AchatPropriete = 148,
    AchatCarteSortie = 149
  };
  // Whether the entry is open to `j` now. A computer builds and lifts by itself: its end-of-turn
  // menu offers neither.
  bool operationTourPossible(OperationTour op, int j) const;
  // The card mode an entry opens on (Consultation for those that open no card).
  static ModeOperation modeDe(OperationTour op);
  // What a computer's end-of-turn menu answers when its delay runs out.
  OperationTour finTourAutomate() const {
    return e_.options.interruption ? OperationTour::Interruption : OperationTour::Fin;
  }
  // Steps around the board from `c` (by `sens`, +1 or -1; `c` itself tested first when
  // `departInclus`) to the first square where `mode` is possible for `j`, at most one full turn.
  // `c` is left on the square found, else on the last square tested.
  bool RechercheCase(int& c, int sens, bool departInclus, ModeOperation mode, int j) const;
  bool construire(int c, int j);
  bool leverHypotheque(int c, int j);
  bool hypothequer(int c, int j);
  bool vendreConstruction(int c, int j);
  bool liquiderPropriete(int c, int j);
  // Purchase from another player at a proposed price (the owner answers).
  bool acheterPropriete(int acheteur, int c, int32_t prix);
  // Purchase of a jail card from `vendeur` (his deck 0 card first).
  bool acheterCarteSortie(int acheteur, int vendeur, int32_t prix);
  // What `joueur` may buy from the others now: a property (when the settings allow it), a jail card.
  bool achatProprietePossible(int joueur) const;
  bool achatCarteSortiePossible(int joueur) const;
  // The next holder of a jail card to be offered a price by `acheteur`, or -1: the first whose cards
  // differ from those remembered in `vues` (so one who holds both is offered again), remembered then.
  int vendeurCarteSortie(int acheteur, std::array<int, NB_JOUEURS_MAX>& vues) const;

  // --- A position laid out by hand (tests, bug reports) ---
  // Takes `etat` as the game's state once it holds together as a saved game must (players, squares,
  // buildings, cards, counts); unchanged on failure.
  commun::Resultat disposer(const EtatJeu& etat);
  // The square names of `modele` (streets, stations, companies, taxes) replace the board's.
  void definirNoms(const Plateau& modele);

  // --- One-line text form of a position (tests, benchmarks, bug reports) ---
  std::string texte() const;
  // Replaces the game by the position described, checked as a saved game is; unchanged on failure.
  commun::Resultat chargerTexte(std::string_view ligne);

  // --- Files ---
  // Saved game: the bytes, and the reading into a fresh state that replaces this one on success.
  std::string octetsPartie();
  commun::Resultat chargerOctets(std::string_view octets);
  commun::Resultat SauvePartie(const std::filesystem::path& chemin);
  commun::Resultat ChargePartie(const std::filesystem::path& chemin);
  const std::filesystem::path& fichierPartie() const { return fichier_; }
  void definirFichierPartie(std::filesystem::path chemin) { fichier_ = std::move(chemin); }
  // Text export: its contents (cp1252) and its file beside the game ("HTW.TXT" in `dossierParDefaut`
  // when the game has no file). Answers the path written.
  std::string texteExport() const;
  commun::ResultatDe<std::filesystem::path> ConvertitTexte(const std::filesystem::path& dossierParDefaut);
  static std::filesystem::path nomExport(const std::filesystem::path& partie);

  // Play time text "%3d:%02d" of a player and of the game, the running turn included.
  std::string TempsJoueur(int j) const;
  std::string TempsDeJeu() const;

  // --- Records ---
  void RecordsFinDePartie(int j);

 private:
  Joueur& joueurEnJeu(int j) { return e_.joueurs[static_cast<size_t>(j)]; }
  const Joueur& joueurEnJeu(int j) const { return e_.joueurs[static_cast<size_t>(j)]; }
  Reponse annoncer(const Annonce& a, std::string texte, Style style = Style::Information, int caseJeu = -1,
                   std::string titre = {});
  Reponse annoncerAuto(int j, const Annonce& a, std::string texte, int caseJeu = -1);
  bool question(const Annonce& a, std::string texte, std::string titre = {});
  void signalerPaiement(int payeur, int beneficiaire, int32_t montant) const {
    if (paiements_ && montant != 0) paiements_->paiement(payeur, beneficiaire, montant);
  }
  // What the bank received goes on to the free-parking pot.
  void alimenterCagnotte(int32_t montant) {
    montant = std::min(montant, MONTANT_MAX - e_.plateau.cagnotte);
    e_.plateau.AjouteCagnotte(montant);
    signalerPaiement(PAIEMENT_BANQUE, PAIEMENT_CAGNOTTE, montant);
  }
  void TourDeJeu();
  void lancerDes();
  void PayeCaution();
  void UtiliseCarte(bool obligatoire);
  void rendreCarteSortie(int j, int paquet);
  bool Liquidations(int j);
  bool liquidationsAutomate(int j);
  bool couvert(int j) const;
  void rapportLiquidation(int j);
  void effetCarte(int paquet, int carte);
  void payerCarte(int j, int32_t montant);
  void recevoirCarte(int j, int32_t montant);
  void reparations(int32_t parMaison, int32_t parHotel);
  void construireAutomate();
  void leverHypothequesAutomate();
  void acheterCartesAutomate();
  void acheterProprietesAutomate();
  bool transactionAcceptee(int vendeur, int acheteur, int32_t prix, const std::string& proposition,
                           bool parAutomate, int c);
  enum class Saisie { Acceptee, Refusee, Annulee };
  Saisie controlerSaisie(int j);
  double maintenant() const;
  double tempsEnCours() const;
  std::string nomProprietaire(int proprietaire) const;
  int dernierJoueurEcrit() const;

  const Edition& edition_;
  Dialogues& dialogues_;
  commun::Aleatoire& alea_;
  commun::Horloge& horloge_;
  SourceSel& sel_;
  EtatJeu e_;
  LancerDes lancer_{alea_};
  bool boucle_ = false;
  int chargements_ = 0;
  std::optional<double> debutHorloge_;
  std::optional<double> pause_;
  std::filesystem::path fichier_;
  std::filesystem::path fichierRecords_;
  ObservateurPaiements* paiements_ = nullptr;
};

}  // namespace htwoc
