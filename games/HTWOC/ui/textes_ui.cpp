// The Occitan and French wording of the windows.
#include "ui/textes_ui.h"

#include <initializer_list>

namespace htwoc {

namespace {

// Builds the complete window wording in two languages and hands out one of them by edition.
// occitan() and francais() each fill a fresh TextesUi, field by field in the same order, and
// textesUi keeps one constant copy of both. Beyond plain captions, the strings carry "&"
// mnemonics, "%1"-style placeholders and lists whose order is their meaning. Help texts go into a
// table keyed by number, first one by one and then by theme. A field or help number added to one
// function needs its counterpart in the other, or that language is left with a default value.
TextesUi occitan() {
  TextesUi t;
  t.programme = "HTWOC";
  t.titrePlateau = "Haltimori";
  t.titreEvolution = "Evolucion";
  t.sectionPositions = "Posicions";
  // In Qt menus and buttons, "&" makes the next letter the keyboard mnemonic and is not displayed.
  // Here P opens the menu, and inside it "Novèla (&rapida)..." answers to R while "&Novèla..."
  // answers to N. A reworded caption needs a letter that its neighbours do not use.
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
  // The mnemonic is the percent character itself, not part of the number: the caption displays as
  // "10 %". The sign is not followed by a digit, so it is no placeholder either.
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
  // The same word in three forms: without a mnemonic, with C, and again with C in lower case for
  // questions. They are separate fields because another language may need a different word for
  // answering a question than for confirming.
  t.oc = "ÒC";
  t.ocMaj = "Ò&C";
  t.ocQuestion = "Ò&c";
  t.non = "&Non";
  t.ajuda = "&Ajuda";
  t.anullar = "A&nullar";
  t.arrestar = "&Arrestar";
  t.titreQuitar = "Quitar lo juèc";
  // The leading newline leaves an empty row above the text, and the inner one fixes where the
  // sentence breaks.
  t.texteQuitar = "\nSiés segur de voler quitar\nla partida en cors ?";
  t.titreDes = "Lançar dei dats";
  t.texteMdp = "Entra lo tieu mòt de passa :";
  // A list without keys: code can find an entry only by its position, so control, definition and
  // verification must stay in this order in both languages.
  t.modesMdp = {"Contraròtle", "Definicion", "Verificacion"};
  t.mdpVideTitre = "Mòt de passa";
  // The compiler joins these literals into one string without adding anything, so the space before
  // each closing quote is needed between words. The "\n" sequences are the real line breaks; the
  // source line breaks are not.
  t.mdpVideTexte =
      "Atencion !\nSe lo tieu mòt de passa es vuèi, minga contraròtle per mòt de passa serà efectuat per "
      "tu.\n"
      "Siés segur de lo voler laissar vuèi ?";
  t.proposicion = "&Proposicion :";
  // Punctuation can be a mnemonic too: these captions show as "-" and "+" and answer to those
  // keys.
  t.moins = "&-";
  t.plus = "&+";
  t.defaut = "&Defaut";
  t.titreCdc = "Caissa de comunautat";
  t.titreChance = "Fortuna";
  t.questionCdc = "Quala chausida fas ?";
  // The amount is plain text, not a placeholder, and help entry 302 quotes it again. A change of
  // amount has to be made in both places and in both languages.
  t.payerAmende = "&Pagar F1000";
  t.tirerChance = "&Tirar una carta Fortuna";
  t.consultacion = "Consultacion";
  t.aucuneInfo = "\nMinga informacion sobre aquesta casa.";
  t.passesDepart = "Son passats per la casa 'Partença' :";
  // Begins with a newline, so a row appended to a heading such as the one above starts on its own
  // line. %1 is the player and %2 the number of passes: a player with 3 passes gives a name
  // followed by "(3 còups)".
  t.tours = "\n%1 (%2 còups)";
  t.personneDepart = "Degun a passat la casa 'Partença'.";
  t.enPreson = "%1 es en preson.";
  t.degunPreson = "Li a degun en preson.";
  // The currency letter is in the text, so the argument must be the bare number: 5000 displays as
  // "F5000". An empty pot has its own wording in the next field rather than "F0".
  t.pargueA = "Lo Pargue Gratuit es à F%1.";
  t.pargueVide = "\nLo pargue gratuit es vuèi.";
  t.titreJugaires = "Definicion dei jugaires";
  t.automata = "Automata";
  // A Qt file filter: the words are what the user sees, and the pattern in parentheses selects the
  // files. The pattern must therefore stay the same in both languages, or games saved under one
  // would not be listed under the other.
  t.filtrePartida = "Partidas (*.htw)";
  t.titreDurbir = "Durbir una partida";
  t.titreEnregistrar = "Enregistrar la partida";
  // One string with two rows: the title, then a description. The presentation window puts its
  // aPrepausTexte into a centred, word-wrapping label, so the description can wrap further when
  // the window is narrow.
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
  // The same answers as ocQuestion and non, but without "&", so they can be shown as plain text
  // with no stray ampersand.
  t.ouiCarte = "Òc";
  t.nonCarte = "Non";
  t.finir = "&Finir";
  // The position equals the level of building: 0 is bare land, 1 to 4 the number of houses, and 5
  // the hotel, which takes the place of a fifth house.
  t.lignesRue = {"Terrèn nud", "1 maion", "2 maions", "3 maions", "4 maions", "Ostau"};
  // Unlike the streets, this list has no entry for zero: its first entry is one station, so the
  // position is the count minus one. Three stations are at position 2. The companies below follow
  // the same rule.
  t.lignesGare = {"1 gara", "2 garas", "3 garas", "4 garas"};
  t.lignesCompagnie = {"1 companhia", "2 companhias"};
  // Runs parallel to lignesCompagnie: one company goes with dice times 400, two with dice times
  // 1000. With a throw of 7 that is 2800 or 7000. Reordering one list without the other would pair
  // the wrong factor.
  t.valeursCompagnie = {"Datsx400", "Datsx1000"};
  // Seven operation titles, parallel to the seven button captions in actionsModes. Position 3, for
  // instance, is the mortgage in both, as title here and as action there.
  t.titresModes = {"Consultacion",     "Construccion",           "Cròmpa d'una proprietat",   "Ipoteca",
                   "Levada d'ipoteca", "Venda de construccions", "Liquidacion de proprietats"};
  // Every entry but the first expects an amount in %1. The first is the plain confirmation for
  // consulting, so there is nothing to fill in; QString::arg would leave it unchanged and log a
  // warning.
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
  // %1 is the player who must name a price and %2 the holder of the card. The numbers, not the
  // order in the sentence, tie arguments to places, so a translation may move them freely.
  t.prixCarteSortie = "%1,\ndeves prepauar un prètz\nper la carta de sortida de preson de\n%2.";
  // Here %1 is the buyer, %2 the holder being asked and %3 the price without its currency letter.
  // The first two agree with prixCarteSortie above, so both texts can be filled from the same pair
  // of names.
  t.offreCarteSortie = "%1\nvorria crompar la carta\nde sortida de preson à\n%2\nau prètz de F%3.";
  t.titreAide = "Ajuda";
  t.proprietats = "&Proprietats";
  t.jugaire = "&Jugaire";
  t.index = "&Index";
  // The four newlines push the message down towards the middle of the space where help would
  // otherwise appear.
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
  // Line breaks are fixed by hand in short rows, so the width of the message stays small; a longer
  // translation needs its own breaks.
  t.couleursPartagees =
      "Diferents jugaires\npartàtjon la mema color !\nCada jugaire deu aver\nuna color diferenta.";
  // The first entry means no preference; the six real colours follow. Six is also the highest
  // number of players quoted in help 313, so a full table can still give each player a different
  // colour, as couleursPartagees demands.
  t.couleursRadio = {"&Indiferent", "&Blau", "&Vèrd", "C&ian", "&Roge", "&Mauva", "&Jaune"};
  t.bilanJoueur = "&Bilanç d'un jugaire";
  t.statistiques = "E&statisticas de frequentacion";
  // The whole table is assigned at once, so this must come before the groupe calls below: assigned
  // afterwards, it would wipe out what they added. In each text the title stands before the first
  // "\n\n" and the explanation after it. Limits quoted here, such as prices from F50 to F999950,
  // passwords of 15 characters or two to six players, are plain wording and do not follow a change
  // in the rules.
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
    // Stores the same text under each number of the list, so a reader needs only one lookup and
    // never has to know about themes. The numbers of the groups, 201 to 289, do not overlap the
    // 300 to 320 of the table above, and none occurs in two groups, so the order of the calls does
    // not matter. fromUtf8 decodes the accented letters from the narrow literal.
    for (int c : contextes) t.aides.emplace(c, QString::fromUtf8(texte));
  };
  // The numbers of a theme are not consecutive, so a range would not do: 211 and 212, which lie
  // between these, belong to the Free Parking text. A new message about prison has to be added to
  // this list by its number.
  groupe({201, 209, 210, 213, 214, 228},
         "Preson\n\nLo jugaire en preson n'en sòrte en fent un dople, en pagant la caucion de F5000 ò "
         "m'una carta de sortida de preson. Après tres torns la caucion es obligatòria.");
  // The last number, 289, lies far from the others but concerns the same subject, so it receives
  // the same explanation.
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
  // A theme with a single number still goes through groupe, so its text is decoded and stored in
  // the same way as the others.
  groupe({227}, "Pion en movement\n\nLo messatge se pòu clavar solament quora lo pion es arrestat.");
  // Describes the salary together with its doubling, which depends on the option captioned by
  // salaireDouble. With the option on, stopping on the square brings F40000; passing over it still
  // brings F20000.
  groupe({235},
         "Salari\n\nCada passatge sus la casa Partença dona F20000 (lo doble en s'arrestant "
         "dessús, se l'opcion es chausida).");
  groupe({223, 237, 238, 243},
         "Ipoteca e anullacion\n\nLa levada d'una ipoteca costa lo 55 % dau prètz. "
         "Una operacion que pòu pas èstre pagada es anullada sensa cambiar ren.");
  groupe({239, 240, 241, 242},
         "Construccion\n\nSe bastisse egalament sus un grope complet sensa "
         "ipoteca : una maion per carriera, fins a l'ostau.");
  groupe({244, 245, 246, 247, 248},
         "Cròmpa entre jugaires\n\nLo crompaire prepausa un prètz ; lo "
         "vendèire l'accèpta (m'au sieu mòt de passa se n'a un) ò lo refusa.");
  // Twenty numbers share this text. It quotes the caption of msgAuto without its "&" and dots, so
  // renaming that menu entry means changing the quotation here as well.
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
  // The file name and the section in brackets are what the user must look for literally, so they
  // are not translated: the French text names the same two.
  groupe({286}, "Fichier d'ajuda\n\nLo camin dau fichier d'ajuda es dins HTW.INI, seccion [Fichiers].");
  groupe({287},
         "Consultacion\n\nUn doble clic sus una proprietat, la Partença, la Preson ò lo Pargue "
         "Gratuit dona d'informacions ; li autri casas n'an ges.");
  groupe({288},
         "Colors\n\nCada jugaire deu aver una color diferenta ; « Indiferent » li dona la promiera "
         "color liura.");
  // Fifteen labels told apart by position alone: "Fits :" occurs at 2, 6 and 10. Wealth and cash
  // come first, then four lines of income (2 to 5), four of expense (6 to 9), and the combined
  // lines ending in the balance (10 to 14). The three blocks follow the order of bilanGroupes.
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
  t.bilanTitre = QStringLiteral("Bilan de ");
  t.bilanTour = QStringLiteral(" au torn N°%1");
  t.titreParcGratuit = QStringLiteral("Originas dei crèdits dau pargue gratuit");
  // The same three sources as help 316, in the same order: bail, taxes, cards. Each is a separate
  // caption with its own mnemonic: P, T and F.
  t.originesParcGratuit = {"Caucion de sortida de &Preson", "Casas &Taxa de luxe / Impòsts sus lo revengut",
                           "Cartas &Fortuna / Caissa de Comunautat"};
  t.titreCoefAV = QStringLiteral("Coeficients dei prètz per lu automatas");
  t.teteCoefAV = QStringLiteral("Nombre de proprietats mancanti per completar un grope (crompaire/vendèire)");
  // The position is the number of properties still missing from a group, from 0 to 4, so the first
  // line is for a group that the purchase leaves with nothing missing.
  t.lignesCoefAV = {"Minga proprietat", "Una proprietat", "Doi proprietats", "Tres proprietats",
                    "Quatre proprietats"};
  t.piedCoefAV = QStringLiteral(
      "Proporcion dau sobrenquant en regard dau prètz de la proprietat da crompar ò da vendre");
  t.nomEvolution = QStringLiteral("Evol");
  t.parametresEvolution = QStringLiteral("&Paramètres");
  t.dimensionsDefaut = QStringLiteral("Dimensions per defaut");
  t.xMaxTours = QStringLiteral("Xmax: %1 torns");
  t.quadrillage = QStringLiteral("&Quadrilhatge");
  t.titreDmdAchAuto = QStringLiteral("Demandas de cròmpa per lu automatas");
  // Two kinds of choice in one list. Positions 0 to 2 say how often: always, once, never.
  // Positions 3 to 6 define what "once" applies to, in two pairs: each automaton or all of them
  // together, then each property or all together. The colon after the second caption introduces
  // those four.
  t.choixDmdAchAuto = {"&Totjorn",
                       "&Un còup :",
                       "&Jamai",
                       "per &cada automata",
                       "per toi lu &automatas",
                       "per ca&da proprietat",
                       "per toti li &proprietats"};
  // The placeholders are version, file, internal version, date and time, the same order in which
  // texteVersion passes its five arguments. Exchanging two numbers would put a value behind the
  // wrong label.
  t.modeleVersion = QStringLiteral("Version : %1\nFichier : %2\nVersion intèrna : %3\nData : %4\nOra : %5");
  t.clavarPresentation = QStringLiteral("&Clavar");
  t.detailVersion = QStringLiteral("Detalh &Version");
  t.versionIntrouvable = QStringLiteral("Impossible de trovar d'informacions sobre la version !");
  t.titreVersion = QStringLiteral("Informacions sobre la version");
  t.typeRecords = QStringLiteral("Tipe");
  // The order follows the type numbers of TFormRecords::remplir: 0 general, 1 between players, 2
  // bank and players. The records window builds one radio button per position, so a swapped pair
  // would show the wrong rankings under a caption.
  t.typesRecords = {"&General", "&Tra jugaires", "&Banca/jugaires"};
  t.titreMsgAuto = QStringLiteral("Messatges per lu automatas");
  t.tempsAffichage = QStringLiteral("&Temps d'afichatge dei messatges");
  t.sansInfoAuto = QStringLiteral("&Pas de messatges d'informacion");
  t.interruptionFinTour = QStringLiteral("&Interrupcion en fin de torn");
  t.pasDeTemps = QStringLiteral("Pas de temps per l'afichatge");
  t.seconde = QStringLiteral("segonda");
  t.titreNomsCases = QStringLiteral("Redefinicion dei noms de casas");
  t.libelleTaxes = QStringLiteral("Taxas/Impòsts");
  t.titreStatistiques = QStringLiteral("Estatisticas de frequentacion");
  t.jugaireStatistiques = QStringLiteral("Jugaire :");
  t.tousStatistiques = QStringLiteral("&Toi lu jugaires confonduts");
  // TFormStatistiques turns position i of such a list into mode 123 + i: counts are 123,
  // percentages 124 and the order 125.
  t.modesStatistiques = {"&Nombre de còups", "&Percentatge", "&Òrdre de frequentacion"};
  // This caption and the next alternate on a single button. Qt takes the mnemonic from the current
  // text, so the key changes with it: C while the counts are shown, F while they are hidden. The
  // closing button uses V, which leaves both free.
  t.cacherStatistiques = QStringLiteral("Es&condre");
  t.afficherStatistiques = QStringLiteral("A&fichar");
  t.clavarStatistiques = QStringLiteral("Cla&var");
  return t;
}

// Fills the same fields as occitan() with French wording. Many field names are Occitan words, so
// durbir holds "&Ouvrir" and quitar holds "&Quitter"; the name identifies the role of the text,
// not its language.
TextesUi francais() {
  TextesUi t;
  t.programme = "HTW";
  t.titrePlateau = "Haltimor";
  t.titreEvolution = "Evolution";
  t.sectionPositions = "Positions";
  t.menuPartie = "&Partie";
  // Mnemonics are chosen again for each language: opening a game is O here but D in Occitan.
  // Within this menu N, R, O, E, S, A, C and Q stay distinct, which is why the quick game uses R
  // although it also starts with "Nouvelle".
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
  // The reason for a separate question field shows here: a confirmation is "OK" but a question is
  // answered "Oui", where the Occitan text uses one word for both.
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
  // The accented letters sit directly in narrow literals, which Qt reads as UTF-8, so this source
  // must stay saved in that encoding or the messages would show wrong characters.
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
  // "fois" has the same form in singular and plural, so one template serves for any count: "(1
  // fois)" and "(4 fois)" are both correct.
  t.tours = "\n%1 (%2 fois)";
  t.personneDepart = "Personne n'est passé par la case 'Départ'.";
  t.enPreson = "%1 est en prison.";
  t.degunPreson = "Il n'y a personne en prison.";
  t.pargueA = "Le Parc Gratuit est à F%1.";
  t.pargueVide = "\nLe Parc Gratuit est vide.";
  t.titreJugaires = "Définition des joueurs";
  t.automata = "Automate";
  t.filtrePartida = "Parties (*.htw)";
  t.titreDurbir = "Ouvrir une partie";
  t.titreEnregistrar = "Enregistrer la partie";
  t.aPrepausTexte = "Haltimor\nLe jeu d'achat et de vente de propriétés, en français.";
  t.titreRecords = "Records";
  t.fits = "Loyers";
  t.prixEtiquette = "Prix :";
  t.ipoteca = "Hypothèque";
  t.valeurIpoteca = "Valeur :";
  t.levadaIpoteca = "Levée :";
  t.pretzConstruccion = "Prix d'une construction";
  t.cromparCons = "Achat :";
  t.vendreConsEtiquette = "Vente :";
  t.proprietariEtiquette = "Propriétaire :";
  t.gropeComplet = "Groupe complet :";
  t.construccionsEtiquette = "Constructions :";
  t.ipotecadaEtiquette = "Hypothéquée :";
  t.laBanca = "La banque";
  t.impossibli = "Impossible";
  t.ouiCarte = "Oui";
  t.nonCarte = "Non";
  t.finir = "&Finir";
  // Has to keep the same six entries as the Occitan list, because code that picks a line by
  // building level works with either language: level 5 must be "Hôtel" here as it is "Ostau"
  // there.
  t.lignesRue = {"Terrain nu", "1 maison", "2 maisons", "3 maisons", "4 maisons", "Hôtel"};
  t.lignesGare = {"1 gare", "2 gares", "3 gares", "4 gares"};
  t.lignesCompagnie = {"1 compagnie", "2 compagnies"};
  t.valeursCompagnie = {"Désx400", "Désx1000"};
  t.titresModes = {"Consultation",       "Construction",           "Achat d'une propriété",    "Hypothèque",
                   "Levée d'hypothèque", "Vente de constructions", "Liquidation de propriétés"};
  // Actions are infinitives while the titles above are nouns, but the two lists still match by
  // position: 4 is "Levée d'hypothèque" as a title and "&Lever l'hypothèque à F%1" as the button.
  t.actionsModes = {"O&K",
                    "&Construire à F%1",
                    "&Acheter à F%1",
                    "&Hypothéquer à F%1",
                    "&Lever l'hypothèque à F%1",
                    "&Vendre construction à F%1",
                    "&Liquider propriété à F%1"};
  t.titreOpLiq = "Liquidations de biens";
  t.messaEnIpoteca = "&Mise en hypothèque";
  t.liquidacionProprietats = "&Liquidation de propriétés";
  t.vendaConstruccions = "&Vente de constructions";
  t.finLiquidacions = "&Fin des liquidations";
  t.titreOpAchats = "Suite du jeu";
  t.questionOpAchats = "Quelle opération voulez-vous faire ?";
  t.construccion = "&Construction";
  t.levadaIpotecaBouton = "&Levée d'hypothèque";
  t.sauvagarda = "&Sauvegarde";
  t.cargament = "Char&gement";
  t.seguidaJoc = "S&uite du jeu";
  t.interrupcionJoc = "&Interruption du jeu";
  t.titreOpAchAPart = "Achats aux particuliers";
  t.questionOpAchAPart = "Quel type d'achat aux particuliers voulez-vous faire ?";
  t.crompaProprietats = "Achat de &propriétés";
  t.crompaCartas = "Achat de &cartes de sortie de prison";
  t.seguidaJocAchats = "Suite du &jeu";
  t.objetCarteSortie = "Carte de sortie de prison";
  t.titreCarteSortie = "Achat d'une carte de sortie de prison";
  t.prixCarteSortie = "%1,\nvous devez proposer un prix\npour la carte de sortie de prison de\n%2.";
  // Each placeholder stands where a name or amount ends a row or fills it, so a long player name
  // lengthens a single row without disturbing the breaks around it.
  t.offreCarteSortie = "%1\nvoudrait acheter la carte\nde sortie de prison à\n%2\nau prix de F%3.";
  t.titreAide = "Aide";
  t.proprietats = "&Propriétés";
  t.jugaire = "&Joueur";
  t.index = "&Index";
  t.aideInaccessible = "\n\n\n\nAide inaccessible !";
  t.titreChoixJoueur = "Choix du joueur";
  t.jugaireEtiquette = "Joueur :";
  t.anullarChoix = "&Annuler";
  t.nombreJugairesEtiquette = "Nombre de joueurs :";
  t.jugaireNumero = "Joueur :";
  t.nomEtiquette = "&Nom :";
  t.couleurGroupe = "&Couleur";
  t.precedent = "&Précédent";
  t.seguent = "&Suivant";
  t.finirJoueurs = "&Finir";
  t.anullarJoueurs = "Annu&ler";
  t.ajudaJoueurs = "Ai&de";
  t.jugaireDeMai = "\n\nUn joueur de plus ?";
  t.couleursPartagees =
      "Plusieurs joueurs\npartagent la même couleur !\nChaque joueur doit avoir\nune couleur différente.";
  // Cyan takes its mnemonic from the second letter because C already belongs to the group caption
  // "&Couleur". The order of the colours is the same as in Occitan, so a stored position means the
  // same colour in both.
  t.couleursRadio = {"&Indifférent", "&Bleu", "&Vert", "C&yan", "&Rouge", "&Magenta", "&Jaune"};
  t.bilanJoueur = "&Bilan d'un joueur";
  t.statistiques = "&Statistiques de fréquentation";
  // The same keys as the Occitan table, 300 to 320 without a gap. A number left out here would
  // make that help topic unavailable in French only, which is easy to overlook when testing one
  // language.
  t.aides = {
      {300,
       "Bilan d'un joueur\n\nChaque ligne donne une somme et la place du joueur parmi tous les "
       "joueurs (1 = le plus riche, ou celui qui a le moins payé).\n« < » et « > » passent au joueur "
       "précédent ou suivant."},
      {301,
       "Carte tirée\n\nLa carte s'applique quand vous la fermez. Pendant le tour d'un automate, elle "
       "se ferme seule après le temps d'affichage choisi."},
      {302,
       "Caisse de communauté\n\nVous pouvez payer F1000 au parc ou à la banque, ou bien tirer une "
       "carte Chance à la place."},
      {303,
       "Modification des joueurs\n\nVous pouvez changer le nom, la couleur et le type (humain ou "
       "automate) de chaque joueur de la partie en cours. Le nombre de joueurs ne change pas."},
      {304,
       "Proposition d'un prix\n\nLe prix est un multiple de F50, de F50 à F999950. « + » et « - » "
       "l'augmentent ou le diminuent de F50 ; « Défaut » revient au prix proposé."},
      {305,
       "Informations sur une propriété\n\nLa carte montre les prix, les loyers, l'hypothèque et les "
       "constructions. Dans une opération, le bouton d'action l'effectue et passe à la propriété "
       "suivante ; « < » et « > » parcourent les propriétés où l'opération est possible."},
      {306,
       "Mot de passe\n\nLe mot de passe (15 caractères au plus) protège les tours et les "
       "transactions d'un joueur humain."},
      {307,
       "Achats aux particuliers\n\nVous pouvez acheter une propriété sans construction d'un autre "
       "joueur, ou une carte de sortie de prison. Le vendeur accepte ou refuse le prix."},
      {308,
       "Suite du jeu\n\nAvant de passer la main : construire, lever une hypothèque, sauvegarder ou "
       "charger une partie, ou interrompre le jeu."},
      {309,
       "Liquidation\n\nIl vous manque de l'argent : vous pouvez hypothéquer, vendre des "
       "constructions ou céder des propriétés à votre créancier jusqu'à pouvoir payer."},
      {310,
       "Plateau de jeu\n\nUn double clic sur une propriété en montre la carte ; sur la case Départ, "
       "la Prison ou le Parc Gratuit, ce qui s'y passe.\nLes triangles de couleur marquent les "
       "propriétaires ; un triangle hachuré, une hypothèque."},
      {311,
       "Sommes et richesses\n(somme + valeur des biens)\ndes joueurs sont affichées par richesse "
       "décroissante.\nLe joueur courant est en blanc.\nSont aussi indiquées sa couleur (icône) et "
       "ses cartes de sortie de prison ('p' sur l'icône)."},
      {312,
       "Evolution\n\nLa richesse de chaque joueur, tour par tour. Le menu « Paramètres » choisit "
       "l'échelle et le quadrillage."},
      {313,
       "Définition des joueurs\n\nDéfinissez chaque joueur (nom, couleur, automate) puis passez au "
       "suivant. Deux joueurs au moins, six au plus."},
      {314,
       "Records\n\nLes dix meilleurs résultats de chaque catégorie, pour toutes les parties "
       "terminées."},
      {315,
       "Noms des cases\n\nLes nouveaux noms s'affichent sur le plateau et sur les cartes ; ils "
       "s'enregistrent avec les parties et avec « Enregistrer les options »."},
      {316,
       "Parc Gratuit\n\nChoisissez ce qui alimente le parc gratuit : cautions de prison, taxes et "
       "impôts, cartes."},
      {317,
       "Coefficients des automates\n\nLe prix qu'un automate propose ou demande est le prix de la "
       "propriété multiplié par ce coefficient, selon le nombre de propriétés qui manquent au "
       "groupe."},
      {318,
       "Messages des automates\n\nLe temps d'affichage des messages pendant les tours d'automate, "
       "ou aucun message, et l'interruption après chaque tour d'automate."},
      {319,
       "Statistiques de fréquentation\n\nLe nombre d'arrêts sur chaque case, le pourcentage ou "
       "l'ordre, pour un joueur ou pour tous."},
      {320,
       "Demandes d'achat des automates\n\nComment un automate peut demander à acheter une propriété "
       "d'un joueur humain : toujours, une fois, ou jamais."},
  };
  auto groupe = [&t](std::initializer_list<int> contextes, const char* texte) {
    // The lambda holds t by reference and writes straight into the table being built, so it is
    // useful only inside this function, before t is returned.
    for (int c : contextes) t.aides.emplace(c, QString::fromUtf8(texte));
  };
  // The number lists from here on are repeated from occitan() and must stay identical to it. The
  // bail of F5000 and the limit of three turns are likewise written out in both languages.
  groupe({201, 209, 210, 213, 214, 228},
         "Prison\n\nLe joueur en prison en sort en faisant un double, en payant la caution de F5000 ou "
         "avec une carte de sortie de prison. Après trois tours la caution est obligatoire.");
  groupe({206, 208, 215, 217, 220, 289},
         "Vente aux enchères\n\nUne propriété que personne n'achète est vendue aux enchères : chaque "
         "joueur peut proposer un prix plus élevé ; le meilleur l'achète.");
  groupe({211, 212},
         "Parc Gratuit\n\nLe joueur qui s'arrête sur le Parc Gratuit encaisse tout ce qui y a "
         "été versé, selon les crédits choisis.");
  groupe({221, 222, 233},
         "Loyer\n\nSur la propriété d'un autre joueur, on paie le loyer : selon les "
         "constructions pour les rues, le nombre de gares ou de compagnies, et les dés.");
  groupe({231, 232, 234},
         "Tour de jeu\n\nUn double donne un tour de plus ; trois doubles envoient en "
         "prison. La partie s'achève quand il ne reste qu'un joueur.");
  groupe({227}, "Pion en mouvement\n\nLe message ne se ferme que lorsque le pion est arrêté.");
  groupe({235},
         "Salaire\n\nChaque passage sur la case Départ rapporte F20000 (le double en s'y "
         "arrêtant, si l'option est choisie).");
  // Combines two subjects because these messages share one explanation: the cost of lifting a
  // mortgage and the cancelling of an operation that cannot be paid. At 55 % of the price, a
  // property bought for F20000 costs F11000 to release.
  groupe({223, 237, 238, 243},
         "Hypothèque et annulation\n\nLa levée d'une hypothèque coûte 55 % du "
         "prix. Une opération qui ne peut être payée est annulée sans rien changer.");
  groupe({239, 240, 241, 242},
         "Construction\n\nOn construit uniformément sur un groupe complet sans "
         "hypothèque : une maison par rue, jusqu'à l'hôtel.");
  groupe({244, 245, 246, 247, 248},
         "Achat entre joueurs\n\nL'acheteur propose un prix ; le vendeur "
         "l'accepte (avec son mot de passe s'il en a un) ou le refuse.");
  // The quoted caption is that of the French msgAuto, so each language refers to the menu entry
  // its own users see.
  groupe({202, 203, 204, 205, 224, 225, 226, 256, 257, 258, 259, 260, 261, 262, 264, 266, 267, 277, 281, 282},
         "Automate\n\nLes automates jouent seuls ; leurs messages se ferment après le temps choisi dans "
         "« Messages pendant les tours d'automate ».");
  groupe({271, 272},
         "Faillite\n\nUn joueur qui ne peut pas payer, même en liquidant tout ce qu'il "
         "pouvait, fait faillite : ses biens vont au créancier ou à la banque.");
  groupe({273, 274, 275, 276},
         "Liquidation\n\nPour payer une dette, un joueur hypothèque, vend des "
         "constructions ou cède des propriétés jusqu'à la somme due.");
  groupe({279},
         "Mot de passe\n\nLe mot de passe est demandé avant le tour et les transactions d'un "
         "joueur humain.");
  groupe({283, 284}, "Réparations\n\nLa carte fait payer une somme par maison et par hôtel du joueur.");
  groupe({286}, "Fichier d'aide\n\nLe chemin du fichier d'aide est dans HTW.INI, section [Fichiers].");
  groupe({287},
         "Consultation\n\nUn double clic sur une propriété, le Départ, la Prison ou le Parc "
         "Gratuit donne des informations ; les autres cases n'en ont pas.");
  groupe({288},
         "Couleurs\n\nChaque joueur doit avoir une couleur différente ; « Indifférent » lui donne "
         "la première couleur libre.");
  // The count and order must equal the Occitan list, since "Loyers :" appears three times and
  // nothing but its position says whether it is received, paid or the net of both.
  t.bilanLibelles = {"Richesse :",
                     "Somme :",
                     "Loyers :",
                     "Caisse de communauté/Chance :",
                     "Parc Gratuit :",
                     "Salaires :",
                     "Loyers :",
                     "Caisse de communauté/Chance :",
                     "Cautions de sortie de prison :",
                     "Impôts/Taxes :",
                     "Loyers :",
                     "Caisse de communauté/Chance :",
                     "Parc/Prison :",
                     "Salaires/Impôts-Taxes :",
                     "Bilan :"};
  t.bilanGroupes = {"Crédits", "Débits", "Total"};
  // Ends with a space, and the next field begins with one, so a player's name can be placed
  // between them without extra separators: turn 12 ends the title with " au tour N°12". Trimming
  // either string would run the words together.
  t.bilanTitre = QStringLiteral("Bilan de ");
  t.bilanTour = QStringLiteral(" au tour N°%1");
  t.titreParcGratuit = QStringLiteral("Origines des crédits du parc gratuit");
  t.originesParcGratuit = {"Caution de sortie de &prison", "Cases &Taxe de luxe / Impôts sur le revenu",
                           "Cartes &Chance / Caisse de communauté"};
  t.titreCoefAV = QStringLiteral("Coefficients des prix des automates");
  t.teteCoefAV =
      QStringLiteral("Nombre de propriétés manquantes pour compléter un groupe (acheteur/vendeur)");
  // The heading teteCoefAV explains these lines: they count what is missing to complete a group,
  // so position 2 is "Deux propriétés", two still to be acquired.
  t.lignesCoefAV = {"Aucune propriété", "Une propriété", "Deux propriétés", "Trois propriétés",
                    "Quatre propriétés"};
  t.piedCoefAV =
      QStringLiteral("Proportion de la surenchère par rapport au prix de la propriété à acheter ou à vendre");
  t.nomEvolution = QStringLiteral("Evolution");
  t.parametresEvolution = QStringLiteral("&Paramètres");
  t.dimensionsDefaut = QStringLiteral("Dimensions par défaut");
  // %1 receives the number of turns at which the horizontal axis ends; the colon and the unit
  // belong to the text.
  t.xMaxTours = QStringLiteral("Xmax: %1 tours");
  t.quadrillage = QStringLiteral("&Quadrillage");
  t.titreDmdAchAuto = QStringLiteral("Demandes d'achat des automates");
  // The mnemonics T, U, J, C, A, Q and P are distinct across the seven choices. "chaque" occurs
  // twice, so the second uses its Q to avoid the C of the first.
  t.choixDmdAchAuto = {"&Toujours",
                       "&Une fois :",
                       "&Jamais",
                       "pour &chaque automate",
                       "pour tous les &automates",
                       "pour cha&que propriété",
                       "pour toutes les &propriétés"};
  // Only the labels are translated. The date and time arrive already formatted from texteVersion,
  // as day/month/year and a 24-hour clock, so both languages show them alike.
  t.modeleVersion = QStringLiteral("Version : %1\nFichier : %2\nVersion interne : %3\nDate : %4\nHeure : %5");
  t.clavarPresentation = QStringLiteral("&Fermer");
  t.detailVersion = QStringLiteral("Détail &version");
  t.versionIntrouvable = QStringLiteral("Impossible de trouver des informations sur la version !");
  t.titreVersion = QStringLiteral("Informations sur la version");
  t.typeRecords = QStringLiteral("Type");
  t.typesRecords = {"&Général", "&Entre joueurs", "&Banque/joueurs"};
  t.titreMsgAuto = QStringLiteral("Messages des automates");
  t.tempsAffichage = QStringLiteral("&Temps d'affichage des messages");
  t.sansInfoAuto = QStringLiteral("&Pas de messages d'information");
  t.interruptionFinTour = QStringLiteral("&Interruption en fin de tour");
  t.pasDeTemps = QStringLiteral("Pas de temps d'affichage");
  t.seconde = QStringLiteral("seconde");
  t.titreNomsCases = QStringLiteral("Redéfinition des noms des cases");
  t.libelleTaxes = QStringLiteral("Taxes/Impôts");
  t.titreStatistiques = QStringLiteral("Statistiques de fréquentation");
  t.jugaireStatistiques = QStringLiteral("Joueur :");
  t.tousStatistiques = QStringLiteral("&Tous les joueurs confondus");
  t.modesStatistiques = {"&Nombre de fois", "&Pourcentage", "&Ordre de fréquentation"};
  t.cacherStatistiques = QStringLiteral("&Cacher");
  t.afficherStatistiques = QStringLiteral("A&fficher");
  t.clavarStatistiques = QStringLiteral("&Fermer");
  return t;
}

}  // namespace

// Chooses by a single comparison: Occitan gets its own wording, and any other value of edition
// gets the French. The reference stays valid until the program ends, so a window may keep it
// instead of copying the strings.
const TextesUi& textesUi(Edition edition) {
  // A local static is built when this function first runs, not during program start, and C++
  // guarantees that concurrent first calls build it once. Both languages are built on that first
  // call, whichever one is asked for; later calls only choose between them.
  static const TextesUi oc = occitan();
  static const TextesUi fr = francais();
  // Both operands are lvalues of the same type, so the conditional yields a reference to one of
  // the statics and copies nothing.
  return edition == Edition::Occitan ? oc : fr;
}

}  // namespace htwoc
