// The texts and names of the rules in an edition: squares, cards, records, every message.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/format.h"

namespace htwoc {

// A message of the rules: its title, its text (a printf-like model) and its help context.
struct Annonce {
  const char* titre;
  const char* texte;
  int aide;
};

struct Textes {
  // Built-in names.
  std::array<const char*, 23> rues;  // entry 0 blank
  std::array<const char*, 4> coins;
  std::array<const char*, 4> gares;
  std::array<const char*, 2> compagnies;
  std::array<const char*, 2> taxes;
  std::array<const char*, 2> paquets;
  std::array<const char*, 32> cartes;
  std::array<const char*, 12> categoriesRecords;  // name-table order
  std::array<const char*, 6> couleurs;
  const char* jugaireDefaut;  // followed by the digit 1..6
  const char* banque;         // "La Banca" in messages
  const char* automate;       // title of computer messages
  const char* oui;
  const char* non;

  // Turn.
  Annonce tourSuivant, tourRejoue, sortieParDouble, cautionObligatoire, troisiemeDouble, rechercheAchats,
      salairePasse, salaireArret, deplacement, visitePrisonnier, visiteSimple, pargueGratuit, pargueVide,
      allerPrison, achete, nAchetePas, questionAchat, achatAnnule, loyer, taxe, tireCarte, gagne;
  const char* titreAchatBanque;
  const char* titreLoyer;
  // Auctions.
  Annonce miseEnVente, offreAutomate, questionOffre, offreHumain, propositionAnnulee, propositionIgnoree,
      personneNAchete, adjuge, venteNonReglee;
  const char* proposition;
  // Prison.
  Annonce sortPrison, paieCautionAuto, paiePasCautionAuto, questionCaution, garderCarteAuto,
      utiliserCarteAuto, questionCarte, carteObligatoire;
  // Debit, liquidation, bankruptcy.
  Annonce pasAssez, manqueSur, plusDeLiquidation, pasAssezLiquide, questionVenteCarte, vendsCarte,
      vendsPasCarte, liquidePropriete, hypotheque, vendHotel, vendMaison, faillite, encheresFaillite,
      heriteProprietes, heriteArgent, doitPayer;
  // Passwords.
  Annonce mdpDifferents, mdpFaux, mdpVide;
  const char* titreAcceptation;  // "%s" the player's name
  const char* confirmeProposition;
  // Cards.
  Annonce choixTirer, choixPayer, sansConstruction, totalReparations;
  // Computer decisions and exchanges.
  Annonce veutCarte, mdpPrix, transactionRefusee, accepteSansMdp, accepteAvecMdp, achatAnnule2, veutPropriete,
      rechercheLevees, leveHypotheque, rechercheConstructions, bastit, nouveauLoyer, venteSeulement,
      venteCarteSeulement;
  const char* propositionCarte;
  const char* titreAchatParticulier;
  // Operations of a human player.
  Annonce coutConstruction, groupeIncomplet, constructionAnnulee, coutLevee, leveeAnnulee, manqueLiquidation,
      assezLiquide;
  // Files.
  const char* impossibleEcrire;
  const char* erreurSauvegarde;
  const char* sauvegardeFinie;
  const char* impossibleOuvrir;
  const char* formatErrone;
  const char* erreurChargement;
  const char* chargementFini;
  const char* titreSauvegarde;
  const char* titreChargement;
  // Records.
  const char* enteteRecords;
  const char* titreRecords;  // followed by the player's name
  const char* records;
  // Text export (see export_texte.cpp for their order).
  const char* exportEntete;
  const char* exportMinga;
  const char* exportDernier;
  const char* exportLegende;
  const char* exportPlateau;
  const char* exportFrequentation;
  const char* exportOptions;
  std::array<const char*, 6> exportConstructions;
  std::array<const char*, 3> exportDemandes;  // never, once, always
  std::array<const char*, 4> exportDemandesUneFois;
  const char* exportSeconde;  // "segonda"
};

// Fills a model of the texts above: "%s", "%ld" and "%%" as printf, nothing else is read.
std::string remplir(std::string_view modele, std::initializer_list<commun::Arg> args);

}  // namespace htwoc
