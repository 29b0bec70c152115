// Every text of both editions, compared with the list recorded when they were gathered into the
// editions' data: a text changed by mistake shows here. HTWOC_REENREGISTRER=1 writes the list anew.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/ecriture_atomique.h"
#include "engine/edition.h"
#include "test/fixtures.h"

using namespace htwoc;

namespace {

// Flattens the data of both editions into one long text and compares it with a recorded file, so
// that a changed word, switch or help number shows as a difference. The overloads of p each write
// one kind of value as a named entry, and those for arrays and maps call p again on their
// elements, so nested data ends up as single entries. edition() calls p field by field in a fixed
// order, and the entries gather in one stream that texte() hands to the test. Names and order are
// part of the recorded file, so renaming or moving a call changes the result as much as editing a
// text does.
class Liste {
 public:
  // The brackets make blanks and line breaks at either end of a text visible: "\nabc" is written
  // over two lines and ends at the closing bracket. A null pointer is written as (null), because
  // streaming a null char pointer is undefined behaviour.
  void p(const std::string& nom, const char* v) { s_ << nom << "=[" << (v ? v : "(null)") << "]\n"; }
  // Writes 0 or 1. A plain number passed to p would also convert to bool and end up here, so a
  // numeric field whose value matters needs an overload of its own.
  void p(const std::string& nom, bool v) { s_ << nom << '=' << int(v) << '\n'; }
  // One announcement gives three entries, .titre, .texte and .aide. The first two go through the
  // text overload and so get its brackets and null handling; aide is streamed directly, so its
  // value is written as it stands.
  void p(const std::string& nom, const Annonce& a) {
    p(nom + ".titre", a.titre);
    p(nom + ".texte", a.texte);
    s_ << nom << ".aide=" << a.aide << '\n';
  }
  template <class T, size_t N>
  void p(const std::string& nom, const std::array<T, N>& a) {
    // The index becomes part of the name, as in rues[0], and nested arrays add one index per
    // level, as in x[1][0]. Inserting an element in the middle renumbers those after it, so a
    // single insertion shows as a change in all the entries that follow.
    for (size_t i = 0; i < N; ++i) p(nom + "[" + std::to_string(i) + "]", a[i]);
  }
  template <class T>
  void p(const std::string& nom, const std::map<int, T>& m) {
    // Braces hold the key, so m{12} is the entry under key 12 and cannot be mistaken for position
    // 12 of an array. A std::map is walked in rising key order, whatever order it was filled in,
    // which keeps the list the same from run to run.
    for (const auto& [k, v] : m) p(nom + "{" + std::to_string(k) + "}", v);
  }

  // Nothing here finds fields by itself: a field added to the edition's data stays unchecked until
  // it gets its own line below. The label repeats the field's name, and a new line also means
  // recording the list again.
  void edition(int numero, const Edition& e) {
    // The same labels come back for the second edition, so this heading is what tells the two
    // halves of the file apart.
    s_ << "== edition " << numero << '\n';
    // A switch rather than a text. It goes through the bool overload, so a change of this setting
    // shows in the list as well.
    p("stockAChaqueConstruction", e.stockAChaqueConstruction);
    // The entries from here to exportSeconde come from e.textes. The type of the field picks the
    // overload, so single texts, arrays and maps are all written with the same call. Rewording a
    // message may also mean updating the tests that look for its words with aMontre.
    p("rues", e.textes.rues);
    p("coins", e.textes.coins);
    p("gares", e.textes.gares);
    p("compagnies", e.textes.compagnies);
    p("taxes", e.textes.taxes);
    p("paquets", e.textes.paquets);
    p("cartes", e.textes.cartes);
    p("categoriesRecords", e.textes.categoriesRecords);
    p("couleurs", e.textes.couleurs);
    p("jugaireDefaut", e.textes.jugaireDefaut);
    p("banque", e.textes.banque);
    p("automate", e.textes.automate);
    p("oui", e.textes.oui);
    // This label is used again further down for the field of the same name in e.fenetres. The two
    // entries differ only by their place in the list, so the e.textes block has to stay ahead of
    // the e.fenetres block.
    p("non", e.textes.non);
    p("tourSuivant", e.textes.tourSuivant);
    p("tourRejoue", e.textes.tourRejoue);
    p("sortieParDouble", e.textes.sortieParDouble);
    p("cautionObligatoire", e.textes.cautionObligatoire);
    p("troisiemeDouble", e.textes.troisiemeDouble);
    p("rechercheAchats", e.textes.rechercheAchats);
    p("salairePasse", e.textes.salairePasse);
    p("salaireArret", e.textes.salaireArret);
    p("deplacement", e.textes.deplacement);
    p("visitePrisonnier", e.textes.visitePrisonnier);
    p("visiteSimple", e.textes.visiteSimple);
    p("pargueGratuit", e.textes.pargueGratuit);
    p("pargueVide", e.textes.pargueVide);
    p("allerPrison", e.textes.allerPrison);
    p("achete", e.textes.achete);
    p("nAchetePas", e.textes.nAchetePas);
    p("questionAchat", e.textes.questionAchat);
    p("achatAnnule", e.textes.achatAnnule);
    p("loyer", e.textes.loyer);
    p("taxe", e.textes.taxe);
    p("tireCarte", e.textes.tireCarte);
    p("gagne", e.textes.gagne);
    p("titreAchatBanque", e.textes.titreAchatBanque);
    p("titreLoyer", e.textes.titreLoyer);
    p("miseEnVente", e.textes.miseEnVente);
    p("offreAutomate", e.textes.offreAutomate);
    p("questionOffre", e.textes.questionOffre);
    p("offreHumain", e.textes.offreHumain);
    p("propositionAnnulee", e.textes.propositionAnnulee);
    p("propositionIgnoree", e.textes.propositionIgnoree);
    p("personneNAchete", e.textes.personneNAchete);
    p("adjuge", e.textes.adjuge);
    p("venteNonReglee", e.textes.venteNonReglee);
    p("proposition", e.textes.proposition);
    p("sortPrison", e.textes.sortPrison);
    p("paieCautionAuto", e.textes.paieCautionAuto);
    p("paiePasCautionAuto", e.textes.paiePasCautionAuto);
    p("questionCaution", e.textes.questionCaution);
    p("garderCarteAuto", e.textes.garderCarteAuto);
    p("utiliserCarteAuto", e.textes.utiliserCarteAuto);
    p("questionCarte", e.textes.questionCarte);
    p("carteObligatoire", e.textes.carteObligatoire);
    p("pasAssez", e.textes.pasAssez);
    p("manqueSur", e.textes.manqueSur);
    p("plusDeLiquidation", e.textes.plusDeLiquidation);
    p("pasAssezLiquide", e.textes.pasAssezLiquide);
    p("questionVenteCarte", e.textes.questionVenteCarte);
    p("vendsCarte", e.textes.vendsCarte);
    p("vendsPasCarte", e.textes.vendsPasCarte);
    p("liquidePropriete", e.textes.liquidePropriete);
    p("hypotheque", e.textes.hypotheque);
    p("vendHotel", e.textes.vendHotel);
    p("vendMaison", e.textes.vendMaison);
    p("faillite", e.textes.faillite);
    p("encheresFaillite", e.textes.encheresFaillite);
    p("heriteProprietes", e.textes.heriteProprietes);
    p("heriteArgent", e.textes.heriteArgent);
    p("doitPayer", e.textes.doitPayer);
    p("mdpDifferents", e.textes.mdpDifferents);
    p("mdpFaux", e.textes.mdpFaux);
    p("mdpVide", e.textes.mdpVide);
    p("titreAcceptation", e.textes.titreAcceptation);
    p("confirmeProposition", e.textes.confirmeProposition);
    p("choixTirer", e.textes.choixTirer);
    p("choixPayer", e.textes.choixPayer);
    p("sansConstruction", e.textes.sansConstruction);
    p("totalReparations", e.textes.totalReparations);
    p("veutCarte", e.textes.veutCarte);
    p("mdpPrix", e.textes.mdpPrix);
    p("transactionRefusee", e.textes.transactionRefusee);
    p("accepteSansMdp", e.textes.accepteSansMdp);
    p("accepteAvecMdp", e.textes.accepteAvecMdp);
    // A field separate from achatAnnule above. Both are listed, because either can be edited
    // without the other.
    p("achatAnnule2", e.textes.achatAnnule2);
    p("veutPropriete", e.textes.veutPropriete);
    p("rechercheLevees", e.textes.rechercheLevees);
    p("leveHypotheque", e.textes.leveHypotheque);
    p("rechercheConstructions", e.textes.rechercheConstructions);
    p("bastit", e.textes.bastit);
    p("nouveauLoyer", e.textes.nouveauLoyer);
    p("venteSeulement", e.textes.venteSeulement);
    p("venteCarteSeulement", e.textes.venteCarteSeulement);
    p("propositionCarte", e.textes.propositionCarte);
    p("titreAchatParticulier", e.textes.titreAchatParticulier);
    p("coutConstruction", e.textes.coutConstruction);
    p("groupeIncomplet", e.textes.groupeIncomplet);
    p("constructionAnnulee", e.textes.constructionAnnulee);
    p("coutLevee", e.textes.coutLevee);
    p("leveeAnnulee", e.textes.leveeAnnulee);
    p("manqueLiquidation", e.textes.manqueLiquidation);
    p("assezLiquide", e.textes.assezLiquide);
    p("impossibleEcrire", e.textes.impossibleEcrire);
    p("erreurSauvegarde", e.textes.erreurSauvegarde);
    p("sauvegardeFinie", e.textes.sauvegardeFinie);
    p("impossibleOuvrir", e.textes.impossibleOuvrir);
    p("formatErrone", e.textes.formatErrone);
    p("erreurChargement", e.textes.erreurChargement);
    p("chargementFini", e.textes.chargementFini);
    p("titreSauvegarde", e.textes.titreSauvegarde);
    p("titreChargement", e.textes.titreChargement);
    p("enteteRecords", e.textes.enteteRecords);
    p("titreRecords", e.textes.titreRecords);
    // Both records and titreRecords come back under the same labels in the e.fenetres part. When a
    // difference shows up on one of them, look at the neighbouring entries to see which field it
    // belongs to.
    p("records", e.textes.records);
    p("exportEntete", e.textes.exportEntete);
    p("exportMinga", e.textes.exportMinga);
    p("exportDernier", e.textes.exportDernier);
    p("exportLegende", e.textes.exportLegende);
    p("exportPlateau", e.textes.exportPlateau);
    p("exportFrequentation", e.textes.exportFrequentation);
    p("exportOptions", e.textes.exportOptions);
    p("exportConstructions", e.textes.exportConstructions);
    p("exportDemandes", e.textes.exportDemandes);
    p("exportDemandesUneFois", e.textes.exportDemandesUneFois);
    p("exportSeconde", e.textes.exportSeconde);
    // Stands directly in the edition, outside both groups, and marks the border between them: the
    // calls after it read e.fenetres.
    p("programme", e.programme);
    p("titrePlateau", e.fenetres.titrePlateau);
    p("titreEvolution", e.fenetres.titreEvolution);
    p("sectionPositions", e.fenetres.sectionPositions);
    p("menuPartie", e.fenetres.menuPartie);
    p("nouvelle", e.fenetres.nouvelle);
    p("nouvelleRapide", e.fenetres.nouvelleRapide);
    p("durbir", e.fenetres.durbir);
    p("enregistrar", e.fenetres.enregistrar);
    p("enregistrarSota", e.fenetres.enregistrarSota);
    p("svgAuto", e.fenetres.svgAuto);
    p("convertir", e.fenetres.convertir);
    p("quitar", e.fenetres.quitar);
    p("menuOpcions", e.fenetres.menuOpcions);
    p("son", e.fenetres.son);
    p("motsDePasse", e.fenetres.motsDePasse);
    p("evolucion", e.fenetres.evolucion);
    p("encheres", e.fenetres.encheres);
    p("achatsPrmTour", e.fenetres.achatsPrmTour);
    p("transactions", e.fenetres.transactions);
    p("limitees", e.fenetres.limitees);
    p("salaireDouble", e.fenetres.salaireDouble);
    p("retirarCarta", e.fenetres.retirarCarta);
    p("impots10", e.fenetres.impots10);
    p("pargue", e.fenetres.pargue);
    p("jugaires", e.fenetres.jugaires);
    p("nomsCases", e.fenetres.nomsCases);
    p("coefAV", e.fenetres.coefAV);
    p("dmdAchAuto", e.fenetres.dmdAchAuto);
    p("msgAuto", e.fenetres.msgAuto);
    p("enregistrarOpcions", e.fenetres.enregistrarOpcions);
    p("contunhar", e.fenetres.contunhar);
    p("menuInformacions", e.fenetres.menuInformacions);
    p("menuAjuda", e.fenetres.menuAjuda);
    p("regla", e.fenetres.regla);
    p("recercar", e.fenetres.recercar);
    p("plateu", e.fenetres.plateu);
    p("marcas", e.fenetres.marcas);
    p("records", e.fenetres.records);
    p("aPrepaus", e.fenetres.aPrepaus);
    p("colNom", e.fenetres.colNom);
    p("colSoma", e.fenetres.colSoma);
    p("colRiquessa", e.fenetres.colRiquessa);
    p("falhida", e.fenetres.falhida);
    p("oc", e.fenetres.oc);
    p("ocMaj", e.fenetres.ocMaj);
    p("ocQuestion", e.fenetres.ocQuestion);
    p("non", e.fenetres.non);
    p("ajuda", e.fenetres.ajuda);
    p("anullar", e.fenetres.anullar);
    p("arrestar", e.fenetres.arrestar);
    p("titreQuitar", e.fenetres.titreQuitar);
    p("texteQuitar", e.fenetres.texteQuitar);
    p("titreDes", e.fenetres.titreDes);
    p("texteMdp", e.fenetres.texteMdp);
    p("modesMdp", e.fenetres.modesMdp);
    p("mdpVideTitre", e.fenetres.mdpVideTitre);
    p("mdpVideTexte", e.fenetres.mdpVideTexte);
    p("proposicion", e.fenetres.proposicion);
    p("moins", e.fenetres.moins);
    p("plus", e.fenetres.plus);
    p("defaut", e.fenetres.defaut);
    p("titreCdc", e.fenetres.titreCdc);
    p("titreChance", e.fenetres.titreChance);
    p("questionCdc", e.fenetres.questionCdc);
    p("payerAmende", e.fenetres.payerAmende);
    p("tirerChance", e.fenetres.tirerChance);
    p("consultacion", e.fenetres.consultacion);
    p("aucuneInfo", e.fenetres.aucuneInfo);
    p("passesDepart", e.fenetres.passesDepart);
    p("tours", e.fenetres.tours);
    p("personneDepart", e.fenetres.personneDepart);
    p("enPreson", e.fenetres.enPreson);
    p("degunPreson", e.fenetres.degunPreson);
    p("pargueA", e.fenetres.pargueA);
    // Second entry with this label; the first, from e.textes, follows pargueGratuit, while this
    // one follows pargueA.
    p("pargueVide", e.fenetres.pargueVide);
    p("titreJugaires", e.fenetres.titreJugaires);
    p("automata", e.fenetres.automata);
    p("filtrePartida", e.fenetres.filtrePartida);
    p("titreDurbir", e.fenetres.titreDurbir);
    p("titreEnregistrar", e.fenetres.titreEnregistrar);
    p("aPrepausTexte", e.fenetres.aPrepausTexte);
    p("titreRecords", e.fenetres.titreRecords);
    p("fits", e.fenetres.fits);
    p("prixEtiquette", e.fenetres.prixEtiquette);
    p("ipoteca", e.fenetres.ipoteca);
    p("valeurIpoteca", e.fenetres.valeurIpoteca);
    p("levadaIpoteca", e.fenetres.levadaIpoteca);
    p("pretzConstruccion", e.fenetres.pretzConstruccion);
    p("cromparCons", e.fenetres.cromparCons);
    p("vendreConsEtiquette", e.fenetres.vendreConsEtiquette);
    p("proprietariEtiquette", e.fenetres.proprietariEtiquette);
    p("gropeComplet", e.fenetres.gropeComplet);
    p("construccionsEtiquette", e.fenetres.construccionsEtiquette);
    p("ipotecadaEtiquette", e.fenetres.ipotecadaEtiquette);
    p("laBanca", e.fenetres.laBanca);
    p("impossibli", e.fenetres.impossibli);
    p("ouiCarte", e.fenetres.ouiCarte);
    p("nonCarte", e.fenetres.nonCarte);
    p("finir", e.fenetres.finir);
    p("lignesRue", e.fenetres.lignesRue);
    p("lignesGare", e.fenetres.lignesGare);
    p("lignesCompagnie", e.fenetres.lignesCompagnie);
    p("valeursCompagnie", e.fenetres.valeursCompagnie);
    p("titresModes", e.fenetres.titresModes);
    p("actionsModes", e.fenetres.actionsModes);
    p("titreOpLiq", e.fenetres.titreOpLiq);
    p("messaEnIpoteca", e.fenetres.messaEnIpoteca);
    p("liquidacionProprietats", e.fenetres.liquidacionProprietats);
    p("vendaConstruccions", e.fenetres.vendaConstruccions);
    p("finLiquidacions", e.fenetres.finLiquidacions);
    p("titreOpAchats", e.fenetres.titreOpAchats);
    p("questionOpAchats", e.fenetres.questionOpAchats);
    p("construccion", e.fenetres.construccion);
    // Listed apart from levadaIpoteca above, which is a field of its own; the label must keep its
    // ending or two different entries would share a name.
    p("levadaIpotecaBouton", e.fenetres.levadaIpotecaBouton);
    p("sauvagarda", e.fenetres.sauvagarda);
    p("cargament", e.fenetres.cargament);
    p("seguidaJoc", e.fenetres.seguidaJoc);
    p("interrupcionJoc", e.fenetres.interrupcionJoc);
    p("titreOpAchAPart", e.fenetres.titreOpAchAPart);
    p("questionOpAchAPart", e.fenetres.questionOpAchAPart);
    p("crompaProprietats", e.fenetres.crompaProprietats);
    p("crompaCartas", e.fenetres.crompaCartas);
    p("seguidaJocAchats", e.fenetres.seguidaJocAchats);
    p("objetCarteSortie", e.fenetres.objetCarteSortie);
    p("titreCarteSortie", e.fenetres.titreCarteSortie);
    p("prixCarteSortie", e.fenetres.prixCarteSortie);
    p("offreCarteSortie", e.fenetres.offreCarteSortie);
    p("titreAide", e.fenetres.titreAide);
    p("proprietats", e.fenetres.proprietats);
    p("jugaire", e.fenetres.jugaire);
    p("index", e.fenetres.index);
    p("aideInaccessible", e.fenetres.aideInaccessible);
    p("titreChoixJoueur", e.fenetres.titreChoixJoueur);
    p("jugaireEtiquette", e.fenetres.jugaireEtiquette);
    p("anullarChoix", e.fenetres.anullarChoix);
    p("nombreJugairesEtiquette", e.fenetres.nombreJugairesEtiquette);
    p("jugaireNumero", e.fenetres.jugaireNumero);
    p("nomEtiquette", e.fenetres.nomEtiquette);
    p("couleurGroupe", e.fenetres.couleurGroupe);
    p("precedent", e.fenetres.precedent);
    p("seguent", e.fenetres.seguent);
    p("finirJoueurs", e.fenetres.finirJoueurs);
    p("anullarJoueurs", e.fenetres.anullarJoueurs);
    p("ajudaJoueurs", e.fenetres.ajudaJoueurs);
    p("jugaireDeMai", e.fenetres.jugaireDeMai);
    p("couleursPartagees", e.fenetres.couleursPartagees);
    p("couleursRadio", e.fenetres.couleursRadio);
    p("bilanJoueur", e.fenetres.bilanJoueur);
    p("statistiques", e.fenetres.statistiques);
    p("bilanLibelles", e.fenetres.bilanLibelles);
    p("bilanGroupes", e.fenetres.bilanGroupes);
    p("bilanTitre", e.fenetres.bilanTitre);
    p("bilanTour", e.fenetres.bilanTour);
    p("titreParcGratuit", e.fenetres.titreParcGratuit);
    p("originesParcGratuit", e.fenetres.originesParcGratuit);
    p("titreCoefAV", e.fenetres.titreCoefAV);
    p("teteCoefAV", e.fenetres.teteCoefAV);
    p("lignesCoefAV", e.fenetres.lignesCoefAV);
    p("piedCoefAV", e.fenetres.piedCoefAV);
    p("nomEvolution", e.fenetres.nomEvolution);
    p("parametresEvolution", e.fenetres.parametresEvolution);
    p("dimensionsDefaut", e.fenetres.dimensionsDefaut);
    p("xMaxTours", e.fenetres.xMaxTours);
    p("quadrillage", e.fenetres.quadrillage);
    p("titreDmdAchAuto", e.fenetres.titreDmdAchAuto);
    p("choixDmdAchAuto", e.fenetres.choixDmdAchAuto);
    p("modeleVersion", e.fenetres.modeleVersion);
    p("clavarPresentation", e.fenetres.clavarPresentation);
    p("detailVersion", e.fenetres.detailVersion);
    p("versionIntrouvable", e.fenetres.versionIntrouvable);
    p("titreVersion", e.fenetres.titreVersion);
    // This label and the next differ by one letter and belong to two fields. Mixing them up when
    // editing would list one field twice and leave the other unchecked.
    p("typeRecords", e.fenetres.typeRecords);
    p("typesRecords", e.fenetres.typesRecords);
    p("titreMsgAuto", e.fenetres.titreMsgAuto);
    p("tempsAffichage", e.fenetres.tempsAffichage);
    p("sansInfoAuto", e.fenetres.sansInfoAuto);
    p("interruptionFinTour", e.fenetres.interruptionFinTour);
    p("pasDeTemps", e.fenetres.pasDeTemps);
    p("seconde", e.fenetres.seconde);
    p("titreNomsCases", e.fenetres.titreNomsCases);
    p("libelleTaxes", e.fenetres.libelleTaxes);
    p("titreStatistiques", e.fenetres.titreStatistiques);
    p("jugaireStatistiques", e.fenetres.jugaireStatistiques);
    p("tousStatistiques", e.fenetres.tousStatistiques);
    p("cacherStatistiques", e.fenetres.cacherStatistiques);
    p("afficherStatistiques", e.fenetres.afficherStatistiques);
    p("clavarStatistiques", e.fenetres.clavarStatistiques);
    p("modesStatistiques", e.fenetres.modesStatistiques);
    // The last entry of an edition; the next line in the file is the heading of the second
    // edition, or the end of the list.
    p("aides", e.fenetres.aides);
  }
  // Returns a copy and leaves the stream as it is, so the test can call it once to write the file
  // and again to compare.
  std::string texte() const { return s_.str(); }

 private:
  // Shared by all the overloads, which only ever append, so the order of the calls is the order of
  // the text.
  std::ostringstream s_;
};

TEST(Edition, TousLesTextesDesDeuxEditions) {
  Liste l;
  // The numbers 0 and 1 and the order of these two calls are written into the recorded file, so
  // swapping them would make the whole comparison fail.
  l.edition(0, Edition::occitane());
  l.edition(1, Edition::francaise());
  const auto fichier = commun::test::fixture("tests/engine/textes_editions.txt");
  // The variable only has to exist; its value is not looked at. The stream is a temporary,
  // destroyed at the end of this statement, so the file is flushed and closed before it is read
  // back below. Binary mode keeps line ends as single \n bytes on Windows too, so the file matches
  // the text in memory. After such a run the comparison says nothing about the texts, and the
  // changes have to be read in the file itself.
  if (std::getenv("HTWOC_REENREGISTRER")) std::ofstream(fichier, std::ios::binary) << l.texte();
  const auto attendu = commun::lireFichier(fichier);
  // Stops the test here when the file cannot be read, since the next line dereferences the result.
  ASSERT_TRUE(attendu) << attendu.erreur();
  EXPECT_EQ(l.texte(), *attendu);
  // descriptionFichiers is not among the entries of edition(), so it is checked here for each
  // edition. STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
  // addresses.
  EXPECT_STREQ(Edition::occitane().descriptionFichiers, "Partida de Haltimori");
  EXPECT_STREQ(Edition::francaise().descriptionFichiers, "Partie de Haltimor");
}

}  // namespace
