// Saved game ".htw" (1736 + 724 n bytes), its careful reading, and the text export.
#include <cmath>
#include <cstdio>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "core/texte.h"
#include "engine/partie.h"

namespace htwoc {

namespace {

// Sum of what precedes the players: 4 bytes of signature, 18 words (36), 10 coefficients (40), 30
// names (1200), pot and die (8), three words for each of 40 squares (240), 66 arrival words (132)
// and 38 card words (76). A field added to octetsPartie must be added here and in chargerOctets
// too.
constexpr size_t TAILLE_ENTETE = 1736;
constexpr size_t TAILLE_JOUEUR = 724;
constexpr size_t TAILLE_NOM_CASE = 40;
// Sixteen cp1252 characters and the terminator.
constexpr size_t TAILLE_NOM_JOUEUR = 17;
constexpr int32_t COEF_MAX = 1000;
constexpr double TEMPS_MAX = 1e9;

// The cast keeps only the low 16 bits, so 40000 would come back as -25536. Nothing is checked
// here: the ranges in `incoherence` are what make the conversion lossless.
void ecrireMot(commun::EcrivainBinaire& w, int32_t v) { w.i16(static_cast<int16_t>(v)); }

// A name field: cp1252, cut so that its terminator fits.
void ecrireNom(commun::EcrivainBinaire& w, const std::string& nom, size_t taille) {
  w.chaineFixe(commun::utf8VersCp1252(nom), taille, true);
}

// Reads a word and checks its range.
struct Lecture {
  // Faults are remembered, not reported at once: `ok` can only go from true to false, so a caller
  // may read a whole run of fields and test valide() once at its end.
  commun::LecteurBinaire r;
  bool ok = true;

  int mot() { return r.i16(); }
  // A value out of range is still returned, so the caller must test valide() before using it as an
  // index or a count.
  int mot(int min, int max) {
    const int v = r.i16();
    if (v < min || v > max) ok = false;
    return v;
  }
  bool drapeau() { return mot(0, 1) != 0; }
  int32_t lng() { return r.i32(); }
  // The whole field is consumed, but only the bytes before the first zero count. Without a
  // terminator the output keeps its former value and the read is marked as failed.
  bool nom(size_t taille, std::string& sortie) {
    const std::string brut = r.octets(taille);
    const size_t fin = brut.find('\0');
    if (fin == std::string::npos) {
      ok = false;
      return false;
    }
    sortie = commun::cp1252VersUtf8(brut.substr(0, fin));
    return true;
  }
  bool valide() const { return ok && r.ok(); }
};

// The one list of what a position must hold, for `disposer` and the saved-game reader alike (the
// position text goes through the reader): every field within what its place in the file can carry
// back unchanged, and what the rules take for granted between the fields. So whatever one entry
// takes, the file keeps and the other takes again. Empty when it holds, else what does not.
std::string incoherence(const EtatJeu& e) {
  const int n = e.nbJoueurs;
  // Everything is compared as 64-bit integers, so one helper serves words, longs and flags without
  // narrowing.
  auto dans = [](int64_t v, int64_t min, int64_t max) { return v >= min && v <= max; };
  auto mot = [&](int64_t v) { return dans(v, MOT_MIN, MOT_MAX); };
  // A name goes to the file in cp1252 with its terminator: it must come back as it was.
  auto nomTient = [](const std::string& nom, size_t taille) {
    // A zero inside the name would end it early on reading. The length is measured after
    // conversion, since an accented letter may take two bytes in UTF-8 and one in cp1252. A
    // character that cp1252 lacks fails the comparison after the way back.
    if (nom.find('\0') != std::string::npos) return false;
    const std::string brut = commun::utf8VersCp1252(nom);
    return brut.size() < taille && commun::cp1252VersUtf8(brut) == nom;
  };
  // This comes first because n bounds the player loops and the indexing further down. With at most
  // n - 1 bankruptcies, at least one player is still in the game.
  if (!dans(n, 2, NB_JOUEURS_MAX) || !dans(e.courant, 0, n - 1) || !dans(e.nbFaillites, 0, n - 1))
    return "nombre de joueurs, joueur courant ou faillites hors bornes";
  // Each bankruptcy takes the next place from the bottom: n while nobody has failed.
  if (e.compteurPlaces != n - e.nbFaillites) return "compteur de places différent des joueurs restants";
  if (!mot(e.dernierGroupeAchete)) return "dernier groupe acheté hors bornes";
  const Options& o = e.options;
  for (int v : {o.son, o.motsDePasse, o.avecEncheres, o.achatsSiToutVendu, o.achatsPrmTour, o.interruption,
                o.infoAutomate, o.creditPG, o.salaireDouble})
    if (!mot(v)) return "options hors bornes";
  if (!dans(o.delaiInfo, 0, MOT_MAX) || !dans(o.dmdAchAuto, 0, MOT_MAX)) return "options hors bornes";
  for (const auto& ligne : o.coefAV)
    for (int32_t v : ligne)
      if (!dans(v, -COEF_MAX, COEF_MAX)) return "coefficient hors bornes";
  const Plateau& P = e.plateau;
  // Street 22 travels in the blank first entry: empty there means the edition's own name.
  if (P.nomRue(NB_RUES).empty()) return "nom de case vide ou trop long";
  for (int r = 1; r <= NB_RUES; ++r)
    if (!nomTient(P.nomRue(r), TAILLE_NOM_CASE)) return "nom de case vide ou trop long";
  for (int g = 0; g < 4; ++g)
    if (!nomTient(P.nomGare(g), TAILLE_NOM_CASE)) return "nom de case vide ou trop long";
  for (int g = 0; g < 2; ++g)
    if (!nomTient(P.nomCompagnie(g), TAILLE_NOM_CASE) || !nomTient(P.nomTaxe(g), TAILLE_NOM_CASE))
      return "nom de case vide ou trop long";
  if (!dans(P.cagnotte, 0, MONTANT_MAX) || !dans(P.de1, 0, 6)) return "cagnotte ou dé hors bornes";
  for (int c = 0; c < NB_CASES; ++c) {
    const Parcours& q = P[c];
    const std::string ici = " (case " + std::to_string(c) + ")";
    // Owner 0 means nobody and owner k is player k - 1, so 3 stands for joueurs[2]. The range must
    // be settled here, before the owner serves as an index at the end of the loop.
    if (!dans(q.proprietaire, 0, n) || !dans(q.constructions, 0, HOTEL)) return "case hors bornes" + ici;
    if (!q.achetable() && (q.proprietaire || q.hypotheque)) return "case qui ne se possède pas" + ici;
    if (q.constructions &&
        (q.genre != Genre::Rue || q.hypotheque || q.proprietaire == 0 || !P.GroupeEntier(c)))
      return "constructions hors d'un groupe entier sans hypothèque" + ici;
    if (q.proprietaire && e.joueurs[static_cast<size_t>(q.proprietaire - 1)].enFaillite)
      return "case d'un joueur en faillite" + ici;
  }
  for (int g = 0; g < NB_GROUPES_ARRIVEE; ++g)
    for (int j = 0; j < NB_JOUEURS_MAX; ++j)
      if (!dans(P.arrivee(g, j), 0, NB_JOUEURS_MAX)) return "places d'arrivée hors bornes";
  const Cartes& K = e.cartes;
  // Each pack must hold each of its sixteen cards once. Every card seen sets its bit, and sixteen
  // entries can fill sixteen bits only without a repeat: two 5s and no 9 give 0xFDFF. Values out
  // of range are left out before the shift, which they would make invalid.
  for (const auto& paquet : K.ordre) {
    int vus = 0;
    for (int c : paquet)
      if (dans(c, 0, CARTES_PAR_PAQUET - 1)) vus |= 1 << c;
    if (vus != 0xFFFF) return "paquet de cartes incomplet";
  }
  if (!dans(K.paquetCourant, 0, 1) || !dans(K.carteCourante, 0, CARTES_PAR_PAQUET - 1) ||
      !dans(K.suivante[0], 0, CARTES_PAR_PAQUET - 1) || !dans(K.suivante[1], 0, CARTES_PAR_PAQUET - 1))
    return "cartes hors bornes";
  int faillites = 0, enPrison = 0;
  // Only the n seats in play are checked, as only they are written to the file.
  for (int j = 0; j < n; ++j) {
    const Joueur& J = e.joueurs[static_cast<size_t>(j)];
    const std::string qui = "joueur " + std::to_string(j) + " : ";
    if (J.numero != j || !nomTient(J.nom, TAILLE_NOM_JOUEUR)) return qui + "numéro ou nom hors bornes";
    if (!dans(J.tours, 0, MOT_MAX) || !mot(J.casesParcourues))
      return qui + "tours ou cases parcourues hors bornes";
    if (!dans(J.caseActuelle, 0, NB_CASES - 1) || !dans(J.departDeplacement, 0, NB_CASES - 1) ||
        !dans(J.cibleDeplacement, 0, NB_CASES - 1) || !dans(J.pas, -NB_CASES, NB_CASES))
      return qui + "case ou déplacement hors bornes";
    // cartesSortie is a mask with one bit for each pack, hence 0 to 3. A creditor is numbered like
    // an owner, with 0 for none.
    if (!dans(J.pion, 1, NB_JOUEURS_MAX) || !dans(J.creancier, 0, n) || !dans(J.cartesSortie, 0, 3) ||
        !dans(J.doubles, 0, 2) || !dans(J.toursEnPrison, 0, 3) || !dans(J.placeFinale, 0, NB_JOUEURS_MAX))
      return qui + "pion, créancier, cartes, doubles, prison ou place hors bornes";
    if (!dans(J.especes, 0, MONTANT_MAX)) return qui + "espèces hors bornes";
    // NaN needs its own test, because both comparisons that follow are false for it.
    if (!std::isfinite(J.tempsDeJeu) || J.tempsDeJeu < 0 || J.tempsDeJeu > TEMPS_MAX)
      return qui + "temps de jeu hors bornes";
    for (int v : J.arrets)
      if (!dans(v, 0, MOT_MAX)) return qui + "arrêts hors bornes";
    faillites += J.enFaillite;
    enPrison += J.enPrison;
  }
  if (faillites != e.nbFaillites) return "nombre de faillites faux";
  if (enPrison > 1) return "deux joueurs en prison";
  for (int paquet = 0; paquet < 2; ++paquet) {
    int detenteurs = 0;
    // Shifting by the pack number isolates its bit: a player with cartesSortie 2 holds the card of
    // pack 1 and not that of pack 0. The flag in sortieDetenue must be true exactly when one
    // player holds the card.
    for (int j = 0; j < n; ++j) detenteurs += (e.joueurs[static_cast<size_t>(j)].cartesSortie >> paquet) & 1;
    if (detenteurs > 1 || (detenteurs == 1) != K.sortieDetenue[static_cast<size_t>(paquet)])
      return "carte de sortie de prison dédoublée ou perdue";
  }
  return {};
}

}  // namespace

int Partie::dernierJoueurEcrit() const {
  // The word holds the player who played last: the turn goes to the next one on reading, unless
  // he replays. While a turn has not begun, that is the player before the current one.
  const int n = e_.nbJoueurs;
  if (e_.tourTermine || e_.rejoue) return e_.courant;
  // Adding n - 1 steps back without going negative: with four players and player 0 about to play,
  // (0 + 3) % 4 = 3 is written, and chargerOctets finds (3 + 1) % 4 = 0 again.
  return (e_.courant + n - 1) % n;
}

// Lays the state out field by field in the order chargerOctets reads it; the format has no tags,
// so swapping two lines here without doing the same there would shift meanings unnoticed. It
// checks no range itself. It is not const, because the password of each player is brought up to
// date on the way.
std::string Partie::octetsPartie() {
  commun::EcrivainBinaire w;
  const Options& o = e_.options;
  // The explicit length keeps the zero byte, which a plain C string would drop.
  w.octets(std::string_view("HTW\0", 4));
  ecrireMot(w, e_.nbJoueurs);
  ecrireMot(w, dernierJoueurEcrit());
  ecrireMot(w, e_.dernierGroupeAchete);
  ecrireMot(w, e_.envoyeEnPrison);
  ecrireMot(w, e_.rejoue);
  ecrireMot(w, e_.nbFaillites);
  ecrireMot(w, o.son);
  ecrireMot(w, e_.compteurPlaces);
  ecrireMot(w, o.avecEncheres);
  ecrireMot(w, o.motsDePasse);
  ecrireMot(w, o.achatsSiToutVendu);
  ecrireMot(w, o.achatsPrmTour);
  ecrireMot(w, o.interruption);
  ecrireMot(w, o.delaiInfo);
  ecrireMot(w, o.infoAutomate);
  ecrireMot(w, o.creditPG);
  ecrireMot(w, o.salaireDouble);
  ecrireMot(w, o.dmdAchAuto);
  for (const auto& ligne : o.coefAV)
    for (int32_t v : ligne) w.i32(v);
  const Plateau& P = e_.plateau;
  // Entry 0 is unused by the rules: it carries the name of street 22, which has no slot of its own.
  ecrireNom(w, P.nomRue(NB_RUES), TAILLE_NOM_CASE);
  for (int r = 1; r < NB_RUES; ++r) ecrireNom(w, P.nomRue(r), TAILLE_NOM_CASE);
  for (int g = 0; g < 4; ++g) ecrireNom(w, P.nomGare(g), TAILLE_NOM_CASE);
  for (int g = 0; g < 2; ++g) ecrireNom(w, P.nomCompagnie(g), TAILLE_NOM_CASE);
  for (int g = 0; g < 2; ++g) ecrireNom(w, P.nomTaxe(g), TAILLE_NOM_CASE);
  w.i32(P.cagnotte);
  w.i32(P.de1);
  for (int c = 0; c < NB_CASES; ++c) {
    ecrireMot(w, P[c].proprietaire);
    ecrireMot(w, P[c].hypotheque);
    ecrireMot(w, P[c].constructions);
  }
  for (int g = 0; g < NB_GROUPES_ARRIVEE; ++g)
    for (int j = 0; j < NB_JOUEURS_MAX; ++j) ecrireMot(w, P.arrivee(g, j));
  for (const auto& paquet : e_.cartes.ordre)
    for (int c : paquet) ecrireMot(w, c);
  ecrireMot(w, e_.cartes.paquetCourant);
  ecrireMot(w, e_.cartes.carteCourante);
  ecrireMot(w, e_.cartes.sortieDetenue[0]);
  ecrireMot(w, e_.cartes.suivante[0]);
  ecrireMot(w, e_.cartes.sortieDetenue[1]);
  ecrireMot(w, e_.cartes.suivante[1]);

  // The time of the running turn is added only to the copy written for the current player. The
  // tempsDeJeu in memory stays as it was, so saving twice in one turn does not count that time
  // twice.
  const double enCours = tempsEnCours();
  for (int j = 0; j < e_.nbJoueurs; ++j) {
    Joueur& J = joueurEnJeu(j);
    // Must come before champ(), whose bytes are what the file receives.
    J.motDePasse.mettreAJour(sel_);
    ecrireMot(w, J.numero);
    ecrireMot(w, J.tours);
    ecrireNom(w, J.nom, TAILLE_NOM_JOUEUR);
    for (uint8_t b : J.motDePasse.champ()) w.u8(b);
    for (int v : {J.caseActuelle, J.departDeplacement, J.cibleDeplacement, J.pas, J.pion, int(J.automate),
                  J.creancier, int(J.enPrison), J.cartesSortie, J.doubles, J.toursEnPrison, int(J.enFaillite),
                  int(J.peutAcheter), J.placeFinale})
      ecrireMot(w, v);
    w.i32(J.especes);
    // A derived figure, like the houses and hotels further down: the loader steps over it and
    // relies on the board.
    w.i32(nature(J, P));
    for (int32_t v : J.historique) w.i32(v);
    for (int32_t v : {J.manque, J.produitLiquidation, J.especesAvant, J.montantDu, J.capitalInitial,
                      J.loyersRecus, J.loyersPayes, J.taxesPayees, J.cartesPayees, J.cautionsPayees,
                      J.cagnotteRecue, J.salairesRecus, J.cartesRecues})
      w.i32(v);
    w.f64(J.tempsDeJeu + (j == e_.courant ? enCours : 0.0));
    ecrireMot(w, maisons(J, P));
    ecrireMot(w, hotels(J, P));
    ecrireMot(w, J.casesParcourues);
    for (int v : J.arrets) ecrireMot(w, v);
    for (bool v : J.demandesPropriete) ecrireMot(w, v);
    for (bool v : J.demandesCarte) ecrireMot(w, v);
    for (bool v : J.demandesCase) ecrireMot(w, v);
  }
  return w.prendre();
}

// Parses into a local state and replaces e_ only after the last check, so a refused file leaves
// the game in progress untouched. Each failure gives the same message, whatever the cause.
commun::Resultat Partie::chargerOctets(std::string_view octets) {
  const Textes& tx = t();
  if (octets.size() < 4 || octets.substr(0, 4) != std::string_view("HTW\0", 4))
    return commun::Resultat::Echec(tx.formatErrone);
  auto erreur = [&] { return commun::Resultat::Echec(tx.formatErrone); };
  Lecture L{commun::LecteurBinaire(octets.substr(4))};
  // The file installs the whole game: what it does not hold is what a fresh game has, so that a
  // file reads the same into any game. Only the settings stay: the automatic save, and the names,
  // colours and kinds of the seats the game leaves empty.
  EtatJeu e(edition_);
  e.options.svgAuto = e_.options.svgAuto;
  for (size_t j = 0; j < e.joueurs.size(); ++j) {
    e.joueurs[j].nom = e_.joueurs[j].nom;
    e.joueurs[j].pion = e_.joueurs[j].pion;
    e.joueurs[j].automate = e_.joueurs[j].automate;
  }
  Options& o = e.options;
  // Ranges are the position's own (`incoherence`, below); the reader checks only what it needs to
  // take the bytes apart: the size, the flags and the terminated texts.
  const int n = L.mot(2, NB_JOUEURS_MAX);
  // The player count must be known first, as it fixes the exact length: two players need 1736 + 2
  // × 724 = 3184 bytes. A file too short or too long stops here, before the fields are read.
  if (!L.valide() || octets.size() != TAILLE_ENTETE + TAILLE_JOUEUR * static_cast<size_t>(n)) return erreur();
  e.nbJoueurs = n;
  // Bounded at once because the current player is worked out from it with a modulo. A bad value is
  // caught by the next valide() test.
  const int dernier = L.mot(0, n - 1);
  e.dernierGroupeAchete = L.mot();
  e.envoyeEnPrison = L.drapeau();
  e.rejoue = L.drapeau();
  e.nbFaillites = L.mot();
  o.son = L.mot();
  e.compteurPlaces = L.mot();
  o.avecEncheres = L.mot();
  o.motsDePasse = L.mot();
  o.achatsSiToutVendu = L.mot();
  o.achatsPrmTour = L.mot();
  o.interruption = L.mot();
  o.delaiInfo = L.mot();
  o.infoAutomate = L.mot();
  o.creditPG = L.mot();
  o.salaireDouble = L.mot();
  o.dmdAchAuto = L.mot();
  for (auto& ligne : o.coefAV)
    for (int32_t& v : ligne) v = L.lng();
  Plateau& P = e.plateau;
  std::string nom;
  // An empty first entry leaves the name that the fresh state took from the edition, so street 22
  // never loses its name to a blank.
  if (L.nom(TAILLE_NOM_CASE, nom) && !nom.empty()) P.nomRue(NB_RUES) = nom;
  for (int r = 1; r < NB_RUES; ++r) L.nom(TAILLE_NOM_CASE, P.nomRue(r));
  for (int g = 0; g < 4; ++g) L.nom(TAILLE_NOM_CASE, P.nomGare(g));
  for (int g = 0; g < 2; ++g) L.nom(TAILLE_NOM_CASE, P.nomCompagnie(g));
  for (int g = 0; g < 2; ++g) L.nom(TAILLE_NOM_CASE, P.nomTaxe(g));
  P.cagnotte = L.lng();
  P.de1 = L.lng();
  for (int c = 0; c < NB_CASES; ++c) {
    P[c].proprietaire = L.mot();
    P[c].hypotheque = L.drapeau();
    P[c].constructions = L.mot();
  }
  for (int g = 0; g < NB_GROUPES_ARRIVEE; ++g)
    for (int j = 0; j < NB_JOUEURS_MAX; ++j) P.arrivee(g, j) = L.mot();
  Cartes& K = e.cartes;
  for (auto& paquet : K.ordre)
    for (int& c : paquet) c = L.mot();
  K.paquetCourant = L.mot();
  K.carteCourante = L.mot();
  K.sortieDetenue[0] = L.drapeau();
  K.suivante[0] = L.mot();
  K.sortieDetenue[1] = L.drapeau();
  K.suivante[1] = L.mot();
  // One test covers all the header reads above, since a failure stays recorded. It comes before
  // any player is parsed.
  if (!L.valide()) return erreur();

  for (int j = 0; j < n; ++j) {
    Joueur& J = e.joueurs[static_cast<size_t>(j)];
    J.numero = L.mot();
    J.tours = L.mot();
    L.nom(TAILLE_NOM_JOUEUR, J.nom);
    MotDePasse::Champ champ{};
    for (uint8_t& b : champ) b = L.r.u8();
    // A password field that lireChamp refuses makes the whole file refused.
    if (!J.motDePasse.lireChamp(champ)) L.ok = false;
    J.caseActuelle = L.mot();
    J.departDeplacement = L.mot();
    J.cibleDeplacement = L.mot();
    J.pas = L.mot();
    J.pion = L.mot();
    J.automate = L.drapeau();
    J.creancier = L.mot();
    J.enPrison = L.drapeau();
    J.cartesSortie = L.mot();
    J.doubles = L.mot();
    J.toursEnPrison = L.mot();
    J.enFaillite = L.drapeau();
    J.peutAcheter = L.drapeau();
    J.placeFinale = L.mot();
    J.especes = L.lng();
    (void)L.lng();  // goods: computed from the board
    for (int32_t& v : J.historique) v = L.lng();
    // The order of this list is the file's order and must stay the same as that of the list in
    // octetsPartie.
    for (int32_t* v : {&J.manque, &J.produitLiquidation, &J.especesAvant, &J.montantDu, &J.capitalInitial,
                       &J.loyersRecus, &J.loyersPayes, &J.taxesPayees, &J.cartesPayees, &J.cautionsPayees,
                       &J.cagnotteRecue, &J.salairesRecus, &J.cartesRecues})
      *v = L.lng();
    J.tempsDeJeu = L.r.f64();
    (void)L.mot();  // houses and hotels: counted on the board
    (void)L.mot();
    J.casesParcourues = L.mot();
    for (int& v : J.arrets) v = L.mot();
    for (size_t k = 0; k < J.demandesPropriete.size(); ++k) J.demandesPropriete[k] = L.drapeau();
    for (size_t k = 0; k < J.demandesCarte.size(); ++k) J.demandesCarte[k] = L.drapeau();
    for (size_t k = 0; k < J.demandesCase.size(); ++k) J.demandesCase[k] = L.drapeau();
    if (!L.valide()) return erreur();
  }
  if (!L.valide() || !L.r.aLaFin()) return erreur();

  // Undoes dernierJoueurEcrit: the same player goes on if he replays, otherwise the next one. A
  // game saved after player 2 of 3 (numbered from 0) finished his turn resumes with (2 + 1) % 3 =
  // 0.
  e.courant = e.rejoue ? dernier : (dernier + 1) % n;
  // Runs once the current player is known, since that field is checked too, and before anything is
  // installed.
  if (!incoherence(e).empty()) return erreur();
  e_ = std::move(e);
  chargements_ += 1;
  // The loop flag, the clock start and the pause belonged to the game just replaced; kept, they
  // would carry its timing into the loaded one.
  boucle_ = false;
  debutHorloge_.reset();
  pause_.reset();
  return {};
}

// Installs a position built in memory under the same rules as a file, but says what is wrong with
// it. Unlike chargerOctets, it leaves the loop flag, the clock and the load counter alone.
commun::Resultat Partie::disposer(const EtatJeu& etat) {
  if (const std::string pourquoi = incoherence(etat); !pourquoi.empty())
    return commun::Resultat::Echec("Position incohérente : " + pourquoi + ".");
  e_ = etat;
  return {};
}

// The bytes are complete before the file is touched, and fichier_ changes only after the write
// succeeded. A failed save thus leaves the game tied to its former file, which also gives the text
// export its name.
commun::Resultat Partie::SauvePartie(const std::filesystem::path& chemin) {
  const std::string octets = octetsPartie();
  if (!commun::ecrireFichierAtomique(chemin, octets)) return commun::Resultat::Echec(t().impossibleEcrire);
  fichier_ = chemin;
  return {};
}

commun::Resultat Partie::ChargePartie(const std::filesystem::path& chemin) {
  // The limit is one byte above the largest game, that of six players: 1736 + 6 × 724 = 6080.
  auto contenu = commun::lireFichier(chemin, TAILLE_ENTETE + TAILLE_JOUEUR * NB_JOUEURS_MAX + 1);
  if (!contenu) {
    std::error_code ec;
    // Tells two failures apart: a regular file that exists but was not read is reported as a bad
    // format, anything else as impossible to open. The error_code form keeps the test from
    // throwing.
    if (std::filesystem::is_regular_file(chemin, ec)) return commun::Resultat::Echec(t().formatErrone);
    return commun::Resultat::Echec(t().impossibleOuvrir);
  }
  auto r = chargerOctets(*contenu);
  // A refused file must not become the current one, as the export takes its name from it.
  if (r) fichier_ = chemin;
  return r;
}

// ---------------------------------------------------------------------------------------------
// Text export

std::filesystem::path Partie::nomExport(const std::filesystem::path& partie) {
  // Only the file's own name is looked at: a dot in a folder name is not an extension.
  const std::string nom = partie.filename().string();
  const size_t point = nom.rfind('.');
  // Only the last extension is replaced: "soir.2.htw" gives "soir.2.TXT". A name without a dot, or
  // whose only dot comes first, is kept whole: ".htw" gives ".htw.TXT".
  const std::string base = point == std::string::npos || point == 0 ? nom : nom.substr(0, point);
  return partie.parent_path() / (base + ".TXT");
}

namespace {
// The export is built in cp1252 from the start. The column widths in the formats count bytes, so
// an accented letter left in UTF-8 would push the rest of its line out of place.
std::string cp(std::string_view utf8) { return commun::utf8VersCp1252(utf8); }

template <typename... A>
std::string ligne(const char* format, A... args) {
  // snprintf cuts at 511 characters and always terminates, so an overlong line is shortened and
  // cannot overrun the buffer.
  char tampon[512];
  std::snprintf(tampon, sizeof tampon, format, args...);
  return tampon;
}
}  // namespace

// Builds the report in one string: players, times, ownership table, visits to each square, then
// options. The state is only read, and the translated texts pass through cp before they are
// joined.
std::string Partie::texteExport() const {
  const Textes& tx = t();
  const Plateau& P = e_.plateau;
  const int n = e_.nbJoueurs;
  std::string s;
  const std::string fichier = cp(fichier_.empty() ? std::string(tx.exportMinga) : fichier_.string());
  s += remplir(cp(tx.exportEntete), {fichier});
  const std::string oui = cp(tx.oui), non = cp(tx.non);
  for (int j = 0; j < n; ++j) {
    const Joueur& J = joueurEnJeu(j);
    // Wealth is cash plus nature. The casts to long match %ld whatever type int32_t stands for.
    // Colours are numbered from 1 and the table from 0: (1 + 5) % 6 = 0 and (6 + 5) % 6 = 5.
    s += ligne("%1d %-16s  %3s  %7ld %7ld  %3s   %3d   %2d  %-7s    %1d      %1d\n", j + 1, cp(J.nom).c_str(),
               (J.automate ? oui : non).c_str(), static_cast<long>(J.especes + nature(J, P)),
               static_cast<long>(J.especes), (J.enFaillite ? oui : non).c_str(), J.tours, J.caseActuelle,
               cp(tx.couleurs[static_cast<size_t>((J.pion + 5) % 6)]).c_str(), J.toursEnPrison,
               J.nombreCartesSortie());
  }
  s += remplir(cp(tx.exportDernier), {cp(joueurEnJeu(e_.courant).nom)});
  s += TempsDeJeu();
  for (int j = 0; j < n; ++j) s += TempsJoueur(j);
  s += cp(tx.exportLegende);
  s += remplir(cp(tx.exportPlateau), {P.cagnotte});
  for (int c = 0; c < NB_CASES; ++c) {
    const Parcours& p = P[c];
    if (!p.achetable()) continue;
    s += ligne("\n%-39s ", cp(P.nomCase(c)).c_str());
    // The building count indexes the table of wordings directly, so that table needs an entry for
    // each value from 0 to HOTEL.
    s += ligne("%-16s %-10s     %3s", cp(nomProprietaire(p.proprietaire)).c_str(),
               cp(tx.exportConstructions[static_cast<size_t>(p.constructions)]).c_str(),
               (p.hypotheque ? oui : non).c_str());
  }
  s += cp(tx.exportFrequentation);
  for (int j = 0; j < n; ++j) s += ligne("J%1d ", j + 1);
  for (int c = 0; c < NB_CASES; ++c) {
    s += ligne("\n%2d %-39s ", c, cp(P.nomCase(c)).c_str());
    for (int j = 0; j < n; ++j) s += ligne("%2d ", joueurEnJeu(j).arrets[static_cast<size_t>(c)]);
  }
  const Options& o = e_.options;
  // Taking a bool turns any non-zero value into true, so a masked bit such as creditPG & 16 can be
  // passed as it is.
  auto on = [&](bool v) { return v ? oui : non; };
  // Coefficients are stored in tenths around 1: 5 is shown as 1.5 and -3 as 0.7.
  auto ratio = [](int32_t k) { return 1.0 + k / 10.0; };
  // dmdAchAuto packs two settings: the quotient by 4, capped at 2, selects the policy, and the
  // remainder selects the detail, shown only for policy 1. So 6 gives policy 1 with detail 2,
  // while 8 and above give policy 2.
  const int frequence = std::min(o.dmdAchAuto / 4, 2);
  const std::string politique = cp(tx.exportDemandes[static_cast<size_t>(frequence)]);
  const std::string detail =
      frequence == 1 ? cp(tx.exportDemandesUneFois[static_cast<size_t>(o.dmdAchAuto % 4)]) : " ";
  // The plural "s" starts at two seconds: 1500 gives 1.5 without it, 2000 gives 2.0 with it. The
  // space otherwise keeps the width equal.
  const std::string delaiTexte =
      ligne("%3.1f ", o.delaiInfo / 1000.0) + cp(tx.exportSeconde) + (o.delaiInfo >= 2000 ? 's' : ' ');
  const auto& c1 = o.coefAV[0];
  const auto& c2 = o.coefAV[1];
  // The values fill the template by position, so their order must follow the text. The creditPG
  // bits are therefore not in numeric order.
  s += remplir(cp(tx.exportOptions), {on(o.son),
                                      on(o.motsDePasse),
                                      on(o.avecEncheres),
                                      on(o.achatsPrmTour),
                                      on(o.achatsSiToutVendu & 1),
                                      on(o.achatsSiToutVendu & 2),
                                      on(o.salaireDouble),
                                      on(o.creditPG & 16),
                                      on(o.creditPG & 8),
                                      on(o.creditPG & 1),
                                      on(o.creditPG & 4),
                                      on(o.creditPG & 2),
                                      ratio(c1[1]),
                                      ratio(c1[2]),
                                      ratio(c1[3]),
                                      ratio(c1[4]),
                                      ratio(c2[0]),
                                      ratio(c2[1]),
                                      ratio(c2[2]),
                                      ratio(c2[3]),
                                      ratio(c2[4]),
                                      politique,
                                      detail,
                                      delaiTexte,
                                      on(o.infoAutomate),
                                      on(o.interruption)});
  return s;
}

commun::ResultatDe<std::filesystem::path> Partie::ConvertitTexte(
    const std::filesystem::path& dossierParDefaut) {
  // The export goes beside the saved game and borrows its name; a game with no file yet goes to
  // the default folder. fichier_ itself does not change.
  const std::filesystem::path sortie = fichier_.empty() ? dossierParDefaut / "HTW.TXT" : nomExport(fichier_);
  if (!commun::ecrireFichierAtomique(sortie, texteExport()))
    return commun::Resultat::Echec(t().impossibleEcrire);
  return sortie;
}

}  // namespace htwoc
