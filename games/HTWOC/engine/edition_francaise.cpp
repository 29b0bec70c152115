// The French edition (HTW): every text of the rules and of the windows. The French wording follows
// the Occitan one message by message.
#include <initializer_list>

#include "engine/edition.h"

namespace htwoc {

namespace {

// Starts from a full copy of the Occitan texts and then overwrites field by field, so a field
// added to Textes and forgotten here shows Occitan wording rather than nothing. The copy has to
// stay first: placed lower down, it would erase the French strings set above it. It also builds
// the Occitan edition if nobody has asked for it yet, so that edition must not call francaise()
// while it is being built.
void remplirTextes(Textes& t) {
  // What the French wording does not set stays as in the Occitan one.
  t = Edition::occitane().textes;
  // A street is known by its position, so names may be reworded but not reordered. The entry at 0
  // is not a street: "Boulevard de Belleville" is at index 1 and "Rue de la Paix" at index 22.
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
  // The order is that of the two decks in Cartes: 0 is the community chest, 1 is Chance. The card
  // texts that follow keep the same order.
  t.paquets = {"Caisse de communauté", "Chance"};
  // Thirty-two texts in two runs of 16, the community chest and then Chance. Position ties a text
  // to its effect: the seventh of the first run, card 6, offers the choice between the fine and a
  // Chance card, and the last of each run is card 15, CARTE_SORTIE, the jail card that a player
  // may hold. Where a text has %s, the words around it decide what fits: "Retournez sur %s" brings
  // its own preposition, while "Allez %s" needs one inside the inserted text. Amounts are plain
  // words, to be kept in step by hand with the sums really moved.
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
  // Twelve categories told apart by position alone, so a new wording must keep its place in the
  // list.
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
  // Six colours, in the same order as couleursRadio in the window texts, where "Indifférent" comes
  // first and shifts them by one: "rouge" is 3 here and "&Rouge" is 4 there. The fifth is called
  // "mauve" here and "Magenta" there.
  t.couleurs = {"bleu", "vert", "cyan", "rouge", "mauve", "jaune"};
  // The final space separates the word from whatever is joined to it, as in "Joueur 2".
  t.jugaireDefaut = "Joueur ";
  t.banque = "La Banque";
  t.automate = "Automate";
  t.oui = "Oui";
  t.non = "Non";

  // A message is a title, a printf-style text and a help context. The context is a key of the
  // aides table filled by remplirFenetres: 231 leads to the "Tour de jeu" page. Values are
  // inserted in the order of the markers, here the player and then the square, so a rewording must
  // keep the number, the kind and the order of %s and %ld; swapping two %s still compiles and
  // shows the names in the wrong places.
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
  // The amount is inserted, not written out, because it varies: by the help page for context 235,
  // a stop on the start square pays F20000, or F40000 when the double salary option is on.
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
  // Context 0 has no page in the aides table filled below. Several Yes/No questions carry it, but
  // it is not a mark of questions: questionOffre has context 289.
  t.questionAchat = {"Achat à la Banque", "Voulez-vous acheter\nla propriété\n%s\nau prix de F%ld ?", 0};
  t.achatAnnule = {"Annulation", "\nL'opération d'achat\nde la propriété est annulée.", 223};
  t.loyer = {"Loyer", "\nVous devez payer F%ld\nà %s.", 222};
  t.tireCarte = {"", "\nTirez une carte %s.", 233};
  t.taxe = {"", "\nVous devez payer F%ld.", 221};
  t.gagne = {"Fin de partie", "\n%s,\nvous avez GAGNÉ !!!", 234};
  // These two titles stand alone and repeat the titles inside questionAchat and loyer. If one of a
  // pair is reworded, the other has to follow, or the same operation will appear under two names.
  t.titreAchatBanque = "Achat à la Banque";
  t.titreLoyer = "Loyer";

  t.miseEnVente = {"Vente aux enchères", "La propriété\n%s\nest mise en vente aux enchères.", 208};
  t.offreAutomate = {"Vente aux enchères", "%s\npropose d'acheter la propriété\n%s\nau prix de F%ld.", 206};
  t.questionOffre = {"Vente aux enchères", "%s,\nvoulez-vous proposer un prix pour\n%s\n?", 289};
  // The markers are the player, the property and then the price at which the bidding stands open.
  // The human bidder is addressed directly, unlike offreAutomate, which reports a computer's bid
  // to the others with the same three values in the same order.
  t.offreHumain = {"Vente aux enchères", "%s,\nproposez un prix pour\n%s.\nLa mise en vente se fait à F%ld.",
                   207};
  t.propositionAnnulee = {"Vente aux enchères", "\nProposition annulée.", 220};
  // An equal bid is turned down as well as a lower one. With F500 already offered, another F500 is
  // ignored, and since prices go by steps of 50 the lowest bid that counts is F550.
  t.propositionIgnoree = {"Vente aux enchères",
                          "Proposition plus petite\nou égale à la précédente.\nProposition ignorée.", 219};
  t.personneNAchete = {"Vente aux enchères", "Personne n'a acheté\nla propriété\n%s.", 215};
  t.adjuge = {"Vente aux enchères", "La propriété\n%s\nest adjugée vendue à\n%s\npour F%ld.", 217};
  t.venteNonReglee = {"Vente aux enchères",
                      "La vente de la propriété\nn'a pas pu être réglée,\nle propriétaire change.", 216};
  // A bare string without title or context, unlike its neighbours: it describes the deal, property
  // first and price second, and has no question of its own.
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
  // This asks whether to stop while money is still missing, so it expects an answer.
  // manqueLiquidation, further down, states the same shortfall as a plain announcement and
  // therefore has a help context and no question.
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
  // The inserted amount is only the cash part of the sale: the hotel turns back into four houses,
  // which the text names separately. With F5000 inserted, it reads "4 maisons + F5000".
  t.vendHotel = {"Automate", "%s\nvend à la banque l'hôtel de la propriété\n%s\nau prix de 4 maisons + F%ld.",
                 265};
  t.vendMaison = {"Automate", "%s\nvend à la banque une\nmaison de la propriété\n%s\nau prix de F%ld.", 264};
  t.faillite = {"Faillite", "\n%s,\nvous avez fait faillite.", 272};
  t.encheresFaillite = {"Faillite", "Toutes les propriétés de\n%s\nsont mises aux enchères.", 271};
  // The heir comes first and the bankrupt player second, here and in the next two messages. Both
  // are %s, so nothing but the order of the arguments keeps the debtor from being congratulated on
  // his own bankruptcy.
  t.heriteProprietes = {"Faillite",
                        "%s,\nle total des propriétés dont vous héritez\nà la suite de la faillite de\n%s\na "
                        "une valeur de F%ld.",
                        270};
  t.heriteArgent = {
      "Faillite", "%s,\nà la suite de la faillite de\n%s\n(liquidations + intérêts),\nvous héritez de F%ld.",
      268};
  // The counterpart of heriteArgent, with the same three values in the same order: there the
  // balance of liquidations and interest goes to the heir, here he has to pay it.
  t.doitPayer = {"Faillite",
                 "%s,\nà la suite de la faillite de\n%s\n(liquidations + intérêts),\nvous devez payer F%ld.",
                 269};

  // One message covers two refusals, two entries that differ and an empty one, so the wording has
  // to remain true of both.
  t.mdpDifferents = {
      "Mot de passe",
      "Vous n'avez pas entré\nle même mot de passe ou\nvotre mot de passe est vide.\nRecommencez.", 280};
  t.mdpFaux = {"Mot de passe", "\nVotre mot de passe est faux.", 279};
  // The same warning exists as mdpVideTexte in the window texts, word for word. Both have to be
  // edited together.
  t.mdpVide = {"Mot de passe",
               "Attention !\nSi votre mot de passe est vide, aucun contrôle par mot de passe ne sera "
               "effectué pour vous.\nÊtes-vous sûr de vouloir le laisser vide ?",
               0};
  t.titreAcceptation = "Acceptation de %s";
  t.confirmeProposition = "%s\nConfirmez-vous cette proposition ?";

  // This and choixPayer announce a computer's two possible answers to community chest card 6; a
  // human answers through the buttons payerAmende and tirerChance.
  t.choixTirer = {"Automate", "\n%s\nchoisit de tirer une carte CHANCE.", 282};
  t.choixPayer = {"Automate", "\n%s\nchoisit de payer F1000.", 281};
  t.sansConstruction = {"Réparations", "\nVous n'avez pas de construction.", 283};
  t.totalReparations = {"Réparations", "\nLe total de vos dépenses\ns'élève à F%ld.", 284};

  t.veutCarte = {"Automate", "%s\nvoudrait acheter la carte\nde sortie de prison à\n%s\nau prix de F%ld.",
                 247};
  // The seller consents in one of two ways: by typing his password after this message, or, without
  // a password, through accepteSansMdp, which simply states that he accepts. Both begin with the
  // seller's name and then give the price.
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
  // The two floors are worded differently. For F10000, this text says that the property goes only
  // above F10000, while the next says that a jail card is not sold below F10000, which leaves
  // F10000 itself acceptable.
  t.venteSeulement = {"Automate", "%s\nne vend la propriété\n%s\nqu'à un prix supérieur à F%ld.", 277};
  t.venteCarteSeulement = {"Automate", "\n%s\nne vend pas sa (ses) carte(s) de prison en dessous de F%ld.",
                           278};
  t.propositionCarte = "\nLa carte de sortie de prison à F%ld.";
  t.titreAchatParticulier = "Achat à un particulier";

  t.coutConstruction = {"Construction", "\nVos achats s'élèvent à F%ld.", 242};
  // Building needs a complete group free of mortgages, as the help for contexts 239 to 242
  // explains. This message is for a group that has lost that state, through a mortgage or a sale.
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

  // First piece of the text export. The column heads are aligned with spaces, so the rows printed
  // below them depend on these widths, and the abbreviations are explained one by one in
  // exportLegende: renaming "CSdP" here means renaming it there.
  t.exportEntete =
      "Dernier fichier ouvert : %s\n\nInformations sur les joueurs\n\nJ Nom des joueurs   Auto? "
      "Richesse  Somme Fail? Tours PosP Couleur TpsPri CSdP\n";
  t.exportMinga = "aucun";
  // Six time columns, one for each possible player. The text ends with a line break and one space,
  // which already begins the row of figures.
  t.exportDernier =
      "\n  Dernier joueur à avoir joué : %s.\n\n  Durée  TpsJ1 TpsJ2 TpsJ3 TpsJ4 TpsJ5 TpsJ6\n ";
  t.exportLegende =
      "\n\nLégende :\nAuto?....Indique si le joueur est un automate.\nFail?....Indique si le joueur est en "
      "faillite (hors-jeu).\nPosP.....Position du pion sur le plateau de jeu\n         (voir les n° de "
      "cases aux statistiques de fréquentation).\nTpsPri...Indique depuis combien de tours le joueur est "
      "en prison.\nCSdP.....Nombre de cartes de sortie de prison que le joueur possède.\nTpsJx....Temps "
      "de jeu du joueur x.\n";
  // This ends without a line break, as does exportFrequentation: what is written next either
  // continues the heading or has to begin with its own line break.
  t.exportPlateau =
      "\nParc Gratuit : F%ld.\n\nÉtat des propriétés\n\nNoms des propriétés                     "
      "Propriétaire   Construction Hypothèque";
  t.exportFrequentation =
      "\n\n\nStatistiques de fréquentation\n\nN° Noms des cases                          ";
  // One format for 26 values: twelve options as %s, nine coefficients as %4.1f, then five more %s.
  // The buyer has four coefficients and the seller five; the wider gap before the buyer's row puts
  // its values under 1 to 4, because a buyer with nothing missing already owns the group. "10 %%"
  // prints "10 %"; with a single sign, the format would read it as the start of another value and
  // shift what follows.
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
  // The index is the number of buildings: 0 is bare ground, 1 to 4 are houses and 5 is the hotel.
  // lignesRue in the window texts follows the same scale.
  t.exportConstructions = {"Terrain nu", "1 maison", "2 maisons", "3 maisons", "4 maisons", "Hôtel"};
  // From never to always, the reverse of the first three entries of choixDmdAchAuto, so an index
  // into one list must not be used in the other. The space after "1 fois" is needed because the
  // two %s of the export touch: "1 fois " and "par automate, par propriété" make one phrase.
  t.exportDemandes = {"Jamais", "1 fois ", "Toujours"};
  // Four combinations of two choices, with the property changing fastest: adding 2 to the index
  // passes from each computer player to all of them, adding 1 from each property to all of them.
  // Index 2 is thus all computers, property by property.
  t.exportDemandesUneFois = {"par automate, par propriété", "par automate, toutes les propriétés",
                             "pour tous les automates, par propriété",
                             "pour tous les automates, toutes les propriétés"};
  t.exportSeconde = "seconde";
}

// Unlike remplirTextes, this does not begin with the Occitan wording: a field left out keeps the
// default value it had in the fresh Edition, so every new window text needs its French line here.
// Values are marked %1, %2 and so on instead of %s and %ld; the two styles are not
// interchangeable, and a marker of the wrong style would not be replaced. Numbered markers may
// change places in a sentence.
void remplirFenetres(TextesFenetres& t) {
  t.titrePlateau = "Haltimor";
  t.titreEvolution = "Evolution";
  t.sectionPositions = "Positions";
  t.menuPartie = "&Partie";
  // The & marks the letter that works as the keyboard shortcut. From here to quitar the letters
  // are N, R, O, E, S, A, C and Q, with no repeat; a new wording should keep them distinct, or one
  // key will stand for two entries.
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
  // The first button corresponds to true from choisirAmende and the second to false, which leads
  // to a Chance card.
  t.payerAmende = "&Payer F1000";
  t.tirerChance = "&Tirer une carte Chance";
  t.consultacion = "Consultation";
  t.aucuneInfo = "\nAucune information sur cette case.";
  t.passesDepart = "Sont passés par la case 'Départ' :";
  // The leading line break lets these entries be added one after another beneath passesDepart,
  // each on its own line.
  t.tours = "\n%1 (%2 fois)";
  t.personneDepart = "Personne n'est passé par la case 'Départ'.";
  t.enPreson = "%1 est en prison.";
  t.degunPreson = "Il n'y a personne en prison.";
  t.pargueA = "Le Parc Gratuit est à F%1.";
  t.pargueVide = "\nLe Parc Gratuit est vide.";
  t.titreJugaires = "Définition des joueurs";
  t.automata = "Automate";
  // The part in parentheses is the pattern that selects the files, not wording: only "Parties" may
  // be translated.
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
  t.lignesRue = {"Terrain nu", "1 maison", "2 maisons", "3 maisons", "4 maisons", "Hôtel"};
  // Here the first entry is for one station, so the index is the number owned minus one: three
  // stations are at index 2. In lignesRue just above, the index is the number itself.
  t.lignesGare = {"1 gare", "2 gares", "3 gares", "4 gares"};
  t.lignesCompagnie = {"1 compagnie", "2 compagnies"};
  // Goes entry by entry with lignesCompagnie. A throw of 7 costs F2800 when the owner has one
  // company and F7000 when he has both.
  t.valeursCompagnie = {"Désx400", "Désx1000"};
  t.titresModes = {"Consultation",       "Construction",           "Achat d'une propriété",    "Hypothèque",
                   "Levée d'hypothèque", "Vente de constructions", "Liquidation de propriétés"};
  // Seven actions in the order of titresModes, so that index 3 gives both the "Hypothèque" title
  // and the "Hypothéquer" button. The first, for consultation, has no %1 because nothing is paid;
  // the other six need the amount.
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
  // The shortcut is G, and U for the next button, because C already belongs to "Construction" and
  // S to "Sauvegarde" in the same set of operations.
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
  // Says the same as veutCarte in the rules' texts, with numbered markers: %1 is the buyer, %2 the
  // holder of the card and %3 the price. A change of wording concerns both.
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
  // Seven choices for six colours: index 0 leaves the choice to the game, which gives the first
  // free colour, and a real colour is its index in couleurs plus one.
  t.couleursRadio = {"&Indifférent", "&Bleu", "&Vert", "C&yan", "&Rouge", "&Magenta", "&Jaune"};
  t.bilanJoueur = "&Bilan d'un joueur";
  t.statistiques = "&Statistiques de fréquentation";
  // Help pages by context number. This assignment replaces the whole table, so it must come before
  // the calls to groupe below, whose entries it would otherwise erase. Contexts 300 to 320 have a
  // page of their own; those of the messages share pages and are added afterwards.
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
  // Stores one text under several contexts, so that related messages open the same page. The
  // numbers are the third values of the messages in remplirTextes. The lists below share no number
  // with one another or with the table above; keep it so, since emplace on a map leaves an
  // existing entry unchanged and a repeated number would silently keep its first text.
  auto groupe = [&t](std::initializer_list<int> contextes, const char* texte) {
    for (int c : contextes) t.aides.emplace(c, texte);
  };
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
  // By this rule, lifting the mortgage on a property priced at F20000 costs F11000. Cancelled
  // purchases share the page because they follow the same principle: an operation that cannot be
  // paid changes nothing.
  groupe({223, 237, 238, 243},
         "Hypothèque et annulation\n\nLa levée d'une hypothèque coûte 55 % du "
         "prix. Une opération qui ne peut être payée est annulée sans rien changer.");
  groupe({239, 240, 241, 242},
         "Construction\n\nOn construit uniformément sur un groupe complet sans "
         "hypothèque : une maison par rue, jusqu'à l'hôtel.");
  groupe({244, 245, 246, 247, 248},
         "Achat entre joueurs\n\nL'acheteur propose un prix ; le vendeur "
         "l'accepte (avec son mot de passe s'il en a un) ou le refuse.");
  // The longest list, because computers announce most of what they do under contexts of their own.
  // A new announcement for them needs its number added here to open this page.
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
  // Contexts 286, 287 and 288 are not used by the messages of remplirTextes. The file and section
  // names are written out here, not taken from the edition's programme field.
  groupe({286}, "Fichier d'aide\n\nLe chemin du fichier d'aide est dans HTW.INI, section [Fichiers].");
  groupe({287},
         "Consultation\n\nUn double clic sur une propriété, le Départ, la Prison ou le Parc "
         "Gratuit donne des informations ; les autres cases n'en ont pas.");
  groupe({288},
         "Couleurs\n\nChaque joueur doit avoir une couleur différente ; « Indifférent » lui donne "
         "la première couleur libre.");
  // Fifteen labels read by position, since several are identical. After wealth and cash come four
  // credits (2 to 5), four debits (6 to 9), four totals (10 to 13) and the final balance (14). The
  // three blocks run in parallel: "Parc/Prison" at 12 joins the credit at 4 and the debit at 8.
  // bilanGroupes names the blocks in the same order.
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
  // The final space here and the leading space of bilanTour surround the player's name: "Bilan de
  // Joueur 2 au tour N°12".
  t.bilanTitre = "Bilan de ";
  t.bilanTour = " au tour N°%1";
  t.titreParcGratuit = "Origines des crédits du parc gratuit";
  // The same three sources, in the same order, as the "Parc gratuit" lines of exportOptions.
  t.originesParcGratuit = {"Caution de sortie de &prison", "Cases &Taxe de luxe / Impôts sur le revenu",
                           "Cartes &Chance / Caisse de communauté"};
  t.titreCoefAV = "Coefficients des prix des automates";
  t.teteCoefAV = "Nombre de propriétés manquantes pour compléter un groupe (acheteur/vendeur)";
  // The index is the number of properties missing from the group, 0 to 4, like the columns of the
  // export. The coefficient multiplies the price of the property: at 1.5, a property of F10000 is
  // offered or asked for at F15000.
  t.lignesCoefAV = {"Aucune propriété", "Une propriété", "Deux propriétés", "Trois propriétés",
                    "Quatre propriétés"};
  t.piedCoefAV = "Proportion de la surenchère par rapport au prix de la propriété à acheter ou à vendre";
  t.nomEvolution = "Evolution";
  t.parametresEvolution = "&Paramètres";
  t.dimensionsDefaut = "Dimensions par défaut";
  t.xMaxTours = "Xmax: %1 tours";
  t.quadrillage = "&Quadrillage";
  t.titreDmdAchAuto = "Demandes d'achat des automates";
  // Three groups in one list: how often (0 to 2), for which computers (3 and 4) and for which
  // properties (5 and 6). The last two groups complete "Une fois" and combine into the four
  // phrases of exportDemandesUneFois.
  t.choixDmdAchAuto = {"&Toujours",
                       "&Une fois :",
                       "&Jamais",
                       "pour &chaque automate",
                       "pour tous les &automates",
                       "pour cha&que propriété",
                       "pour toutes les &propriétés"};
  t.modeleVersion = "Version : %1\nFichier : %2\nVersion interne : %3\nDate : %4\nHeure : %5";
  t.clavarPresentation = "&Fermer";
  t.detailVersion = "Détail &version";
  t.versionIntrouvable = "Impossible de trouver des informations sur la version !";
  t.titreVersion = "Informations sur la version";
  t.typeRecords = "Type";
  t.typesRecords = {"&Général", "&Entre joueurs", "&Banque/joueurs"};
  t.titreMsgAuto = "Messages des automates";
  t.tempsAffichage = "&Temps d'affichage des messages";
  // The option is worded as an absence, while the export has a line "Messages d'informations": a
  // ticked box here means "Non" there.
  t.sansInfoAuto = "&Pas de messages d'information";
  t.interruptionFinTour = "&Interruption en fin de tour";
  t.pasDeTemps = "Pas de temps d'affichage";
  t.seconde = "seconde";
  t.titreNomsCases = "Redéfinition des noms des cases";
  t.libelleTaxes = "Taxes/Impôts";
  t.titreStatistiques = "Statistiques de fréquentation";
  t.jugaireStatistiques = "Joueur :";
  t.tousStatistiques = "&Tous les joueurs confondus";
  t.modesStatistiques = {"&Nombre de fois", "&Pourcentage", "&Ordre de fréquentation"};
  t.cacherStatistiques = "&Cacher";
  t.afficherStatistiques = "A&fficher";
  t.clavarStatistiques = "&Fermer";
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// language guarantees that concurrent first calls build it once. The lambda fills a local Edition
// before the constant is initialised from it, which lets the fields be assigned one by one even
// though the result is const.
const Edition& Edition::francaise() {
  static const Edition edition = [] {
    // The braces give the fields a defined starting value, on which remplirFenetres depends for
    // whatever it does not set.
    Edition e{};
    e.programme = "HTW";
    e.descriptionFichiers = "Partie de Haltimor";
    // Computers check the stock once, before they start building, and not again for each building
    // they add.
    e.stockAChaqueConstruction = false;
    // The two fillers write to separate halves of the edition and may run in either order.
    remplirTextes(e.textes);
    remplirFenetres(e.fenetres);
    return e;
  }();
  return edition;
}

}  // namespace htwoc
