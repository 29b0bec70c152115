// The Occitan edition (HTWOC): every text of the rules and of the windows.
#include <initializer_list>

#include "engine/edition.h"

namespace htwoc {

namespace {

// Assigns the wording of the game's rules to t, member by member, and reads nothing back. Lists
// are matched by position, so their order is part of the contract with the code that indexes them.
// Texts with percent signs are printf-style formats: the number, order and type of the
// placeholders must survive any rewording, with %s for a name and %ld for a long amount. The
// letter F before an amount is plain text, the currency mark.
void remplirTextes(Textes& t) {
  // The blank entry at index 0 makes the streets count from 1: index 1 is Rota de Turin and index
  // 22 is Passejada dei Inglés. Removing it would shift every street by one.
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
  // The four corners in the order a pion meets them, beginning with the start square.
  t.coins = {"Partença", "Preson", "Pargue Gratuit", "Vai en preson !"};
  t.gares = {"Gara de Niça-Vila", "Gara de Sant Augustin", "Gara de Provença", "Gara de Riquier"};
  t.compagnies = {"Companhia de l'electricitat", "Companhia de l'aiga"};
  t.taxes = {"Impòsts sus lo revengut", "Taxa de luxe"};
  // Same order as the two halves of t.cartes: the half that holds the choice between a fine and a
  // FORTUNA card comes first.
  t.paquets = {"Caissa de comunautat", "Fortuna"};
  // Thirty-two cards in two runs of sixteen, indexes 0 to 15 and 16 to 31, each run ending with
  // the card that frees a player from prison. A card has no identifier but its position, so
  // entries must not be reordered. Those with %s (12, 16, 20, 26 and 27) need the name of a
  // square; the others take no argument. Fixed sums such as F5000 are only wording, so a change of
  // rule must be repeated here.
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
  // Twelve categories known by position only. Received and paid amounts stand side by side, as
  // with rents at indexes 4 and 5 and cards at 8 and 9.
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
  // Six colours, in the order that couleursRadio repeats in remplirFenetres. That list puts
  // "Indiferent" first, so blau is 0 here but 1 there.
  t.couleurs = {"blau", "vèrd", "cian", "roge", "mauva", "jaune"};
  // The trailing space is deliberate: it separates the word from whatever is appended to it.
  t.jugaireDefaut = "Jugaire ";
  t.banque = "La Banca";
  t.automate = "Automata";
  t.oui = "Òc";
  t.non = "Non";

  // From here on a message is a title, a text and a number. The numbers are the keys under which
  // remplirFenetres files help texts in t.aides, so changing one here means changing it there as
  // well. Several questions carry 0, a number that has no entry in t.aides.
  t.tourSuivant = {"Torn seguent", "Es à %s de jugar.\nLo tieu pion es sus la casa\n%s.", 231};
  // Takes the same two names in the same order as tourSuivant, player then square, so one call can
  // serve either message.
  t.tourRejoue = {"Torn seguent", "%s, rejuèga.\nLo tieu pion es sus la casa\n%s.", 232};
  t.sortieParDouble = {"Sortida de preson",
                       "Vènes de faire un doble.\nSoarte de preson :\nlança mai lu dats.", 230};
  // The F5000 is written out instead of being a placeholder. The same sum recurs in
  // paieCautionAuto, paiePasCautionAuto, questionCaution and the prison help text, and all of them
  // have to change together.
  t.cautionObligatoire = {"Sortida de preson", "\nDeves pagar una caucion de F5000 per sortir de preson.",
                          229};
  t.troisiemeDouble = {"Vai en preson", "\nEs lo tieu tèrç doble ai dats.\nVai directament en preson.", 228};
  t.rechercheAchats = {"Automata", "%s\nrecèrca li cròmpas\nque vòu faire...", 226};
  // The amount is a placeholder because the salary can vary: the help for 235 gives F20000 for
  // passing, and double for stopping on the square when that option is on, hence F40000 in
  // salaireArret.
  t.salairePasse = {"Salari", "\nSiés passat per la casa PARTENÇA,\nreceup F%ld.", 235};
  t.salaireArret = {"Salari", "\nTi siés arrestat sus la casa PARTENÇA,\nreceup F%ld.", 235};
  t.deplacement = {"Desplaçament dau pion",
                   "Lo pion de %s\nes en cors de desplaçament.\nSi va arrestar sus la casa\n%s.", 227};
  t.visitePrisonnier = {"Visita en preson", "Fas una visita à\n%s en preson.", 214};
  t.visiteSimple = {"Visita en preson", "\nFas una simpla\nvisita en preson.", 213};
  // Used with an amount; pargueVide is the separate wording for an empty pot, so that F0 need not
  // be announced.
  t.pargueGratuit = {"Pargue Gratuit", "\nTòca lo pargue gratuit :\nF%ld.", 211};
  t.pargueVide = {"Pargue Gratuit", "\nLo pargue gratuit es vuèi.", 212};
  t.allerPrison = {"Vai en preson", "\nVai directament en preson.", 210};
  // Three arguments in the order player, property, price. nAchetePas stops after the second, as no
  // price is involved when the purchase is declined.
  t.achete = {"Automata", "%s\ncròmpa la proprietat\n%s\nau prètz de F%ld.", 225};
  t.nAchetePas = {"Automata", "%s\nnon cròmpa la proprietat\n%s.", 224};
  t.questionAchat = {"Cròmpa à la Banca", "Voales crompar\nla proprietat\n%s\nau prètz de F%ld ?", 0};
  t.achatAnnule = {"Anullacion", "\nL'operacion de cròmpa\nde la proprietat es anullada.", 223};
  // The amount comes before the creditor's name here, the reverse of most messages with a price.
  // Passing the name first would make printf read a pointer as a long, which is undefined
  // behaviour.
  t.loyer = {"Fit", "\nDeves pagar F%ld\nà %s.", 222};
  t.taxe = {"", "\nDeves pagar F%ld.", 221};
  t.tireCarte = {"", "\nTira una carta %s.", 233};
  t.gagne = {"Fin de juèc", "\n%s,\nas GANHAT !!!", 234};
  t.titreAchatBanque = "Cròmpa à la Banca";
  t.titreLoyer = "Fit";

  t.miseEnVente = {"Venda à l'enquant", "La proprietat\n%s\nes messa en venda à l'enquant.", 208};
  t.offreAutomate = {"Venda à l'enquant", "%s\nprepaua de crompar la proprietat\n%s\nau prètz de F%ld.", 206};
  // Asks whether the player wants to bid, so it names no price. offreHumain repeats the player and
  // the property and adds the opening price as a third argument.
  t.questionOffre = {"Venda à l'enquant", "%s,\nvoales prepauar un prètz per\n%s\n?", 289};
  t.offreHumain = {"Venda à l'enquant", "%s,\nprepaua un prètz per\n%s.\nLa messa en venda si fa à F%ld.",
                   207};
  t.propositionAnnulee = {"Venda à l'enquant", "\nProposicion anullada.", 220};
  // An equal bid is refused along with a lower one: after F5000, another F5000 is ignored and the
  // next bid must be higher.
  t.propositionIgnoree = {"Venda à l'enquant",
                          "Proposicion plus pichina\nò pariera à la precedenta.\nProposicion ignorada.", 219};
  t.personneNAchete = {"Venda à l'enquant", "Degun a crompat\nla proprietat\n%s.", 215};
  // The property comes first and the buyer second, while offreAutomate names the bidder first.
  // Both are %s, so a swap would compile and simply print the wrong sentence.
  t.adjuge = {"Venda à l'enquant", "La proprietat\n%s\nes adjudicada venduda à\n%s\nper F%ld.", 217};
  t.venteNonReglee = {"Venda à l'enquant",
                      "La venda de la proprietat\na pas poscut èstre reglada,\nlo proprietari càmbia.", 216};
  // A bare text without title or number, unlike the messages around it, so it has no help entry of
  // its own.
  t.proposition = "La proprietat\n%s\nper F%ld.";

  t.sortPrison = {"Sortida de preson", "\n%s soarte de preson.", 209};
  // Automatic players speak in the first person ("Pagui", "Emplegui", "Vendi"), while messages to
  // a human use the second person. The title Automata tells who is speaking, which is why no name
  // is passed.
  t.paieCautionAuto = {"Automata", "\nPagui una caucion de F5000\nper sortir de preson.", 205};
  t.paiePasCautionAuto = {"Automata", "\nNon pagui la caucion\nde F5000 per sortir de preson.", 204};
  t.questionCaution = {"Caucion de sortida",
                       "Voales pagar\nuna caucion de F5000\nper sortir de preson\nau torn venent ?", 0};
  t.garderCarteAuto = {"Automata", "\nEmplegui pas la mieu carta\nde sortida de preson.", 202};
  t.utiliserCarteAuto = {"Automata", "\nEmplegui la mieu carta\nde  sortida de preson.", 203};
  // A question for a human about the next turn; the two Auto messages above state a decision
  // already taken, and carteObligatoire announces a use that leaves no choice.
  t.questionCarte = {"Sortida de preson",
                     "As una carta\nde sortida de preson.\nLa voales emplegar\nper sortir au còup venent?",
                     0};
  t.carteObligatoire = {"Sortida de preson", "\nEmplegues la tieu carta\nde sortida de preson.", 201};

  t.pasAssez = {"Débit",
                "%s,\nAs pas pron\nde sòus per pagar.\nLiquida de proprietats\ne/ò de construccions.", 263};
  // The same shortfall as manqueLiquidation further down, but put as a question before going on.
  // Both take one long, the sum still missing.
  t.manqueSur = {"Liquidacion", "\nManca F%ld.\nSiés segur ?", 0};
  t.plusDeLiquidation = {"Liquidacion", "\nPoades pas plus\nefectuar de liquidacions.", 275};
  t.pasAssezLiquide = {"Liquidacion", "\nAs pas pron liquidat\nper poder pagar F%ld.", 273};
  // This F5000 is the price the bank pays for the card. It equals the bail by value but is a
  // separate wording, so it has to be checked on its own when either sum changes.
  t.questionVenteCarte = {
      "Venda carta de sortida de preson",
      "As una carta\nde sortida de preson.\nLa voales vendre à la banca\nau prètz de F5000 ?", 0};
  t.vendsCarte = {"Automata", "\nVendi la mieu carta de sortida de preson.", 262};
  t.vendsPasCarte = {"Automata", "\nVendi pas la mieu carta\nde sortida de preson.", 261};
  // All three placeholders are names: the last is whoever receives the property, not a price as in
  // the neighbouring messages.
  t.liquidePropriete = {"Automata", "%s\nliquida la proprietat\n%s\nà %s.", 267};
  t.hypotheque = {"Automata", "%s\nipoteca la proprietat\n%s\nper la soma de F%ld.", 266};
  // Selling the top building gives four houses back and pays cash for the rest, so the %ld is only
  // the cash part and not the full value of the building.
  t.vendHotel = {"Automata",
                 "%s\nvende à la banca l'ostau de la proprietat\n%s\nau prètz de 4 maions + F%ld.", 265};
  t.vendMaison = {"Automata", "%s\nvende à la banca una\nmaion de la proprietat\n%s\nau prètz de F%ld.", 264};
  t.faillite = {"Falhida", "\n%s,\nas picat dau cuu.", 272};
  t.encheresFaillite = {"Falhida", "Toti li proprietats de\n%s\nson messi à l'enquant.", 271};
  // The player who inherits comes first and the bankrupt one second; the value is the total of the
  // properties and not a sum paid in cash.
  t.heriteProprietes = {
      "Falhida",
      "%s,\nlo total dei proprietats que n'erites\nen conseguença de la falhida de\n%s\na una valor de F%ld.",
      270};
  // Pairs with doitPayer: both word the same balance of liquidations and interest, one as a gain
  // and the other as a debt. The direction is in the words, so the amount is meant to be passed
  // without a minus sign.
  t.heriteArgent = {
      "Falhida", "%s,\nen conseguença de la falhida de\n%s\n(liquidacions + interès),\nerites de F%ld.", 268};
  t.doitPayer = {"Falhida",
                 "%s,\nen conseguença de la falhida de\n%s\n(liquidacions + interès),\ndeves pagar F%ld.",
                 269};

  t.mdpDifferents = {"Mòt de passa",
                     "As pas entrat\nlo meme mòt de passa ò\nlo tieu mòt de passa es vuèi.\nRecomença.", 280};
  t.mdpFaux = {"Mòt de passa", "\nLo tieu mòt de passa es faus.", 279};
  // An empty password is allowed and means that no check is made for that player, hence the
  // confirmation. The same warning is stored again as mdpVideTexte in remplirFenetres, and the two
  // should stay in step.
  t.mdpVide = {"Mòt de passa",
               "Atencion !\nSe lo tieu mòt de passa es vuèi, minga contraròtle per mòt de passa serà "
               "efectuat per tu.\nSiés segur de lo voler laissar vuèi ?",
               0};
  // The %s here and in confirmeProposition must be given text even though these are plain strings
  // with no title or number.
  t.titreAcceptation = "Acceptacion de %s";
  t.confirmeProposition = "%s\nConfèrmes aquesta proposicion ?";

  // Follows the card at index 6, which offers a fine of F1000 or a FORTUNA card. This message and
  // choixPayer report which of the two an automatic player took.
  t.choixTirer = {"Automata", "\n%s\nchausisse de tirar una carta FORTUNA.", 282};
  t.choixPayer = {"Automata", "\n%s\nchausisse de pagar F1000.", 281};
  t.sansConstruction = {"Reparacions", "\nAs pas de construccion.", 283};
  t.totalReparations = {"Reparacions", "\nLo total dei tieu espesas\nsi monta à F%ld.", 284};

  // Order: buyer, owner, price. The window text offreCarteSortie says the same sentence with
  // numbered placeholders, so a rewording belongs in both places.
  t.veutCarte = {"Automata", "%s\nvorria crompar la carta\nde sortida de preson à\n%s\nau prètz de F%ld.",
                 247};
  // Wording for a seller who confirms by password; accepteSansMdp takes the same name and price
  // without asking for one.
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
  // The limit is exclusive in this wording: with F12000 shown, the price has to be above F12000.
  // venteCarteSeulement refuses only what is below its figure, so there F12000 itself would do.
  t.venteSeulement = {"Automata", "%s\nvende la proprietat\n%s\nsolament à un prètz superior à F%ld.", 277};
  t.venteCarteSeulement = {"Automata", "\n%s\nvende pas la sieu (li sieu) carta(s) de preson sota de F%ld.",
                           278};
  t.propositionCarte = "\nLa carta de sortida de preson à F%ld.";
  t.titreAchatParticulier = "Cròmpa à particulier";

  t.coutConstruction = {"Construccion", "\nLi tieu cròmpas si mónton à F%ld.", 242};
  // Covers a group that was complete but lost a property to a mortgage or a sale, after which
  // building must stop.
  t.groupeIncomplet = {"Construccion",
                       "Poades plus bastir :\nuna dei proprietats dau grope es estada ipotecada ò venduda !",
                       240};
  t.constructionAnnulee = {"Anullacion", "\nL'operacion de construccion\nes anullada.", 239};
  t.coutLevee = {"Levada d'ipoteca", "\nLa levada d'ipoteca\nti costa F%ld.", 237};
  t.leveeAnnulee = {"Anullacion", "\nL'operacion de levada\nd'ipoteca es anullada.", 238};
  // The plain statement of the missing sum; assezLiquide is its counterpart once enough has been
  // raised.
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

  // The spaces set the columns, so a translated heading must keep its width or be padded to it.
  t.enteteRecords = "Cl.  Marca        Categoria\n";
  t.titreRecords = "Recòrd(s) de ";
  t.records = "Records";

  // First block of the text export. Its one %s is the name of the last file opened; the rest is a
  // fixed-width heading whose spacing has to agree with the rows printed under it.
  t.exportEntete =
      "Darrier fichier dubèrt : %s\n\nInformacions sobre lu jugaires\n\nJ Nom dei jogaires Auto? "
      "Riquessa  Soma  Falh? Torns PosP Color   TenPres CSdP\n";
  t.exportMinga = "minga";
  // One time column for each of the six possible players, following the game's duration. The text
  // ends with a newline and a space, so the values start on the line below.
  t.exportDernier =
      "\n  Darrier jugaire à aver jugat : %s.\n\n  Durada TpsJ1 TpsJ2 TpsJ3 TpsJ4 TpsJ5 TpsJ6\n ";
  // Explains the abbreviations used in exportEntete and exportDernier. A renamed column there must
  // be renamed here too.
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
  // Takes 26 arguments in order: twelve strings, nine floating-point values and five strings. The
  // buyer has four coefficients and the seller five; the wider gap before the buyer's values puts
  // them under 1 to 4, since a buyer still lacks at least the property being bought. The doubled
  // percent sign prints one and takes no argument. A missing or misplaced argument shifts all that
  // follow.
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
  // The index is the level of building: 0 for bare land, 1 to 4 for houses, 5 for the top
  // building. lignesRue in remplirFenetres keeps the same order.
  t.exportConstructions = {"Terrèn nud", "1 maion", "2 maions", "3 maions", "4 maions", "Ostau"};
  // Runs from never to always, the opposite of the first three labels of choixDmdAchAuto, so an
  // index into one list must not be used in the other. The space after "1 còup" joins it to a text
  // from exportDemandesUneFois, through the adjacent %s%s of exportOptions.
  t.exportDemandes = {"Jamai", "1 còup ", "Totjorn"};
  // Two yes/no choices in one index: 2 if all automatic players count together, plus 1 if all
  // properties do. All players with each property taken separately thus gives 2 + 0 = 2, the third
  // text.
  t.exportDemandesUneFois = {"per cada automata, cada proprietat", "per cada automata, toti li proprietats",
                             "per toi lu automatas, cada proprietat",
                             "per toi lu automatas, toti li proprietats"};
  t.exportSeconde = "segonda";
}

// Fills the wording of windows, menus and buttons, then the help texts. Placeholders here are
// numbered, %1 to %5, so a translation may move them within a sentence, which the printf formats
// of remplirTextes do not allow. An ampersand marks the access key of a label and is not
// displayed; when a label changes, the mark has to move to a fitting letter.
void remplirFenetres(TextesFenetres& t) {
  t.titrePlateau = "Haltimori";
  t.titreEvolution = "Evolucion";
  t.sectionPositions = "Posicions";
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
  // The ampersand stands before the percent sign, so the sign itself is marked as the access key.
  // It is not a placeholder, as no digit follows it.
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
  // This word is stored several times because the access mark and the case differ from one use to
  // another; oc has no mark at all.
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
  // Position is the meaning: checking an existing password, defining a new one, then entering it
  // again to verify it.
  t.modesMdp = {"Contraròtle", "Definicion", "Verificacion"};
  t.mdpVideTitre = "Mòt de passa";
  t.mdpVideTexte =
      "Atencion !\nSe lo tieu mòt de passa es vuèi, minga contraròtle per mòt de passa serà efectuat per "
      "tu.\n"
      "Siés segur de lo voler laissar vuèi ?";
  t.proposicion = "&Proposicion :";
  // These buttons step a price by F50 according to help text 304, which also gives the range F50
  // to F999950, that is 1 to 19999 steps.
  t.moins = "&-";
  t.plus = "&+";
  t.defaut = "&Defaut";
  t.titreCdc = "Caissa de comunautat";
  t.titreChance = "Fortuna";
  // The question and its two buttons below belong to the card at index 6 of t.cartes, and the
  // F1000 on the button repeats the sum printed on that card.
  t.questionCdc = "Quala chausida fas ?";
  t.payerAmende = "&Pagar F1000";
  t.tirerChance = "&Tirar una carta Fortuna";
  t.consultacion = "Consultacion";
  t.aucuneInfo = "\nMinga informacion sobre aquesta casa.";
  t.passesDepart = "Son passats per la casa 'Partença' :";
  // Begins with a newline so that it can be added under passesDepart, one line per player: %1 is
  // the name and %2 the number of passages. personneDepart replaces the whole list when nobody has
  // passed.
  t.tours = "\n%1 (%2 còups)";
  t.personneDepart = "Degun a passat la casa 'Partença'.";
  t.enPreson = "%1 es en preson.";
  t.degunPreson = "Li a degun en preson.";
  t.pargueA = "Lo Pargue Gratuit es à F%1.";
  t.pargueVide = "\nLo pargue gratuit es vuèi.";
  t.titreJugaires = "Definicion dei jugaires";
  t.automata = "Automata";
  // The pattern in brackets is read by the file dialog, so only the word before it may be
  // translated.
  t.filtrePartida = "Partidas (*.htw)";
  t.titreDurbir = "Durbir una partida";
  t.titreEnregistrar = "Enregistrar la partida";
  t.aPrepausTexte = "Haltimori\nLo juèc de cròmpa e venda de proprietats, en occitan.";
  t.titreRecords = "Recòrds";
  t.fits = "Fits";
  t.prixEtiquette = "Prètz :";
  t.ipoteca = "Ipoteca";
  t.valeurIpoteca = "Valor :";
  t.levadaIpoteca = "Levada :";
  t.pretzConstruccion = "Prètz d'una construccion";
  t.cromparCons = "Cròmpa :";
  t.vendreConsEtiquette = "Venda :";
  t.proprietariEtiquette = "Proprietari :";
  t.gropeComplet = "Grope complet :";
  t.construccionsEtiquette = "Construccions :";
  t.ipotecadaEtiquette = "Ipotecada :";
  t.laBanca = "La banca";
  t.impossibli = "Impossibli";
  t.ouiCarte = "Òc";
  t.nonCarte = "Non";
  t.finir = "&Finir";
  t.lignesRue = {"Terrèn nud", "1 maion", "2 maions", "3 maions", "4 maions", "Ostau"};
  // Counted from one property: index 0 is the line for a single station, so n stations use index n
  // - 1. lignesCompagnie works the same way.
  t.lignesGare = {"1 gara", "2 garas", "3 garas", "4 garas"};
  t.lignesCompagnie = {"1 companhia", "2 companhias"};
  // Parallel to lignesCompagnie: the rent is the dice total times 400 with one company and times
  // 1000 with both. A throw of 7 costs F2800 or F7000.
  t.valeursCompagnie = {"Datsx400", "Datsx1000"};
  // Seven modes of the property card, sharing their index with actionsModes: index 3 pairs the
  // title "Ipoteca" with the button "&Ipotecar à F%1". A mode added to one list must be added at
  // the same place in the other.
  t.titresModes = {"Consultacion",     "Construccion",           "Cròmpa d'una proprietat",   "Ipoteca",
                   "Levada d'ipoteca", "Venda de construccions", "Liquidacion de proprietats"};
  // Index 0 is plain consultation, where the button only closes the card and so has no amount; the
  // other six need one for %1.
  t.actionsModes = {"Ò&C",
                    "&Bastir à F%1",
                    "&Crompar à F%1",
                    "&Ipotecar à F%1",
                    "&Levar ipoteca à F%1",
                    "&Vendre construccion à F%1",
                    "&Liquidar proprietat à F%1"};
  t.titreOpLiq = "Liquidacions de bens";
  t.messaEnIpoteca = "&Messa en ipoteca";
  t.liquidacionProprietats = "&Liquidacion de proprietats";
  t.vendaConstruccions = "&Venda de construccions";
  t.finLiquidacions = "&Fin dei liquidacions";
  t.titreOpAchats = "Seguida dau juèc";
  t.questionOpAchats = "Quala operacion voales faire ?";
  t.construccion = "&Construccion";
  t.levadaIpotecaBouton = "&Levada d'ipoteca";
  t.sauvagarda = "&Sauvagarda";
  t.cargament = "Car&gament";
  t.seguidaJoc = "Seg&uida dau juèc";
  t.interrupcionJoc = "&Interrupcion dau juèc";
  t.titreOpAchAPart = "Cròmpas ai particuliers";
  t.questionOpAchAPart = "Quau tipe de cròmpa ai particuliers voales faire ?";
  t.crompaProprietats = "Cròmpa de &proprietats";
  t.crompaCartas = "Cròmpa de &cartas de sortida de preson";
  t.seguidaJocAchats = "Seguida dau &juèc";
  t.objetCarteSortie = "Carta de sortida de preson";
  t.titreCarteSortie = "Cròmpa carta de sortida de preson";
  // The buyer is %1 and the owner of the card is %2, the same roles as in offreCarteSortie, which
  // adds the price as %3.
  t.prixCarteSortie = "%1,\ndeves prepauar un prètz\nper la carta de sortida de preson de\n%2.";
  t.offreCarteSortie = "%1\nvorria crompar la carta\nde sortida de preson à\n%2\nau prètz de F%3.";
  t.titreAide = "Ajuda";
  t.proprietats = "&Proprietats";
  t.jugaire = "&Jugaire";
  t.index = "&Index";
  t.aideInaccessible = "\n\n\n\nAjuda inaccessibla !";
  t.titreChoixJoueur = "Choix du joueur";
  t.jugaireEtiquette = "Jugaire :";
  t.anullarChoix = "&Anullar";
  t.nombreJugairesEtiquette = "Nombre de jugaires :";
  t.jugaireNumero = "Jugaire :";
  t.nomEtiquette = "&Nom :";
  t.couleurGroupe = "&Color";
  t.precedent = "&Precedent";
  t.seguent = "&Seguent";
  t.finirJoueurs = "&Finir";
  t.anullarJoueurs = "Anu&llar";
  t.ajudaJoueurs = "Aju&da";
  t.jugaireDeMai = "\n\nJugaire de mai ?";
  t.couleursPartagees =
      "Diferents jugaires\npartàtjon la mema color !\nCada jugaire deu aver\nuna color diferenta.";
  // "Indiferent" takes index 0, which shifts the six colours by one from t.couleurs: index 4 here
  // is Roge, which is 3 there. Subtract 1 when going from a choice to a colour, after handling 0
  // apart.
  t.couleursRadio = {"&Indiferent", "&Blau", "&Vèrd", "C&ian", "&Roge", "&Mauva", "&Jaune"};
  t.bilanJoueur = "&Bilanç d'un jugaire";
  t.statistiques = "E&statisticas de frequentacion";
  // Keys 300 to 320 are the help of the windows. This assignment replaces the whole content of
  // t.aides, so it has to run before the calls to groupe, which only add to it; placed after them,
  // it would erase their entries.
  t.aides = {
      {300,
       "Bilanç d'un jugaire\n\nCada linha dona una soma e la plaça dau jugaire entre toi lu jugaires "
       "(1 = lo mai ric, ò lo que a pagat lo mens).\n« < » e « > » passan au jugaire precedent ò "
       "seguent."},
      {301,
       "Carta tirada\n\nLa carta s'aplica quora la clavas. Pendent lo torn d'un automata, se clava "
       "soleta après lo temps d'afichatge chausit."},
      {302,
       "Caissa de comunautat\n\nPoes pagar F1000 au pargue ò à la banca, ò ben tirar una carta "
       "Fortuna en plaça."},
      {303,
       "Modificacion dei jugaires\n\nPoes cambiar lo nom, la color e lo tipe (uman ò automata) de "
       "cada jugaire de la partida en cors. Lo nombre de jugaires cambia pas."},
      {304,
       "Prepausicion d'un prètz\n\nLo prètz es un multiple de F50, de F50 à F999950. « + » e « - » "
       "l'aumentan ò lo demenisson de F50 ; « Defaut » torna au prètz prepausat."},
      {305,
       "Informacions sus una proprietat\n\nLa carta mòstra lu prètz, lu fits, l'ipoteca e lu "
       "construccions. Dins una operacion, lo boton d'accion l'efectua e passa a la proprietat "
       "seguenta ; « < » e « > » percoron li proprietats ont l'operacion es possibla."},
      {306,
       "Mòt de passa\n\nLo mòt de passa (15 caractèrs au mai) protegisse lu torns e li transaccions "
       "d'un jugaire uman."},
      {307,
       "Cròmpas ai particuliers\n\nPoes crompar una proprietat sensa construccion d'un autre jugaire, "
       "ò una carta de sortida de preson. Lo vendèire accèpta ò refusa lo prètz."},
      {308,
       "Seguida dau juèc\n\nAvans de passar la man : bastir, levar una ipoteca, sauvagardar ò "
       "cargar una partida, ò interrompre lo juèc."},
      {309,
       "Liquidacion\n\nTi manca d'argent : poes ipotecar, vendre de construccions ò cedir de "
       "proprietats a ton creancier fins a poder pagar."},
      {310,
       "Plateu de juèc\n\nUn doble clic sus una proprietat n'en mòstra la carta ; sus la casa "
       "Partença, la Preson ò lo Pargue Gratuit, çò que li se passa.\nLu triangles de color marcan "
       "lu proprietaris ; un triangle rajat, una ipoteca."},
      {311,
       "Somas e riquessas\n(soma + valor dei bens)\ndei jugaires son afichadi dins l'òrdre "
       "descreissent dei riquessas.\nLo jugaire corrent es en blanc.\nSon finda indicadi la sieu "
       "color (icòna) e li sieu cartas de sortida de preson ('p' sus l'icòna)."},
      {312,
       "Evolucion\n\nLa riquessa de cada jugaire, torn per torn. Lo menú « Paramètres » chausisse "
       "l'escala e lo quadrilhatge."},
      {313,
       "Definicion dei jugaires\n\nDefinisse cada jugaire (nom, color, automata) e passa au seguent. "
       "Au mens doi jugaires, au mai sieis."},
      {314, "Recòrds\n\nLu dètz melhors resultats de cada categoria, per toti li partidas acabadi."},
      {315,
       "Noms dei casas\n\nLu noms novèus s'afichan sus lo plateu e sus li cartas ; s'enregistran m'ai "
       "partidas e m'« Enregistrar li opcions »."},
      {316,
       "Pargue Gratuit\n\nChausisse çò que noirisse lo pargue gratuit : caucions de preson, taxas e "
       "impòsts, cartas."},
      {317,
       "Coeficients dei automatas\n\nLo prètz que un automata prepausa ò demanda es lo prètz de la "
       "proprietat multiplicat per aqueu coeficient, segond lo nombre de proprietats que mancan au "
       "grope."},
      {318,
       "Messatges dei automatas\n\nLo temps d'afichatge dei messatges pendent lu torns d'automata, "
       "ò minga messatge, e l'interrupcion après cada torn d'automata."},
      {319,
       "Estatisticas de frequentacion\n\nLo nombre d'arrèsts sus cada casa, lo percentatge ò l'òrdre, "
       "per un jugaire ò per toi."},
      {320,
       "Demandas de cròmpa dei automatas\n\nCo un automata pòu demandar de crompar una proprietat "
       "d'un jugaire uman : totjorn, un còup, ò jamai."},
  };
  // The rules' messages share their help by theme.
  auto groupe = [&t](std::initializer_list<int> contextes, const char* texte) {
    // Files one text under every number of the list. No number is repeated among the calls or
    // shared with 300 to 320; keep it so, because emplace on a standard map leaves an existing
    // entry as it is and the second text would be lost without notice.
    for (int c : contextes) t.aides.emplace(c, texte);
  };
  // Numbers from messages of remplirTextes about entering, leaving or visiting the prison, so all
  // of them open the same explanation.
  groupe({201, 209, 210, 213, 214, 228},
         "Preson\n\nLo jugaire en preson n'en sòrte en fent un dople, en pagant la caucion de F5000 ò "
         "m'una carta de sortida de preson. Après tres torns la caucion es obligatòria.");
  groupe({206, 208, 215, 217, 220, 289},
         "Venda à l'enquant\n\nUna proprietat que degun crompa es venduda à l'enquant : cada jugaire "
         "pòu prepauar un prètz mai aut ; lo melhor la crompa.");
  groupe({211, 212},
         "Pargue Gratuit\n\nLo jugaire que s'arrèsta sus lo Pargue Gratuit encaissa tot çò "
         "que li es estat pagat, segond lu crèdits chausits.");
  groupe({221, 222, 233},
         "Fit\n\nSus una proprietat d'un autre jugaire, se paga lo fit : segond lu "
         "construccions per li carrieras, lo nombre de garas ò de companhias, e lu dats.");
  groupe({231, 232, 234},
         "Torn de juèc\n\nUn dople dona un torn de mai ; tres doples mandan en preson. "
         "La partida s'acaba quora un solet jugaire demora.");
  groupe({227}, "Pion en movement\n\nLo messatge se pòu clavar solament quora lo pion es arrestat.");
  // Alone in its list because salairePasse and salaireArret share the number 235; the text
  // therefore has to explain both passing and stopping.
  groupe({235},
         "Salari\n\nCada passatge sus la casa Partença dona F20000 (lo doble en s'arrestant "
         "dessús, se l'opcion es chausida).");
  // The 55 % is spelled out as a rule: lifting the mortgage on a property priced F20000 costs
  // F11000. The list also holds cancelled operations, which explains the second sentence.
  groupe({223, 237, 238, 243},
         "Ipoteca e anullacion\n\nLa levada d'una ipoteca costa lo 55 % dau prètz. "
         "Una operacion que pòu pas èstre pagada es anullada sensa cambiar ren.");
  groupe({239, 240, 241, 242},
         "Construccion\n\nSe bastisse egalament sus un grope complet sensa "
         "ipoteca : una maion per carriera, fins a l'ostau.");
  groupe({244, 245, 246, 247, 248},
         "Cròmpa entre jugaires\n\nLo crompaire prepausa un prètz ; lo "
         "vendèire l'accèpta (m'au sieu mòt de passa se n'a un) ò lo refusa.");
  // Gathers what automatic players announce, from purchases to mortgages and choices of card. The
  // text names the window where the display time is set, so it quotes that menu label and must
  // follow it if it changes.
  groupe({202, 203, 204, 205, 224, 225, 226, 256, 257, 258, 259, 260, 261, 262, 264, 266, 267, 277, 281, 282},
         "Automata\n\nLu automatas jògan soleti ; lu sieus messatges se clavan après lo temps chausit dins "
         "« Messatges pendent de torns d'automata ».");
  groupe({271, 272},
         "Falhida\n\nUn jugaire que pòu pas pagar, mancat de tot çò que podia liquidar, es en "
         "falhida : lu sieus bens van au creancier ò à la banca.");
  groupe({273, 274, 275, 276},
         "Liquidacion\n\nPer pagar un dèute, un jugaire ipotèca, vende de "
         "construccions ò cedisse de proprietats fins à la soma deguda.");
  groupe({279},
         "Mòt de passa\n\nLo mòt de passa es demandat avans lo torn e li transaccions d'un jugaire "
         "uman.");
  groupe({283, 284}, "Reparacions\n\nLa carta fa pagar una soma per maion e per ostau dau jugaire.");
  // The numbers 286, 287 and 288 belong to no message of remplirTextes. They match subjects whose
  // wording in remplirFenetres is a plain string with no number field.
  groupe({286}, "Fichier d'ajuda\n\nLo camin dau fichier d'ajuda es dins HTW.INI, seccion [Fichiers].");
  groupe({287},
         "Consultacion\n\nUn doble clic sus una proprietat, la Partença, la Preson ò lo Pargue "
         "Gratuit dona d'informacions ; li autri casas n'an ges.");
  groupe({288},
         "Colors\n\nCada jugaire deu aver una color diferenta ; « Indiferent » li dona la promiera "
         "color liura.");
  // Fifteen labels cut by position: 0 and 1 are wealth and cash, 2 to 5 credits, 6 to 9 debits and
  // 10 to 14 totals, as named by bilanGroupes. "Fits :" occurs at 2, 6 and 10, so the text alone
  // does not tell a line apart. Totals set a credit against its debit: 12 combines the parking at
  // 4 with the bail at 8.
  t.bilanLibelles = {"Riquessa :",
                     "Soma :",
                     "Fits :",
                     "Caissa de comunautat/Fortuna :",
                     "Pargue Gratuit :",
                     "Salaris :",
                     "Fits :",
                     "Caissa de comunautat/Fortuna :",
                     "Caucions de sortida de preson :",
                     "Impòsts/Taxas :",
                     "Fits :",
                     "Caissa de comunautat/Fortuna :",
                     "Pargue/Preson :",
                     "Salaris/Impòsts-Taxas :",
                     "Bilanç :"};
  t.bilanGroupes = {"Crèdits", "Dèbits", "Total"};
  t.bilanTitre = "Bilan de ";
  // Starts with a space because it follows a name: bilanTitre, the player, then this, giving an
  // ending such as "au torn N°12".
  t.bilanTour = " au torn N°%1";
  t.titreParcGratuit = "Originas dei crèdits dau pargue gratuit";
  // Same order as the three parking lines of exportOptions: bail, taxes, cards.
  t.originesParcGratuit = {"Caucion de sortida de &Preson", "Casas &Taxa de luxe / Impòsts sus lo revengut",
                           "Cartas &Fortuna / Caissa de Comunautat"};
  t.titreCoefAV = "Coeficients dei prètz per lu automatas";
  t.teteCoefAV = "Nombre de proprietats mancanti per completar un grope (crompaire/vendèire)";
  // The index is the number of properties still missing from the group, 0 to 4. The coefficient on
  // a line multiplies the price of the property: F20000 with 1.5 gives F30000.
  t.lignesCoefAV = {"Minga proprietat", "Una proprietat", "Doi proprietats", "Tres proprietats",
                    "Quatre proprietats"};
  t.piedCoefAV = "Proporcion dau sobrenquant en regard dau prètz de la proprietat da crompar ò da vendre";
  t.nomEvolution = "Evol";
  t.parametresEvolution = "&Paramètres";
  t.dimensionsDefaut = "Dimensions per defaut";
  t.xMaxTours = "Xmax: %1 torns";
  t.quadrillage = "&Quadrilhatge";
  t.titreDmdAchAuto = "Demandas de cròmpa per lu automatas";
  // Three choices of frequency, then two pairs that refine "Un còup": each or all automatic
  // players (3 and 4), each or all properties (5 and 6). One answer from each pair selects one of
  // the four texts of exportDemandesUneFois.
  t.choixDmdAchAuto = {"&Totjorn",
                       "&Un còup :",
                       "&Jamai",
                       "per &cada automata",
                       "per toi lu &automatas",
                       "per ca&da proprietat",
                       "per toti li &proprietats"};
  // Five values in fixed roles, %1 to %5: version, file, internal version, date and time. Lines
  // may be reordered as long as the numbers stay with their labels.
  t.modeleVersion = "Version : %1\nFichier : %2\nVersion intèrna : %3\nData : %4\nOra : %5";
  t.clavarPresentation = "&Clavar";
  t.detailVersion = "Detalh &Version";
  t.versionIntrouvable = "Impossible de trovar d'informacions sobre la version !";
  t.titreVersion = "Informacions sobre la version";
  t.typeRecords = "Tipe";
  t.typesRecords = {"&General", "&Tra jugaires", "&Banca/jugaires"};
  t.titreMsgAuto = "Messatges per lu automatas";
  t.tempsAffichage = "&Temps d'afichatge dei messatges";
  t.sansInfoAuto = "&Pas de messatges d'informacion";
  t.interruptionFinTour = "&Interrupcion en fin de torn";
  t.pasDeTemps = "Pas de temps per l'afichatge";
  t.seconde = "segonda";
  t.titreNomsCases = "Redefinicion dei noms de casas";
  t.libelleTaxes = "Taxas/Impòsts";
  t.titreStatistiques = "Estatisticas de frequentacion";
  t.jugaireStatistiques = "Jugaire :";
  t.tousStatistiques = "&Toi lu jugaires confonduts";
  t.modesStatistiques = {"&Nombre de còups", "&Percentatge", "&Òrdre de frequentacion"};
  // Two captions for opposite states of the same display, each with its own access letter.
  t.cacherStatistiques = "Es&condre";
  t.afficherStatistiques = "A&fichar";
  t.clavarStatistiques = "Cla&var";
}

}  // namespace

// Gives access to the single Occitan edition. It is built on the first call, when both filling
// functions run once on a local object, and later calls return the same one. The reference stays
// valid until static objects are destroyed at exit, and being const it cannot be used to alter the
// shared texts.
const Edition& Edition::occitane() {
  // The lambda is called on the spot so that the object can be filled step by step and still end
  // up const. Since C++11 the initialisation of a local static is thread-safe: concurrent first
  // callers wait for it to finish.
  static const Edition edition = [] {
    // The empty braces give members that are not set below a defined starting value instead of
    // leaving plain ones indeterminate.
    Edition e{};
    e.programme = "HTWOC";
    e.descriptionFichiers = "Partida de Haltimori";
    e.stockAChaqueConstruction = true;
    // The two fillers write to separate members, textes and fenetres, so their order does not
    // matter. Both must run before the return, as the result becomes const.
    remplirTextes(e.textes);
    remplirFenetres(e.fenetres);
    return e;
  }();
  return edition;
}

}  // namespace htwoc
