// What the windows of each edition say: captions, menus, dialog labels and help texts.
#pragma once

#include <QString>
#include <array>
#include <map>

#include "engine/textes.h"

namespace htwoc {

struct TextesUi {
  QString programme;  // "HTWOC" or "HTW"
  QString titrePlateau;
  QString titreEvolution;
  QString sectionPositions;  // section of the window positions
  // Menus.
  QString menuPartie, nouvelle, nouvelleRapide, durbir, enregistrar, enregistrarSota, svgAuto, convertir,
      quitar;
  QString menuOpcions, son, motsDePasse, evolucion, encheres, achatsPrmTour, transactions, limitees,
      salaireDouble, retirarCarta, impots10, pargue, jugaires, nomsCases, coefAV, dmdAchAuto, msgAuto,
      enregistrarOpcions;
  QString contunhar;
  QString menuInformacions, menuAjuda, regla, recercar, plateu, marcas, records, aPrepaus;
  // Panel and graph.
  QString colNom, colSoma, colRiquessa, falhida;
  // Dialog buttons.
  QString oc, ocMaj, ocQuestion, non, ajuda, anullar, arrestar;
  // Quit question.
  QString titreQuitar, texteQuitar;
  // Dice, password, price, chest choice.
  QString titreDes, texteMdp;
  std::array<QString, 3> modesMdp;
  QString mdpVideTitre, mdpVideTexte;
  QString proposicion, moins, plus, defaut;
  QString titreCdc, titreChance, questionCdc, payerAmende, tirerChance;
  // Consultation.
  QString consultacion, aucuneInfo, passesDepart, tours, personneDepart, enPreson, degunPreson, pargueA,
      pargueVide;
  // Players.
  QString titreJugaires, automata;
  // Files.
  QString filtrePartida, titreDurbir, titreEnregistrar;
  QString aPrepausTexte;
  QString titreRecords;
  // Square information card.
  QString fits, prixEtiquette, ipoteca, valeurIpoteca, levadaIpoteca, pretzConstruccion, cromparCons,
      vendreConsEtiquette, proprietariEtiquette, gropeComplet, construccionsEtiquette, ipotecadaEtiquette,
      laBanca, impossibli, ouiCarte, nonCarte, finir;
  std::array<QString, 6> lignesRue;
  std::array<QString, 4> lignesGare;
  std::array<QString, 2> lignesCompagnie, valeursCompagnie;
  std::array<QString, 7> titresModes;   // by operation mode
  std::array<QString, 7> actionsModes;  // %1 the amount
  // Liquidation, end of turn, purchases from other players.
  QString titreOpLiq, messaEnIpoteca, liquidacionProprietats, vendaConstruccions, finLiquidacions;
  QString titreOpAchats, questionOpAchats, construccion, levadaIpotecaBouton, sauvagarda, cargament,
      seguidaJoc, interrupcionJoc;
  QString titreOpAchAPart, questionOpAchAPart, crompaProprietats, crompaCartas, seguidaJocAchats,
      objetCarteSortie, titreCarteSortie, prixCarteSortie, offreCarteSortie;
  // Help dialog, player choice.
  QString titreAide, proprietats, jugaire, index, aideInaccessible;
  QString titreChoixJoueur, jugaireEtiquette, anullarChoix;
  // Players dialog.
  QString nombreJugairesEtiquette, jugaireNumero, nomEtiquette, couleurGroupe, precedent, seguent,
      finirJoueurs, anullarJoueurs, ajudaJoueurs, jugaireDeMai, couleursPartagees;
  std::array<QString, 7> couleursRadio;  // "indifferent" then colours 1..6
  // Wealth graph "?" menu.
  QString bilanJoueur, statistiques;
  // Balance sheet, free-parking and computer-settings dialogs, wealth graph, about box, records.
  std::array<QString, 15> bilanLibelles;
  std::array<QString, 3> bilanGroupes;
  QString bilanTitre;
  QString bilanTour;
  QString titreParcGratuit;
  std::array<QString, 3> originesParcGratuit;
  QString titreCoefAV;
  QString teteCoefAV;
  std::array<QString, 5> lignesCoefAV;
  QString piedCoefAV;
  QString nomEvolution;
  QString parametresEvolution;
  QString dimensionsDefaut;
  QString xMaxTours;
  QString quadrillage;
  QString titreDmdAchAuto;
  std::array<QString, 7> choixDmdAchAuto;
  QString modeleVersion;
  QString clavarPresentation;
  QString detailVersion;
  QString versionIntrouvable;
  QString titreVersion;
  QString typeRecords;
  std::array<QString, 3> typesRecords;
  // Computer messages dialog.
  QString titreMsgAuto, tempsAffichage, sansInfoAuto, interruptionFinTour, pasDeTemps, seconde;
  // Square-names dialog.
  QString titreNomsCases, libelleTaxes;
  // Landing statistics.
  QString titreStatistiques, jugaireStatistiques, tousStatistiques, cacherStatistiques, afficherStatistiques,
      clavarStatistiques;
  std::array<QString, 3> modesStatistiques;
  // Help texts of the windows and dialogs, by help context.
  std::map<int, QString> aides;
};

const TextesUi& textesUi(Edition edition);

}  // namespace htwoc
