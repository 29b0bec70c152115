// What the windows of an edition say: captions, menus, dialog labels and help texts (UTF-8).
#pragma once

#include <array>
#include <map>

namespace htwoc {

// One text, UTF-8; several are declared on one line.
using Texte = const char*;

struct TextesFenetres {
  Texte titrePlateau;
  Texte titreEvolution;
  Texte sectionPositions;  // section of the window positions
  // Menus.
  Texte menuPartie, nouvelle, nouvelleRapide, durbir, enregistrar, enregistrarSota, svgAuto, convertir,
      quitar;
  Texte menuOpcions, son, motsDePasse, evolucion, encheres, achatsPrmTour, transactions, limitees,
      salaireDouble, retirarCarta, impots10, pargue, jugaires, nomsCases, coefAV, dmdAchAuto, msgAuto,
      enregistrarOpcions;
  Texte contunhar;
  Texte menuInformacions, menuAjuda, regla, recercar, plateu, marcas, records, aPrepaus;
  // Panel and graph.
  Texte colNom, colSoma, colRiquessa, falhida;
  // Dialog buttons.
  Texte oc, ocMaj, ocQuestion, non, ajuda, anullar, arrestar;
  // Quit question.
  Texte titreQuitar, texteQuitar;
  // Dice, password, price, chest choice.
  Texte titreDes, texteMdp;
  std::array<Texte, 3> modesMdp;
  Texte mdpVideTitre, mdpVideTexte;
  Texte proposicion, moins, plus, defaut;
  Texte titreCdc, titreChance, questionCdc, payerAmende, tirerChance;
  // Consultation.
  Texte consultacion, aucuneInfo, passesDepart, tours, personneDepart, enPreson, degunPreson, pargueA,
      pargueVide;
  // Players.
  Texte titreJugaires, automata;
  // Files.
  Texte filtrePartida, titreDurbir, titreEnregistrar;
  Texte aPrepausTexte;
  Texte titreRecords;
  // Square information card.
  Texte fits, prixEtiquette, ipoteca, valeurIpoteca, levadaIpoteca, pretzConstruccion, cromparCons,
      vendreConsEtiquette, proprietariEtiquette, gropeComplet, construccionsEtiquette, ipotecadaEtiquette,
      laBanca, impossibli, ouiCarte, nonCarte, finir;
  std::array<Texte, 6> lignesRue;
  std::array<Texte, 4> lignesGare;
  std::array<Texte, 2> lignesCompagnie, valeursCompagnie;
  std::array<Texte, 7> titresModes;   // by operation mode
  std::array<Texte, 7> actionsModes;  // %1 the amount
  // Liquidation, end of turn, purchases from other players.
  Texte titreOpLiq, messaEnIpoteca, liquidacionProprietats, vendaConstruccions, finLiquidacions;
  Texte titreOpAchats, questionOpAchats, construccion, levadaIpotecaBouton, sauvagarda, cargament, seguidaJoc,
      interrupcionJoc;
  Texte titreOpAchAPart, questionOpAchAPart, crompaProprietats, crompaCartas, seguidaJocAchats,
      objetCarteSortie, titreCarteSortie, prixCarteSortie, offreCarteSortie;
  // Help dialog, player choice.
  Texte titreAide, proprietats, jugaire, index, aideInaccessible;
  Texte titreChoixJoueur, jugaireEtiquette, anullarChoix;
  // Players dialog.
  Texte nombreJugairesEtiquette, jugaireNumero, nomEtiquette, couleurGroupe, precedent, seguent, finirJoueurs,
      anullarJoueurs, ajudaJoueurs, jugaireDeMai, couleursPartagees;
  std::array<Texte, 7> couleursRadio;  // "indifferent" then colours 1..6
  // Wealth graph "?" menu.
  Texte bilanJoueur, statistiques;
  // Balance sheet, free-parking and computer-settings dialogs, wealth graph, about box, records.
  std::array<Texte, 15> bilanLibelles;
  std::array<Texte, 3> bilanGroupes;
  Texte bilanTitre;
  Texte bilanTour;
  Texte titreParcGratuit;
  std::array<Texte, 3> originesParcGratuit;
  Texte titreCoefAV;
  Texte teteCoefAV;
  std::array<Texte, 5> lignesCoefAV;
  Texte piedCoefAV;
  Texte nomEvolution;
  Texte parametresEvolution;
  Texte dimensionsDefaut;
  Texte xMaxTours;
  Texte quadrillage;
  Texte titreDmdAchAuto;
  std::array<Texte, 7> choixDmdAchAuto;
  Texte modeleVersion;
  Texte clavarPresentation;
  Texte detailVersion;
  Texte versionIntrouvable;
  Texte titreVersion;
  Texte typeRecords;
  std::array<Texte, 3> typesRecords;
  // Computer messages dialog.
  Texte titreMsgAuto, tempsAffichage, sansInfoAuto, interruptionFinTour, pasDeTemps, seconde;
  // Square-names dialog.
  Texte titreNomsCases, libelleTaxes;
  // Landing statistics.
  Texte titreStatistiques, jugaireStatistiques, tousStatistiques, cacherStatistiques, afficherStatistiques,
      clavarStatistiques;
  std::array<Texte, 3> modesStatistiques;
  // Help texts of the windows and dialogs, by help context.
  std::map<int, Texte> aides;
};

}  // namespace htwoc
