// The Occitan and French texts. The French wording follows the Occitan one message by message.
#include "engine/textes.h"

namespace htwoc {

namespace {

Textes occitan() {
  Textes t{};
  t.stockAChaqueConstruction = true;
  t.rues = {"",
            "Rota de Turin",
            "Bolevard Sant Ròc",
            "Plaça Garibaldi",
            "Rauba  Capeu",
            "Carriera de la República",
            "Bolevard de la Magdalena",
            "Bolevard Francés Grosso",
            "Avenguda de la Califòrnia",
            "Carriera Mozart",
            "Bolevard Gambetta",
            "Carriera de França",
            "Avenguda Malàussena",
            "Avenguda Borriglione",
            "Avenguda dau Rai",
            "Bolevard de Cimiés",
            "Avenguda Regina Victòria",
            "Avenguda dau Cap de Crotz",
            "Avenguda Joan Jaurés",
            "Avenguda Foch",
            "Avenguda de Verdun",
            "Avenguda de la Gara",
            "Passejada dei Inglés"};
  t.coins = {"Partença", "Preson", "Pargue Gratuit", "Vai en preson !"};
  t.gares = {"Gara de Niça-Vila", "Gara de Sant Augustin", "Gara de Provença", "Gara de Riquier"};
  t.compagnies = {"Companhia de l'electricitat", "Companhia de l'aiga"};
  t.taxes = {"Impòsts sus lo revengut", "Taxa de luxe"};
  t.paquets = {"Caissa de comunautat", "Fortuna"};
  t.cartes = {
      "Vai en preson. Avança drech en preson. Non passar per la casa PARTENÇA. Non recevre  F20000.",
      "Es lo tieu anniversari e cada jugaire ti deu donar F1000.",
      "Error de la Banca en la tieu favor. Receup F20000.",
      "La venda de la tieu resèrva\nti rapoarta F5000.",
      "Li Contribucions ti\nrembórson la soma de F2000.",
      "Paga la nòta dau Metge\nd'un montant de F5000.",
      "Paga una contravencion de F1000\nò tira una carta FORTUNA.",
      "Paga la tieu Poliça d'Assegurança\nque si monta à F5000.",
      "\nPaga à l'Espitau F10000.",
      "\nPlace-ti sus la casa 'Partença'.",
      "Receup lo tieu interès\nsus l'emprunt à 7% :\nF2500.",
      "Receup lo tieu revengut annual :\nF10000.",
      "\nRetorna sus %s.",
      "As ganhat lo\nsegond Prèmi de Belessa.\nReceup F1000.",
      "\nErites de F10000.",
      "Siés liberat de preson.\nAquesta carta pòu èstre conservada fins à èstre emplegada ò venduda.",
      "Vai %s.\nSe passes per la casa PARTENÇA\nreceup F20000.",
      "Vai en preson. Vai directament\nà la preson. Non passar per la casa 'Partença'. Non tocar F20000.",
      "\nContravencion per excès de vitessa : F1500.",
      "\nContravencion per embriaguessa : F2000.",
      "Avança fins à %s.\nSe passes per la casa PARTENÇA\nreceup F20000.",
      "Avança fins à la casa PARTENÇA.",
      "Fai de reparacions dins li tieu maions.\nVèrsa per cada maion F2500.\nVèrsa per cada ostau F10000.",
      "La Banca ti vèrsa\nun dividende de F5000.",
      "\nPaga per espesas d'escolaritat F15000.",
      "\nRecula de tres casas.",
      "Vai %s.\nSe passes per la casa PARTENÇA\nreceup F20000.",
      "\nVai %s.",
      "Lo tieu immòble e lo tieu prèst rapoàrton.\nDeves tocar F15000.",
      "As ganhat lo prèmi dei mòts crosats.\nReceup F10000.",
      "Siés impauat per de reparacions de viabilitat à rason de F4000 per maion e F11500 per ostau.",
      "Siés liberat de preson.\nAquesta carta pòu èstre conservada fins à èstre emplegada ò venduda."};
  t.categoriesRecords = {"Riquessa",
                         "Percors",
                         "Soma",
                         "Natura",
                         "Fits encaissats",
                         "Fits pagats",
                         "Pargue gratuit",
                         "Preson",
                         "C.d.c./Fortuna encaissats",
                         "C.d.c./Fortuna pagats",
                         "Salaris",
                         "Taxas/Impòsts"};
  t.couleurs = {"blau", "vèrd", "cian", "roge", "mauva", "jaune"};
  t.jugaireDefaut = "Jugaire ";
  t.banque = "La Banca";
  t.automate = "Automata";
  t.oui = "Òc";
  t.non = "Non";

  t.tourSuivant = {"Torn seguent", "Es à %s de jugar.\nLo tieu pion es sus la casa\n%s.", 231};
  t.tourRejoue = {"Torn seguent", "%s, rejuèga.\nLo tieu pion es sus la casa\n%s.", 232};
  t.sortieParDouble = {"Sortida de preson",
                       "Vènes de faire un doble.\nSoarte de preson :\nlança mai lu dats.", 230};
  t.cautionObligatoire = {"Sortida de preson", "\nDeves pagar una caucion de F5000 per sortir de preson.",
                          229};
  t.troisiemeDouble = {"Vai en preson", "\nEs lo tieu tèrç doble ai dats.\nVai directament en preson.", 228};
  t.rechercheAchats = {"Automata", "%s\nrecèrca li cròmpas\nque vòu faire...", 226};
  t.salairePasse = {"Salari", "\nSiés passat per la casa PARTENÇA,\nreceup F%ld.", 235};
  t.salaireArret = {"Salari", "\nTi siés arrestat sus la casa PARTENÇA,\nreceup F%ld.", 235};
  t.deplacement = {"Desplaçament dau pion",
                   "Lo pion de %s\nes en cors de desplaçament.\nSi va arrestar sus la casa\n%s.", 227};
  t.visitePrisonnier = {"Visita en preson", "Fas una visita à\n%s en preson.", 214};
  t.visiteSimple = {"Visita en preson", "\nFas una simpla\nvisita en preson.", 213};
  t.pargueGratuit = {"Pargue Gratuit", "\nTòca lo pargue gratuit :\nF%ld.", 211};
  t.pargueVide = {"Pargue Gratuit", "\nLo pargue gratuit es vuèi.", 212};
  t.allerPrison = {"Vai en preson", "\nVai directament en preson.", 210};
  t.achete = {"Automata", "%s\ncròmpa la proprietat\n%s\nau prètz de F%ld.", 225};
  t.nAchetePas = {"Automata", "%s\nnon cròmpa la proprietat\n%s.", 224};
  t.questionAchat = {"Cròmpa à la Banca", "Voales crompar\nla proprietat\n%s\nau prètz de F%ld ?", 0};
  t.achatAnnule = {"Anullacion", "\nL'operacion de cròmpa\nde la proprietat es anullada.", 223};
  t.loyer = {"Fit", "\nDeves pagar F%ld\nà %s.", 222};
  t.taxe = {"", "\nDeves pagar F%ld.", 221};
  t.tireCarte = {"", "\nTira una carta %s.", 233};
  t.gagne = {"Fin de juèc", "\n%s,\nas GANHAT !!!", 234};
  t.titreAchatBanque = "Cròmpa à la Banca";
  t.titreLoyer = "Fit";

  t.miseEnVente = {"Venda à l'enquant", "La proprietat\n%s\nes messa en venda à l'enquant.", 208};
  t.offreAutomate = {"Venda à l'enquant", "%s\nprepaua de crompar la proprietat\n%s\nau prètz de F%ld.", 206};
  t.questionOffre = {"Venda à l'enquant", "%s,\nvoales prepauar un prètz per\n%s\n?", 289};
  t.offreHumain = {"Venda à l'enquant", "%s,\nprepaua un prètz per\n%s.\nLa messa en venda si fa à F%ld.",
                   207};
  t.propositionAnnulee = {"Venda à l'enquant", "\nProposicion anullada.", 220};
  t.propositionIgnoree = {"Venda à l'enquant",
                          "Proposicion plus pichina\nò pariera à la precedenta.\nProposicion ignorada.", 219};
  t.personneNAchete = {"Venda à l'enquant", "Degun a crompat\nla proprietat\n%s.", 215};
  t.adjuge = {"Venda à l'enquant", "La proprietat\n%s\nes adjudicada venduda à\n%s\nper F%ld.", 217};
  t.venteNonReglee = {"Venda à l'enquant",
                      "La venda de la proprietat\na pas poscut èstre reglada,\nlo proprietari càmbia.", 216};
  t.proposition = "La proprietat\n%s\nper F%ld.";

  t.sortPrison = {"Sortida de preson", "\n%s soarte de preson.", 209};
  t.paieCautionAuto = {"Automata", "\nPagui una caucion de F5000\nper sortir de preson.", 205};
  t.paiePasCautionAuto = {"Automata", "\nNon pagui la caucion\nde F5000 per sortir de preson.", 204};
  t.questionCaution = {"Caucion de sortida",
                       "Voales pagar\nuna caucion de F5000\nper sortir de preson\nau torn venent ?", 0};
  t.garderCarteAuto = {"Automata", "\nEmplegui pas la mieu carta\nde sortida de preson.", 202};
  t.utiliserCarteAuto = {"Automata", "\nEmplegui la mieu carta\nde  sortida de preson.", 203};
  t.questionCarte = {"Sortida de preson",
                     "As una carta\nde sortida de preson.\nLa voales emplegar\nper sortir au còup venent?",
                     0};
  t.carteObligatoire = {"Sortida de preson", "\nEmplegues la tieu carta\nde sortida de preson.", 201};

  t.pasAssez = {"Débit",
                "%s,\nAs pas pron\nde sòus per pagar.\nLiquida de proprietats\ne/ò de construccions.", 263};
  t.manqueSur = {"Liquidacion", "\nManca F%ld.\nSiés segur ?", 0};
  t.plusDeLiquidation = {"Liquidacion", "\nPoades pas plus\nefectuar de liquidacions.", 275};
  t.pasAssezLiquide = {"Liquidacion", "\nAs pas pron liquidat\nper poder pagar F%ld.", 273};
  t.questionVenteCarte = {
      "Venda carta de sortida de preson",
      "As una carta\nde sortida de preson.\nLa voales vendre à la banca\nau prètz de F5000 ?", 0};
  t.vendsCarte = {"Automata", "\nVendi la mieu carta de sortida de preson.", 262};
  t.vendsPasCarte = {"Automata", "\nVendi pas la mieu carta\nde sortida de preson.", 261};
  t.liquidePropriete = {"Automata", "%s\nliquida la proprietat\n%s\nà %s.", 267};
  t.hypotheque = {"Automata", "%s\nipoteca la proprietat\n%s\nper la soma de F%ld.", 266};
  t.vendHotel = {"Automata",
                 "%s\nvende à la banca l'ostau de la proprietat\n%s\nau prètz de 4 maions + F%ld.", 265};
  t.vendMaison = {"Automata", "%s\nvende à la banca una\nmaion de la proprietat\n%s\nau prètz de F%ld.", 264};
  t.faillite = {"Falhida", "\n%s,\nas picat dau cuu.", 272};
  t.encheresFaillite = {"Falhida", "Toti li proprietats de\n%s\nson messi à l'enquant.", 271};
  t.heriteProprietes = {
      "Falhida",
      "%s,\nlo total dei proprietats que n'erites\nen conseguença de la falhida de\n%s\na una valor de F%ld.",
      270};
  t.heriteArgent = {
      "Falhida", "%s,\nen conseguença de la falhida de\n%s\n(liquidacions + interès),\nerites de F%ld.", 268};
  t.doitPayer = {"Falhida",
                 "%s,\nen conseguença de la falhida de\n%s\n(liquidacions + interès),\ndeves pagar F%ld.",
                 269};

  t.mdpDifferents = {"Mòt de passa",
                     "As pas entrat\nlo meme mòt de passa ò\nlo tieu mòt de passa es vuèi.\nRecomença.", 280};
  t.mdpFaux = {"Mòt de passa", "\nLo tieu mòt de passa es faus.", 279};
  t.mdpVide = {"Mòt de passa",
               "Atencion !\nSe lo tieu mòt de passa es vuèi, minga contraròtle per mòt de passa serà "
               "efectuat per tu.\nSiés segur de lo voler laissar vuèi ?",
               0};
  t.titreAcceptation = "Acceptacion de %s";
  t.confirmeProposition = "%s\nConfèrmes aquesta proposicion ?";

  t.choixTirer = {"Automata", "\n%s\nchausisse de tirar una carta FORTUNA.", 282};
  t.choixPayer = {"Automata", "\n%s\nchausisse de pagar F1000.", 281};
  t.sansConstruction = {"Reparacions", "\nAs pas de construccion.", 283};
  t.totalReparations = {"Reparacions", "\nLo total dei tieu espesas\nsi monta à F%ld.", 284};

  t.veutCarte = {"Automata", "%s\nvorria crompar la carta\nde sortida de preson à\n%s\nau prètz de F%ld.",
                 247};
  t.mdpPrix = {"Acceptacion dau prètz",
               "%s,\ndeves entrar lo tieu mòt de passa\ns'accèptes lo prètz de F%ld.", 236};
  t.transactionRefusee = {"Respoasta dau vendèire", "\nTransaccion pas acceptada.", 244};
  t.accepteSansMdp = {"Acceptacion dau prètz", "\n%s,\naccèptes lo prètz de F%ld.", 245};
  t.accepteAvecMdp = {"Respoasta dau vendèire", "Transaccion acceptada.", 246};
  t.achatAnnule2 = {"Anullacion", "\nL'operacion de cròmpa es anullada.", 243};
  t.veutPropriete = {"Automata", "%s\nvòu crompar la proprietat\n%s\nau prètz de F%ld.", 260};
  t.rechercheLevees = {"Automata", "%s\nrecèrca li levadas d'ipotecas que vòu faire...", 257};
  t.leveHypotheque = {"Automata", "%s\nlèva l'ipoteca de la proprietat\n%s\nper la soma de F%ld.", 256};
  t.rechercheConstructions = {"Automata", "%s\nrecèrca li proprietats\nque li vòu bastir sobre...", 259};
  t.bastit = {"Automata", "%s\nbastisse sus la proprietat\n%s\nper la soma de F%ld.", 258};
  t.nouveauLoyer = {"Noveu fit", "\nLo noveu fit es de F%ld.", 241};
  t.venteSeulement = {"Automata", "%s\nvende la proprietat\n%s\nsolament à un prètz superior à F%ld.", 277};
  t.venteCarteSeulement = {"Automata", "\n%s\nvende pas la sieu (li sieu) carta(s) de preson sota de F%ld.",
                           278};
  t.propositionCarte = "\nLa carta de sortida de preson à F%ld.";
  t.titreAchatParticulier = "Cròmpa à particulier";

  t.coutConstruction = {"Construccion", "\nLi tieu cròmpas si mónton à F%ld.", 242};
  t.groupeIncomplet = {"Construccion",
                       "Poades plus bastir :\nuna dei proprietats dau grope es estada ipotecada ò venduda !",
                       240};
  t.constructionAnnulee = {"Anullacion", "\nL'operacion de construccion\nes anullada.", 239};
  t.coutLevee = {"Levada d'ipoteca", "\nLa levada d'ipoteca\nti costa F%ld.", 237};
  t.leveeAnnulee = {"Anullacion", "\nL'operacion de levada\nd'ipoteca es anullada.", 238};
  t.manqueLiquidation = {"Liquidacion", "\nManca F%ld.", 276};
  t.assezLiquide = {"Liquidacion", "\nAs pron liquidat\nper poder pagar F%ld.", 274};

  t.impossibleEcrire = "Impossible d'escriure sus lo disc.";
  t.erreurSauvegarde = "Error pendent la sauvagarda.";
  t.sauvegardeFinie = "Sauvagarda acabada.";
  t.impossibleOuvrir = "Impossible de durbir lo fichier.";
  t.formatErrone = "Format dau fichier erroneu.";
  t.erreurChargement = "Error pendent lo cargament.";
  t.chargementFini = "Cargament acabat.";
  t.titreSauvegarde = "Sauvagarda";
  t.titreChargement = "Cargament";

  t.enteteRecords = "Cl.  Marca        Categoria\n";
  t.titreRecords = "Recòrd(s) de ";
  t.records = "Records";

  t.exportEntete =
      "Darrier fichier dubèrt : %s\n\nInformacions sobre lu jugaires\n\nJ Nom dei jogaires Auto? "
      "Riquessa  Soma  Falh? Torns PosP Color   TenPres CSdP\n";
  t.exportMinga = "minga";
  t.exportDernier =
      "\n  Darrier jugaire à aver jugat : %s.\n\n  Durada TpsJ1 TpsJ2 TpsJ3 TpsJ4 TpsJ5 TpsJ6\n ";
  t.exportLegende =
      "\n\nLegenda :\nAuto?....Indica se lo jugaire es automata.\nFalh?....Indica se lo jugaire es en "
      "falhida (foara-juèc).\nPosP.....Posicion dau pion sus lo plateu de juèc\n         (vèire lu n° de "
      "casas ai estatisticas de frequentacion).\nTenPres..Indica despí quant de torns lo jugaire es en "
      "preson.\nCSdP.....Nombre de cartas de sortida de preson que lo jugaire a.\nTpsJx....Temps de "
      "juèc dau jugaire x.\n";
  t.exportPlateau =
      "\nPargue Gratuit : F%ld.\n\nStatuts dei proprietats\n\nNoms dei proprietats                    "
      "Proprietari    Construccion Ipoteca";
  t.exportFrequentation =
      "\n\n\nEstatisticas de frequentacion\n\nN° Noms dei casas                          ";
  t.exportOptions =
      "\n\nOpcions de juèc\n\nSon.........................................%s\nMòts de "
      "passa...............................%s\n\nVendas à l'enquant..........................%s\nCròmpas "
      "au promier torn.....................%s\nTransaccions après venda completa...........%s\nNombre "
      "limitat de construccions.............%s\nSalari doble sus la casa "
      "'Partença'.........%s\nRetirar una novèla carta se sensa efèct.....%s\nImpòsts sus lo revengut à "
      "10 %%..............%s\n\nPargue gratuit\n- Caucions de sortida de preson.............%s\n- Taxa "
      "de luxe / Impòsts sus lo revengut....%s\n- Cartas Fortuna / Caissa de "
      "Comunautat.....%s\n\nCròmpa/Venda dei automatas\n- Proprietats mancanti             0    1    2    "
      "3    4\n- Proporcion sobrenquant crompaire     %4.1f %4.1f %4.1f %4.1f\n- Proporcion sobrenquant "
      "vendèire %4.1f %4.1f %4.1f %4.1f %4.1f\n\nDemandas de cròmpas dei "
      "automatas...........%s%s\n\nMessatges pendent de torns d'automatas\n- Temps d'afichatge dei "
      "messatges...........%s\n- Messatges d'informacions..................%s\n- Interrupcion en fin de "
      "torn...............%s\n\n";
  t.exportConstructions = {"Terrèn nud", "1 maion", "2 maions", "3 maions", "4 maions", "Ostau"};
  t.exportDemandes = {"Jamai", "1 còup ", "Totjorn"};
  t.exportDemandesUneFois = {"per cada automata, cada proprietat", "per cada automata, toti li proprietats",
                             "per toi lu automatas, cada proprietat",
                             "per toi lu automatas, toti li proprietats"};
  t.exportSeconde = "segonda";
  return t;
}

Textes francais() {
  Textes t = occitan();
  t.stockAChaqueConstruction = false;
  t.rues = {"",
            "Boulevard de Belleville",
            "Rue Lecourbe",
            "Rue de Vaugirard",
            "Rue de Courcelles",
            "Avenue de la République",
            "Boulevard de la Villette",
            "Avenue de Neuilly",
            "Rue de Paradis",
            "Avenue Mozart",
            "Boulevard Saint-Michel",
            "Place Pigalle",
            "Avenue Matignon",
            "Boulevard Malesherbes",
            "Avenue Henri-Martin",
            "Faubourg Saint-Honoré",
            "Place de la Bourse",
            "Rue Lafayette",
            "Avenue de Breteuil",
            "Avenue Foch",
            "Boulevard des Capucines",
            "Avenue des Champs-Elysées",
            "Rue de la Paix"};
  t.coins = {"Départ", "Prison", "Parc Gratuit", "Allez en prison !"};
  t.gares = {"Gare Montparnasse", "Gare de Lyon", "Gare du Nord", "Gare Saint-Lazare"};
  t.compagnies = {"Compagnie de distribution d'électricité", "Compagnie de distribution des eaux"};
  t.taxes = {"Impôts sur le revenu", "Taxe de luxe"};
  t.paquets = {"Caisse de communauté", "Chance"};
  t.cartes = {
      "Allez en prison. Avancez tout droit en prison. Ne passez pas par la case DÉPART. Ne recevez pas "
      "F20000.",
      "C'est votre anniversaire et chaque joueur doit vous donner F1000.",
      "Erreur de la Banque en votre faveur. Recevez F20000.",
      "La vente de votre stock\nvous rapporte F5000.",
      "Les Contributions vous\nremboursent la somme de F2000.",
      "Payez la note du Médecin\nd'un montant de F5000.",
      "Payez une amende de F1000\nou bien tirez une carte CHANCE.",
      "Payez votre Police d'Assurance\ns'élevant à F5000.",
      "\nPayez à l'Hôpital F10000.",
      "\nPlacez-vous sur la case 'Départ'.",
      "Recevez votre intérêt\nsur l'emprunt à 7% :\nF2500.",
      "Recevez votre revenu annuel :\nF10000.",
      "\nRetournez sur %s.",
      "Vous avez gagné le\ndeuxième Prix de Beauté.\nRecevez F1000.",
      "\nVous héritez de F10000.",
      "Vous êtes libéré de prison.\nCette carte peut être conservée jusqu'à ce qu'elle soit utilisée ou "
      "vendue.",
      "Allez %s.\nSi vous passez par la case DÉPART\nrecevez F20000.",
      "Allez en prison. Rendez vous directement\nà la prison. Ne franchissez pas la case 'Départ'. Ne "
      "touchez pas F20000.",
      "\nAmende pour excès de vitesse : F1500.",
      "\nAmende pour ivresse : F2000.",
      "Avancez jusqu'à %s.\nSi vous passez par la case DÉPART\nrecevez F20000.",
      "Avancez jusqu'à la case DÉPART.",
      "Faites des réparations dans vos maisons.\nVersez pour chaque maison F2500.\nVersez pour chaque hôtel "
      "F10000.",
      "La Banque vous verse\nun dividende de F5000.",
      "\nPayez pour frais de scolarité F15000.",
      "\nReculez de trois cases.",
      "Rendez vous %s.\nSi vous passez par la case DÉPART\nrecevez F20000.",
      "\nRendez-vous %s.",
      "Votre immeuble et votre prêt rapportent.\nVous devez toucher F15000.",
      "Vous avez gagné le prix de mots-croisés.\nRecevez F10000.",
      "Vous êtes imposé pour des réparations de voirie à raison de F4000 par maison et F11500 par hôtel.",
      "Vous êtes libéré de prison.\nCette carte peut être conservée jusqu'à ce qu'elle soit utilisée ou "
      "vendue."};
  t.categoriesRecords = {"Richesse",
                         "Parcours",
                         "Somme",
                         "Nature",
                         "Loyers perçus",
                         "Loyers payés",
                         "Parc gratuit",
                         "Prison",
                         "C.d.c./Chance perçus",
                         "C.d.c./Chance payés",
                         "Salaires",
                         "Taxes/Impôts"};
  t.couleurs = {"bleu", "vert", "cyan", "rouge", "mauve", "jaune"};
  t.jugaireDefaut = "Joueur ";
  t.banque = "La Banque";
  t.automate = "Automate";
  t.oui = "Oui";
  t.non = "Non";

  t.tourSuivant = {"Tour suivant", "C'est à %s de jouer.\nVotre pion est sur la case\n%s.", 231};
  t.tourRejoue = {"Tour suivant", "%s, rejouez.\nVotre pion est sur la case\n%s.", 232};
  t.sortieParDouble = {"Sortie de prison",
                       "Vous venez de faire un double.\nSortez de prison :\nrelancez les dés.", 230};
  t.cautionObligatoire = {"Sortie de prison",
                          "\nVous devez payer une caution de F5000 pour sortir de prison.", 229};
  t.troisiemeDouble = {"Allez en prison",
                       "\nC'est votre troisième double aux dés.\nAllez directement en prison.", 228};
  t.rechercheAchats = {"Automate", "%s\nrecherche les achats\nqu'il veut faire...", 226};
  t.salairePasse = {"Salaire", "\nVous êtes passé par la case DÉPART,\nrecevez F%ld.", 235};
  t.salaireArret = {"Salaire", "\nVous vous êtes arrêté sur la case DÉPART,\nrecevez F%ld.", 235};
  t.deplacement = {"Déplacement du pion",
                   "Le pion de %s\nest en cours de déplacement.\nIl va s'arrêter sur la case\n%s.", 227};
  t.visitePrisonnier = {"Visite en prison", "Vous rendez visite à\n%s en prison.", 214};
  t.visiteSimple = {"Visite en prison", "\nVous faites une simple\nvisite en prison.", 213};
  t.pargueGratuit = {"Parc Gratuit", "\nTouchez le parc gratuit :\nF%ld.", 211};
  t.pargueVide = {"Parc Gratuit", "\nLe parc gratuit est vide.", 212};
  t.allerPrison = {"Allez en prison", "\nAllez directement en prison.", 210};
  t.achete = {"Automate", "%s\nachète la propriété\n%s\nau prix de F%ld.", 225};
  t.nAchetePas = {"Automate", "%s\nn'achète pas la propriété\n%s.", 224};
  t.questionAchat = {"Achat à la Banque", "Voulez-vous acheter\nla propriété\n%s\nau prix de F%ld ?", 0};
  t.achatAnnule = {"Annulation", "\nL'opération d'achat\nde la propriété est annulée.", 223};
  t.loyer = {"Loyer", "\nVous devez payer F%ld\nà %s.", 222};
  t.tireCarte = {"", "\nTirez une carte %s.", 233};
  t.taxe = {"", "\nVous devez payer F%ld.", 221};
  t.gagne = {"Fin de partie", "\n%s,\nvous avez GAGNÉ !!!", 234};
  t.titreAchatBanque = "Achat à la Banque";
  t.titreLoyer = "Loyer";

  t.miseEnVente = {"Vente aux enchères", "La propriété\n%s\nest mise en vente aux enchères.", 208};
  t.offreAutomate = {"Vente aux enchères", "%s\npropose d'acheter la propriété\n%s\nau prix de F%ld.", 206};
  t.questionOffre = {"Vente aux enchères", "%s,\nvoulez-vous proposer un prix pour\n%s\n?", 289};
  t.offreHumain = {"Vente aux enchères", "%s,\nproposez un prix pour\n%s.\nLa mise en vente se fait à F%ld.",
                   207};
  t.propositionAnnulee = {"Vente aux enchères", "\nProposition annulée.", 220};
  t.propositionIgnoree = {"Vente aux enchères",
                          "Proposition plus petite\nou égale à la précédente.\nProposition ignorée.", 219};
  t.personneNAchete = {"Vente aux enchères", "Personne n'a acheté\nla propriété\n%s.", 215};
  t.adjuge = {"Vente aux enchères", "La propriété\n%s\nest adjugée vendue à\n%s\npour F%ld.", 217};
  t.venteNonReglee = {"Vente aux enchères",
                      "La vente de la propriété\nn'a pas pu être réglée,\nle propriétaire change.", 216};
  t.proposition = "La propriété\n%s\npour F%ld.";

  t.sortPrison = {"Sortie de prison", "\n%s sort de prison.", 209};
  t.paieCautionAuto = {"Automate", "\nJe paie une caution de F5000\npour sortir de prison.", 205};
  t.paiePasCautionAuto = {"Automate", "\nJe ne paie pas la caution\nde F5000 pour sortir de prison.", 204};
  t.questionCaution = {"Caution de sortie",
                       "Voulez-vous payer\nune caution de F5000\npour sortir de prison\nau tour suivant ?",
                       0};
  t.garderCarteAuto = {"Automate", "\nJe n'utilise pas ma carte\nde sortie de prison.", 202};
  t.utiliserCarteAuto = {"Automate", "\nJ'utilise ma carte\nde sortie de prison.", 203};
  t.questionCarte = {
      "Sortie de prison",
      "Vous avez une carte\nde sortie de prison.\nVoulez-vous l'utiliser\npour sortir au prochain coup ?", 0};
  t.carteObligatoire = {"Sortie de prison", "\nVous utilisez votre carte\nde sortie de prison.", 201};

  t.pasAssez = {
      "Débit",
      "%s,\nVous n'avez pas assez\nd'argent pour payer.\nLiquidez des propriétés\net/ou des constructions.",
      263};
  t.manqueSur = {"Liquidation", "\nIl manque F%ld.\nÊtes-vous sûr ?", 0};
  t.plusDeLiquidation = {"Liquidation", "\nVous ne pouvez plus\neffectuer de liquidations.", 275};
  t.pasAssezLiquide = {"Liquidation", "\nVous n'avez pas assez liquidé\npour pouvoir payer F%ld.", 273};
  t.questionVenteCarte = {
      "Vente carte de sortie de prison",
      "Vous avez une carte\nde sortie de prison.\nVoulez-vous la vendre à la banque\nau prix de F5000 ?", 0};
  t.vendsCarte = {"Automate", "\nJe vends ma carte de sortie de prison.", 262};
  t.vendsPasCarte = {"Automate", "\nJe ne vends pas ma carte\nde sortie de prison.", 261};
  t.liquidePropriete = {"Automate", "%s\nliquide la propriété\n%s\nà %s.", 267};
  t.hypotheque = {"Automate", "%s\nhypothèque la propriété\n%s\npour la somme de F%ld.", 266};
  t.vendHotel = {"Automate", "%s\nvend à la banque l'hôtel de la propriété\n%s\nau prix de 4 maisons + F%ld.",
                 265};
  t.vendMaison = {"Automate", "%s\nvend à la banque une\nmaison de la propriété\n%s\nau prix de F%ld.", 264};
  t.faillite = {"Faillite", "\n%s,\nvous avez fait faillite.", 272};
  t.encheresFaillite = {"Faillite", "Toutes les propriétés de\n%s\nsont mises aux enchères.", 271};
  t.heriteProprietes = {"Faillite",
                        "%s,\nle total des propriétés dont vous héritez\nà la suite de la faillite de\n%s\na "
                        "une valeur de F%ld.",
                        270};
  t.heriteArgent = {
      "Faillite", "%s,\nà la suite de la faillite de\n%s\n(liquidations + intérêts),\nvous héritez de F%ld.",
      268};
  t.doitPayer = {"Faillite",
                 "%s,\nà la suite de la faillite de\n%s\n(liquidations + intérêts),\nvous devez payer F%ld.",
                 269};

  t.mdpDifferents = {
      "Mot de passe",
      "Vous n'avez pas entré\nle même mot de passe ou\nvotre mot de passe est vide.\nRecommencez.", 280};
  t.mdpFaux = {"Mot de passe", "\nVotre mot de passe est faux.", 279};
  t.mdpVide = {"Mot de passe",
               "Attention !\nSi votre mot de passe est vide, aucun contrôle par mot de passe ne sera "
               "effectué pour vous.\nÊtes-vous sûr de vouloir le laisser vide ?",
               0};
  t.titreAcceptation = "Acceptation de %s";
  t.confirmeProposition = "%s\nConfirmez-vous cette proposition ?";

  t.choixTirer = {"Automate", "\n%s\nchoisit de tirer une carte CHANCE.", 282};
  t.choixPayer = {"Automate", "\n%s\nchoisit de payer F1000.", 281};
  t.sansConstruction = {"Réparations", "\nVous n'avez pas de construction.", 283};
  t.totalReparations = {"Réparations", "\nLe total de vos dépenses\ns'élève à F%ld.", 284};

  t.veutCarte = {"Automate", "%s\nvoudrait acheter la carte\nde sortie de prison à\n%s\nau prix de F%ld.",
                 247};
  t.mdpPrix = {"Acceptation du prix",
               "%s,\nvous devez entrer votre mot de passe\nsi vous acceptez le prix de F%ld.", 236};
  t.transactionRefusee = {"Réponse du vendeur", "\nTransaction non acceptée.", 244};
  t.accepteSansMdp = {"Acceptation du prix", "\n%s,\nvous acceptez le prix de F%ld.", 245};
  t.accepteAvecMdp = {"Réponse du vendeur", "Transaction acceptée.", 246};
  t.achatAnnule2 = {"Annulation", "\nL'opération d'achat est annulée.", 243};
  t.veutPropriete = {"Automate", "%s\nveut acheter la propriété\n%s\nau prix de F%ld.", 260};
  t.rechercheLevees = {"Automate", "%s\nrecherche les levées d'hypothèques qu'il veut faire...", 257};
  t.leveHypotheque = {"Automate", "%s\nlève l'hypothèque de la propriété\n%s\npour la somme de F%ld.", 256};
  t.rechercheConstructions = {"Automate", "%s\nrecherche les propriétés\nsur lesquelles il veut bâtir...",
                              259};
  t.bastit = {"Automate", "%s\nbâtit sur la propriété\n%s\npour la somme de F%ld.", 258};
  t.nouveauLoyer = {"Nouveau loyer", "\nLe nouveau loyer est de F%ld.", 241};
  t.venteSeulement = {"Automate", "%s\nne vend la propriété\n%s\nqu'à un prix supérieur à F%ld.", 277};
  t.venteCarteSeulement = {"Automate", "\n%s\nne vend pas sa (ses) carte(s) de prison en dessous de F%ld.",
                           278};
  t.propositionCarte = "\nLa carte de sortie de prison à F%ld.";
  t.titreAchatParticulier = "Achat à un particulier";

  t.coutConstruction = {"Construction", "\nVos achats s'élèvent à F%ld.", 242};
  t.groupeIncomplet = {
      "Construction",
      "Vous ne pouvez plus bâtir :\nune des propriétés du groupe a été hypothéquée ou vendue !", 240};
  t.constructionAnnulee = {"Annulation", "\nL'opération de construction\nest annulée.", 239};
  t.coutLevee = {"Levée d'hypothèque", "\nLa levée d'hypothèque\nvous coûte F%ld.", 237};
  t.leveeAnnulee = {"Annulation", "\nL'opération de levée\nd'hypothèque est annulée.", 238};
  t.manqueLiquidation = {"Liquidation", "\nIl manque F%ld.", 276};
  t.assezLiquide = {"Liquidation", "\nVous avez assez liquidé\npour pouvoir payer F%ld.", 274};

  t.impossibleEcrire = "Impossible d'écrire sur le disque.";
  t.erreurSauvegarde = "Erreur pendant la sauvegarde.";
  t.sauvegardeFinie = "Sauvegarde terminée.";
  t.impossibleOuvrir = "Impossible d'ouvrir le fichier.";
  t.formatErrone = "Format du fichier erroné.";
  t.erreurChargement = "Erreur pendant le chargement.";
  t.chargementFini = "Chargement terminé.";
  t.titreSauvegarde = "Sauvegarde";
  t.titreChargement = "Chargement";

  t.enteteRecords = "Cl.  Score        Catégorie\n";
  t.titreRecords = "Record(s) de ";
  t.records = "Records";

  t.exportEntete =
      "Dernier fichier ouvert : %s\n\nInformations sur les joueurs\n\nJ Nom des joueurs   Auto? "
      "Richesse  Somme Fail? Tours PosP Couleur TpsPri CSdP\n";
  t.exportMinga = "aucun";
  t.exportDernier =
      "\n  Dernier joueur à avoir joué : %s.\n\n  Durée  TpsJ1 TpsJ2 TpsJ3 TpsJ4 TpsJ5 TpsJ6\n ";
  t.exportLegende =
      "\n\nLégende :\nAuto?....Indique si le joueur est un automate.\nFail?....Indique si le joueur est en "
      "faillite (hors-jeu).\nPosP.....Position du pion sur le plateau de jeu\n         (voir les n° de "
      "cases aux statistiques de fréquentation).\nTpsPri...Indique depuis combien de tours le joueur est "
      "en prison.\nCSdP.....Nombre de cartes de sortie de prison que le joueur possède.\nTpsJx....Temps "
      "de jeu du joueur x.\n";
  t.exportPlateau =
      "\nParc Gratuit : F%ld.\n\nÉtat des propriétés\n\nNoms des propriétés                     "
      "Propriétaire   Construction Hypothèque";
  t.exportFrequentation =
      "\n\n\nStatistiques de fréquentation\n\nN° Noms des cases                          ";
  t.exportOptions =
      "\n\nOptions de jeu\n\nSon.........................................%s\nMots de "
      "passe...............................%s\n\nVentes aux enchères.........................%s\nAchats "
      "au premier tour......................%s\nTransactions après vente complète...........%s\nNombre "
      "limité de constructions..............%s\nSalaire double sur la case "
      "'Départ'.........%s\nTirer une nouvelle carte si sans effet.......%s\nImpôts sur le revenu à "
      "10 %%.................%s\n\nParc gratuit\n- Cautions de sortie de prison...............%s\n- Taxe "
      "de luxe / Impôts sur le revenu.......%s\n- Cartes Chance / Caisse de "
      "Communauté.......%s\n\nAchat/Vente des automates\n- Propriétés manquantes            0    1    2    "
      "3    4\n- Proportion surenchère acheteur       %4.1f %4.1f %4.1f %4.1f\n- Proportion surenchère "
      "vendeur  %4.1f %4.1f %4.1f %4.1f %4.1f\n\nDemandes d'achats des "
      "automates.............%s%s\n\nMessages pendant les tours des automates\n- Temps d'affichage des "
      "messages............%s\n- Messages d'informations...................%s\n- Interruption en fin de "
      "tour...............%s\n\n";
  t.exportConstructions = {"Terrain nu", "1 maison", "2 maisons", "3 maisons", "4 maisons", "Hôtel"};
  t.exportDemandes = {"Jamais", "1 fois ", "Toujours"};
  t.exportDemandesUneFois = {"par automate, par propriété", "par automate, toutes les propriétés",
                             "pour tous les automates, par propriété",
                             "pour tous les automates, toutes les propriétés"};
  t.exportSeconde = "seconde";
  return t;
}

}  // namespace

const Textes& textes(Edition edition) {
  static const Textes oc = occitan();
  static const Textes fr = francais();
  return edition == Edition::Francais ? fr : oc;
}

std::string remplir(std::string_view modele, std::initializer_list<commun::Arg> args) {
  // Our models write longs as "%ld"; the shared formatter knows "%d".
  std::string m;
  m.reserve(modele.size());
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '%' && i + 2 < modele.size() + 0 && modele[i + 1] == 'l' && modele[i + 2] == 'd') {
      m += "%d";
      i += 2;
    } else {
      m += modele[i];
    }
  }
  return commun::formater(m, args, false);
}

}  // namespace htwoc
