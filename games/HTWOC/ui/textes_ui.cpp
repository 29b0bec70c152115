// The Occitan and French wording of the windows.
#include "ui/textes_ui.h"

namespace htwoc {

namespace {

TextesUi occitan() {
  TextesUi t;
  t.programme = "HTWOC";
  t.titrePlateau = "Haltimori";
  t.titreEvolution = t.cleEvolution = "Evolucion";
  t.sectionPositions = "Posicions";
  t.taillePlateau = QSize(438, 476);
  t.menuPartie = "&Partida";
  t.nouvelle = "&Novèla...";
  t.nouvelleRapide = "Novèla (&rapida)...";
  t.durbir = "&Durbir";
  t.enregistrar = "&Enregistrar";
  t.enregistrarSota = "Enregistrar &sota";
  t.svgAuto = "Enregistrament &automatic";
  t.convertir = "&Convertir en tèxto";
  t.quitar = "&Quitar";
  t.menuOpcions = "&Opcions";
  t.son = "&Son";
  t.motsDePasse = "&Mòts de passa";
  t.evolucion = "&Evolucion";
  t.encheres = "&Vendas à l'enquant";
  t.achatsPrmTour = "&Cròmpas au promier torn";
  t.transactions = "&Transaccions après venda completa";
  t.limitees = "Nombre &limitat de construccions";
  t.salaireDouble = "Salari do&ble sus casa 'Partença'";
  t.retirarCarta = "&Retirar novèla carta se sensa efèct";
  t.impots10 = "Impòsts sus lo revengut à 10 &%";
  t.pargue = "&Pargue Gratuit...";
  t.jugaires = "&Jugaires...";
  t.nomsCases = "&Noms dei casas...";
  t.coefAV = "Crò&mpa/venda dei automatas...";
  t.dmdAchAuto = "&Demandas de cròmpa dei automatas...";
  t.msgAuto = "&Messatges pendent de torns d'automata...";
  t.enregistrarOpcions = "Enregistrar li &opcions";
  t.contunhar = "&Contunhar la partida";
  t.menuInformacions = "&Informacions";
  t.menuAjuda = "&Ajuda";
  t.regla = "&Règla e utilisacion dau juèc";
  t.recercar = "Re&cercar";
  t.plateu = "&Plateu de juèc";
  t.marcas = "&Marcas";
  t.records = "&Recòrds...";
  t.aPrepaus = "À &prepaus...";
  t.colNom = "Nom";
  t.colSoma = "Soma";
  t.colRiquessa = "Riquessa";
  t.falhida = "Falhida";
  t.oc = "ÒC";
  t.ocMaj = "Ò&C";
  t.ocQuestion = "Ò&c";
  t.non = "&Non";
  t.ajuda = "&Ajuda";
  t.anullar = "A&nullar";
  t.arrestar = "&Arrestar";
  t.titreQuitar = "Quitar lo juèc";
  t.texteQuitar = "\nSiés segur de voler quitar\nla partida en cors ?";
  t.titreDes = "Lançar dei dats";
  t.texteMdp = "Entra lo tieu mòt de passa :";
  t.modesMdp = {"Contraròtle", "Definicion", "Verificacion"};
  t.mdpVideTitre = "Mòt de passa";
  t.mdpVideTexte =
      "Atencion !\nSe lo tieu mòt de passa es vuèi, minga contraròtle per mòt de passa serà efectuat per "
      "tu.\n"
      "Siés segur de lo voler laissar vuèi ?";
  t.proposicion = "&Proposicion :";
  t.moins = "&-";
  t.plus = "&+";
  t.defaut = "&Defaut";
  t.titreCdc = "Caissa de comunautat";
  t.titreChance = "Fortuna";
  t.questionCdc = "Quala chausida fas ?";
  t.payerAmende = "&Pagar F1000";
  t.tirerChance = "&Tirar una carta Fortuna";
  t.consultacion = "Consultacion";
  t.aucuneInfo = "\nMinga informacion sobre aquesta casa.";
  t.passesDepart = "Son passats per la casa 'Partença' :";
  t.tours = "\n%1 (%2 còups)";
  t.personneDepart = "Degun a passat la casa 'Partença'.";
  t.enPreson = "%1 es en preson.";
  t.degunPreson = "Li a degun en preson.";
  t.pargueA = "Lo Pargue Gratuit es à F%1.";
  t.pargueVide = "\nLo pargue gratuit es vuèi.";
  t.titreOperations = "Operacions de fin de torn";
  t.titreLiquidation = "Liquidacion";
  t.titreAchats = "Cròmpas entre jugaires";
  t.bastir = "&Bastir";
  t.hipotecar = "&Ipotecar";
  t.levar = "&Levar l'ipotèca";
  t.vendreCons = "&Vendre una construccion";
  t.liquidar = "&Liquidar";
  t.crompar = "&Crompar...";
  t.finTorn = "&Fin dau torn";
  t.interrompre = "&Interrompre";
  t.enregistrarPartida = "&Enregistrar";
  t.proprietari = "Proprietari : %1";
  t.prixCase = "Prètz : F%1";
  t.loyer = "Lòguier : F%1";
  t.construccions = "Construccions : %1";
  t.hipotecada = "Ipotecada";
  t.titreJugaires = "Definicion dei jugaires";
  t.nombreJugaires = "&Nombre de jugaires :";
  t.automata = "Automata";
  t.filtrePartida = "Partidas (*.htw)";
  t.titreDurbir = "Durbir una partida";
  t.titreEnregistrar = "Enregistrar la partida";
  t.aPrepausTexte = "Haltimori\nLo juèc de cròmpa e venda de proprietats, en occitan.";
  t.titreRecords = "Recòrds";
  t.titreAideLibre = "Ajuda";
  t.aidePlateau =
      "Un doble clic sus una proprietat n'en mòstra lu detalhs ; sus la casa Partença, la Preson ò lo Pargue "
      "Gratuit, çò que li se passa.\nLu triangles de color marcan lu proprietaris ; un triangle rajat, una "
      "ipotèca.";
  t.aideMarques =
      "Somas e riquessas\n(soma + valor dei bens)\ndei jugaires son afichadi dins l'òrdre descreissent dei "
      "riquessas.\nLo jugaire corrent es en blanc.\nSon finda indicadi la sieu color (icòna) e li sieu "
      "cartas de "
      "sortida de preson ('p' sus l'icòna).";
  return t;
}

TextesUi francais() {
  TextesUi t;
  t.programme = "HTW";
  t.titrePlateau = "Haltimor";
  t.titreEvolution = t.cleEvolution = "Evolution";
  t.sectionPositions = "Positions";
  t.taillePlateau = QSize(434, 472);
  t.menuPartie = "&Partie";
  t.nouvelle = "&Nouvelle...";
  t.nouvelleRapide = "Nouvelle (&rapide)...";
  t.durbir = "&Ouvrir";
  t.enregistrar = "&Enregistrer";
  t.enregistrarSota = "Enregistrer &sous";
  t.svgAuto = "Enregistrement &automatique";
  t.convertir = "&Convertir en texte";
  t.quitar = "&Quitter";
  t.menuOpcions = "&Options";
  t.son = "&Son";
  t.motsDePasse = "&Mots de passe";
  t.evolucion = "&Evolution";
  t.encheres = "&Ventes aux enchères";
  t.achatsPrmTour = "&Achats au premier tour";
  t.transactions = "&Transactions après vente complète";
  t.limitees = "Nombre &limité de constructions";
  t.salaireDouble = "Salaire dou&ble sur la case 'Départ'";
  t.retirarCarta = "&Retirer une carte si elle est sans effet";
  t.impots10 = "Impôts sur le revenu à 10 &%";
  t.pargue = "&Parc Gratuit...";
  t.jugaires = "&Joueurs...";
  t.nomsCases = "&Noms des cases...";
  t.coefAV = "Achat/vente des auto&mates...";
  t.dmdAchAuto = "&Demandes d'achat des automates...";
  t.msgAuto = "&Messages pendant les tours d'automate...";
  t.enregistrarOpcions = "Enregistrer les &options";
  t.contunhar = "&Continuer la partie";
  t.menuInformacions = "&Informations";
  t.menuAjuda = "&Aide";
  t.regla = "&Règle et utilisation du jeu";
  t.recercar = "Re&chercher";
  t.plateu = "&Plateau de jeu";
  t.marcas = "&Marques";
  t.records = "&Records...";
  t.aPrepaus = "À &propos...";
  t.colNom = "Nom";
  t.colSoma = "Somme";
  t.colRiquessa = "Richesse";
  t.falhida = "Faillite";
  t.oc = "OK";
  t.ocMaj = "O&K";
  t.ocQuestion = "&Oui";
  t.non = "&Non";
  t.ajuda = "&Aide";
  t.anullar = "A&nnuler";
  t.arrestar = "&Arrêter";
  t.titreQuitar = "Quitter le jeu";
  t.texteQuitar = "\nÊtes-vous sûr de vouloir quitter\nla partie en cours ?";
  t.titreDes = "Lancer des dés";
  t.texteMdp = "Entrez votre mot de passe :";
  t.modesMdp = {"Contrôle", "Définition", "Vérification"};
  t.mdpVideTitre = "Mot de passe";
  t.mdpVideTexte =
      "Attention !\nSi votre mot de passe est vide, aucun contrôle par mot de passe ne sera effectué pour "
      "vous.\n"
      "Êtes-vous sûr de vouloir le laisser vide ?";
  t.proposicion = "&Proposition :";
  t.moins = "&-";
  t.plus = "&+";
  t.defaut = "&Défaut";
  t.titreCdc = "Caisse de communauté";
  t.titreChance = "Chance";
  t.questionCdc = "Quel est votre choix ?";
  t.payerAmende = "&Payer F1000";
  t.tirerChance = "&Tirer une carte Chance";
  t.consultacion = "Consultation";
  t.aucuneInfo = "\nAucune information sur cette case.";
  t.passesDepart = "Sont passés par la case 'Départ' :";
  t.tours = "\n%1 (%2 fois)";
  t.personneDepart = "Personne n'est passé par la case 'Départ'.";
  t.enPreson = "%1 est en prison.";
  t.degunPreson = "Il n'y a personne en prison.";
  t.pargueA = "Le Parc Gratuit est à F%1.";
  t.pargueVide = "\nLe Parc Gratuit est vide.";
  t.titreOperations = "Opérations de fin de tour";
  t.titreLiquidation = "Liquidation";
  t.titreAchats = "Achats entre joueurs";
  t.bastir = "&Construire";
  t.hipotecar = "&Hypothéquer";
  t.levar = "&Lever l'hypothèque";
  t.vendreCons = "&Vendre une construction";
  t.liquidar = "&Liquider";
  t.crompar = "&Acheter...";
  t.finTorn = "&Fin du tour";
  t.interrompre = "&Interrompre";
  t.enregistrarPartida = "&Enregistrer";
  t.proprietari = "Propriétaire : %1";
  t.prixCase = "Prix : F%1";
  t.loyer = "Loyer : F%1";
  t.construccions = "Constructions : %1";
  t.hipotecada = "Hypothéquée";
  t.titreJugaires = "Définition des joueurs";
  t.nombreJugaires = "&Nombre de joueurs :";
  t.automata = "Automate";
  t.filtrePartida = "Parties (*.htw)";
  t.titreDurbir = "Ouvrir une partie";
  t.titreEnregistrar = "Enregistrer la partie";
  t.aPrepausTexte = "Haltimor\nLe jeu d'achat et de vente de propriétés, en français.";
  t.titreRecords = "Records";
  t.titreAideLibre = "Aide";
  t.aidePlateau =
      "Un double clic sur une propriété en montre les détails ; sur la case Départ, la Prison ou le Parc "
      "Gratuit, ce qui s'y passe.\nLes triangles de couleur marquent les propriétaires ; un triangle "
      "hachuré, "
      "une hypothèque.";
  t.aideMarques =
      "Les sommes et les richesses\n(somme + valeur des biens)\ndes joueurs sont affichées par richesse "
      "décroissante.\nLe joueur courant est en blanc.\nSont aussi indiquées sa couleur (icône) et ses cartes "
      "de "
      "sortie de prison ('p' sur l'icône).";
  return t;
}

}  // namespace

const TextesUi& textesUi(Edition edition) {
  static const TextesUi oc = occitan();
  static const TextesUi fr = francais();
  return edition == Edition::Occitan ? oc : fr;
}

}  // namespace htwoc
