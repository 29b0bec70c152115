// A position laid out by hand: a played game's state with fields set from the input, most often to
// the values at and past their limits. Refused, it gives its reason in French and leaves the game
// as it was; taken, it saves to bytes that the reader takes, that read back to the same position and
// are written the same again, and the game plays on from it and stays readable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/partie.h"
#include "fixtures/etat_essai.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_partout.h"

namespace {

using commun::fuzz::Entree;
using commun::fuzz::verifier;
using namespace htwoc;

// Neighbouring entries such as 32767 and 32768, or MONTANT_MAX and MONTANT_MAX + 1, test both
// sides of a limit. An input byte picks the entry by position, so adding, removing or moving one
// changes what existing inputs do.
constexpr int32_t EXTREMES[] = {0,           1,
                                -1,          2,
                                3,           5,
                                6,           7,
                                15,          16,
                                39,          40,
                                41,          99,
                                100,         -4,
                                32767,       32768,
                                -32768,      -32769,
                                40000,       -40000,
                                70000,       1000,
                                MONTANT_MAX, MONTANT_MAX + 1,
                                INT32_MAX,   INT32_MIN};
constexpr size_t NB_EXTREMES = sizeof EXTREMES / sizeof EXTREMES[0];

// Mostly a value from the table above, else any 32-bit value.
int32_t valeur(Entree& in) {
  // Bytes below 4 * 28 = 112 pick from the table by remainder, so 30 gives index 2, the value -1.
  // Bytes from 112 up take a whole int32_t from the input instead.
  const uint8_t mode = in.octet();
  if (mode < 4 * NB_EXTREMES) return EXTREMES[mode % NB_EXTREMES];
  return in.valeur<int32_t>();
}

// Makes one change to the copy `e`, without regard to whether the result is coherent, since
// disposer is what judges it. The four draws come first and in a fixed order, even for a case that
// ignores some of them, and only the two name cases read further input.
void muter(EtatJeu& e, Entree& in) {
  const uint8_t quoi = in.octet();
  const int32_t v = valeur(in);
  // The range is the whole table of seats, not nbJoueurs, so a seat outside the current game can
  // be changed too.
  const int j = in.octet() % NB_JOUEURS_MAX;
  const size_t k = in.octet();
  Joueur& J = e.joueurs[static_cast<size_t>(j)];
  Options& o = e.options;
  Plateau& P = e.plateau;
  Cartes& K = e.cartes;
  const int c = static_cast<int>(k % NB_CASES);
  // The divisor must equal the number of cases: a new case 62 would not be reached until it is
  // raised. It would also change which case existing input bytes select.
  switch (quoi % 62) {
    case 0:
      e.nbJoueurs = v;
      break;
    case 1:
      e.courant = v;
      break;
    case 2:
      e.rejoue = v & 1;
      break;
    case 3:
      e.nbFaillites = v;
      break;
    case 4:
      e.envoyeEnPrison = v & 1;
      break;
    case 5:
      e.compteurPlaces = v;
      break;
    case 6:
      e.dernierGroupeAchete = v;
      break;
    case 7:
      e.tourTermine = v & 1;
      break;
    case 8:
      e.interruption = v;
      break;
    case 9:
      o.son = v;
      break;
    case 10:
      o.motsDePasse = v;
      break;
    case 11:
      o.avecEncheres = v;
      break;
    case 12:
      o.achatsSiToutVendu = v;
      break;
    case 13:
      o.achatsPrmTour = v;
      break;
    case 14:
      o.interruption = v;
      break;
    case 15:
      o.delaiInfo = v;
      break;
    case 16:
      o.infoAutomate = v;
      break;
    case 17:
      o.creditPG = v;
      break;
    case 18:
      o.salaireDouble = v;
      break;
    case 19:
      o.dmdAchAuto = v;
      break;
    case 20:
      // One byte gives both indexes: k = 13 gives row 1 and, from 6 % 5, column 1.
      o.coefAV[k % 2][k / 2 % 5] = v;
      break;
    case 21:
      P.cagnotte = v;
      break;
    case 22:
      P.de1 = v;
      break;
    case 23:
      P.de2 = v;
      break;
    case 24:
      P[c].proprietaire = v;
      break;
    case 25:
      P[c].hypotheque = v & 1;
      break;
    case 26:
      P[c].constructions = v;
      break;
    case 27:
      P.arrivee(static_cast<int>(k % NB_GROUPES_ARRIVEE), j) = v;
      break;
    case 28:
      // Street names are numbered from 1, hence the + 1 after the remainder.
      P.nomRue(static_cast<int>(k % NB_RUES) + 1) = in.texte();
      break;
    case 29:
      K.ordre[k % 2][k / 2 % CARTES_PAR_PAQUET] = v;
      break;
    case 30:
      K.paquetCourant = v;
      break;
    case 31:
      K.carteCourante = v;
      break;
    case 32:
      K.sortieDetenue[k % 2] = v & 1;
      break;
    case 33:
      K.suivante[k % 2] = v;
      break;
    case 34:
      J.tours = v;
      break;
    case 35:
      J.caseActuelle = v;
      break;
    case 36:
      J.departDeplacement = v;
      break;
    case 37:
      J.cibleDeplacement = v;
      break;
    case 38:
      J.pas = v;
      break;
    case 39:
      J.pion = v;
      break;
    case 40:
      J.automate = v & 1;
      break;
    case 41:
      J.creancier = v;
      break;
    case 42:
      J.enPrison = v & 1;
      break;
    case 43:
      J.cartesSortie = v;
      break;
    case 44:
      J.doubles = v;
      break;
    case 45:
      J.toursEnPrison = v;
      break;
    case 46:
      J.enFaillite = v & 1;
      break;
    case 47:
      J.peutAcheter = v & 1;
      break;
    case 48:
      J.placeFinale = v;
      break;
    case 49:
      J.especes = v;
      break;
    case 50:
      J.historique[k % NB_HISTORIQUE] = v;
      break;
    case 51: {
      // A table of pointers lets one case cover thirteen amounts. The 13 in the remainder below
      // must follow the length of this list.
      int32_t* stats[] = {&J.manque,         &J.produitLiquidation, &J.especesAvant,  &J.montantDu,
                          &J.capitalInitial, &J.loyersRecus,        &J.loyersPayes,   &J.taxesPayees,
                          &J.cartesPayees,   &J.cautionsPayees,     &J.cagnotteRecue, &J.salairesRecus,
                          &J.cartesRecues};
      *stats[k % 13] = v;
      break;
    }
    case 52:
      // When k is a multiple of 3 the value is multiplied by 1000 in floating point, which reaches
      // times past the 32-bit range without integer overflow.
      J.tempsDeJeu = static_cast<double>(v) * (k % 3 == 0 ? 1e3 : 1.0);
      break;
    case 53:
      J.casesParcourues = v;
      break;
    case 54:
      J.arrets[static_cast<size_t>(c)] = v;
      break;
    case 55:
      J.demandesCase[static_cast<size_t>(c)] = v & 1;
      break;
    case 56:
      J.nom = in.texte();
      break;
    case 57:
      J.choisitDes = v & 1;
      break;
    // Changes of several fields at once, as play makes them, so that what holds together is reached.
    case 58:  // the square passes to player j, with buildings (from an owner the board can hold)
      // An earlier change through case 24 may have left any number as owner, hence the test before
      // donnerCase. The sign of v decides the mortgage, and the unsigned cast keeps the building
      // count between 0 and HOTEL even when v is negative.
      if (P[c].proprietaire >= 0 && P[c].proprietaire <= NB_JOUEURS_MAX)
        essai::donnerCase(P, c, j, static_cast<int>(static_cast<uint32_t>(v) % (HOTEL + 1)), v < 0);
      break;
    case 59:  // player j goes bankrupt with nothing left
      // Earlier changes may have put any value in these counters. The bounds keep the additions
      // and subtractions below from overflowing, and a player already bankrupt is not counted
      // twice.
      if (!J.enFaillite && e.nbFaillites >= 0 && e.nbFaillites < NB_JOUEURS_MAX && e.compteurPlaces > 0 &&
          e.compteurPlaces <= NB_JOUEURS_MAX) {
        J.enFaillite = true;
        J.especes = 0;
        e.nbFaillites += 1;
        e.compteurPlaces -= 1;
        // The player takes the place the counter held before it went down: from 3 it drops to 2
        // and placeFinale is 3.
        J.placeFinale = e.compteurPlaces + 1;
        // Owners are stored as the player's index plus one, so player 0 owns the squares marked 1.
        // Passing -1 leaves the square without a player.
        for (int q = 0; q < NB_CASES; ++q)
          if (P[q].proprietaire == j + 1) essai::donnerCase(P, q, -1);
      }
      break;
    case 60:  // player j alone in prison
      for (Joueur& autre : e.joueurs) autre.enPrison = false;
      J.enPrison = true;
      // The unsigned cast keeps the result in 0 to 2: INT32_MIN gives 2, where a signed remainder
      // would give -2.
      J.toursEnPrison = static_cast<int>(static_cast<uint32_t>(v) % 3);
      break;
    case 61: {  // a jail card passes to player j
      // cartesSortie is a bit mask, 1 for the first pack and 2 for the second. The bit is cleared
      // for everyone before it is set for player j, so the card has one holder, and sortieDetenue
      // is set to agree.
      const int carte = 1 << (k % 2);
      for (Joueur& autre : e.joueurs) autre.cartesSortie &= ~carte;
      J.cartesSortie |= carte;
      K.sortieDetenue[k % 2] = true;
      break;
    }
  }
}

// Empty when `b`, read from the file of `a`, is the same position as far as the file holds it.
std::string ecartPosition(const EtatJeu& a, const EtatJeu& b) {
  // This count is a divisor below, so it must not be zero. The only caller passes a state that
  // disposer has already taken.
  const int n = a.nbJoueurs;
  // The file holds who played last: a turn over and not replayed reads as the next player's turn.
  const int courant = a.tourTermine && !a.rejoue ? (a.courant + 1) % n : a.courant;
  // tourTermine is not compared directly but through the expected player: with 3 players, player
  // 2's finished turn without a replay must read back as player 0.
  if (std::tie(a.nbJoueurs, a.rejoue, a.nbFaillites, a.envoyeEnPrison, a.compteurPlaces,
               a.dernierGroupeAchete) != std::tie(b.nbJoueurs, b.rejoue, b.nbFaillites, b.envoyeEnPrison,
                                                  b.compteurPlaces, b.dernierGroupeAchete) ||
      b.courant != courant)
    return "état de la partie";
  // svgAuto is copied from the other side so that it cannot count as a difference, while the other
  // options still go through the one equality test.
  Options oa = a.options;
  oa.svgAuto = b.options.svgAuto;
  if (!(oa == b.options)) return "options";
  const Plateau &P = a.plateau, &Q = b.plateau;
  if (P.cagnotte != Q.cagnotte || P.de1 != Q.de1) return "cagnotte ou dé";
  for (int c = 0; c < NB_CASES; ++c)
    if (std::tie(P[c].proprietaire, P[c].hypotheque, P[c].constructions) !=
        std::tie(Q[c].proprietaire, Q[c].hypotheque, Q[c].constructions))
      return "case " + std::to_string(c);
  for (int g = 0; g < NB_GROUPES_ARRIVEE; ++g)
    for (int j = 0; j < NB_JOUEURS_MAX; ++j)
      if (P.arrivee(g, j) != Q.arrivee(g, j)) return "places d'arrivée";
  for (int r = 1; r <= NB_RUES; ++r)
    if (P.nomRue(r) != Q.nomRue(r)) return "nom de rue";
  for (int g = 0; g < 4; ++g)
    if (P.nomGare(g) != Q.nomGare(g)) return "nom de gare";
  for (int g = 0; g < 2; ++g)
    if (P.nomCompagnie(g) != Q.nomCompagnie(g) || P.nomTaxe(g) != Q.nomTaxe(g)) return "nom de case";
  const Cartes &K = a.cartes, &L = b.cartes;
  if (std::tie(K.ordre, K.paquetCourant, K.carteCourante, K.sortieDetenue, K.suivante) !=
      std::tie(L.ordre, L.paquetCourant, L.carteCourante, L.sortieDetenue, L.suivante))
    return "cartes";
  // The tuple holds references, not copies, so both players must outlive the comparison.
  // choisitDes is absent because the saved file does not hold it.
  auto champs = [](const Joueur& J) {
    return std::tie(J.numero, J.nom, J.motDePasse, J.caseActuelle, J.departDeplacement, J.cibleDeplacement,
                    J.pas, J.tours, J.pion, J.automate, J.creancier, J.enPrison, J.cartesSortie, J.doubles,
                    J.toursEnPrison, J.enFaillite, J.peutAcheter, J.placeFinale, J.arrets,
                    J.demandesPropriete, J.demandesCarte, J.demandesCase, J.especes, J.historique, J.manque,
                    J.produitLiquidation, J.especesAvant, J.montantDu, J.capitalInitial, J.loyersRecus,
                    J.loyersPayes, J.taxesPayees, J.cartesPayees, J.cautionsPayees, J.cagnotteRecue,
                    J.salairesRecus, J.cartesRecues, J.tempsDeJeu, J.casesParcourues);
  };
  // Seats from n upward are not compared, even if a change touched them.
  for (int j = 0; j < n; ++j)
    if (champs(a.joueurs[static_cast<size_t>(j)]) != champs(b.joueurs[static_cast<size_t>(j)]))
      return "joueur " + std::to_string(j);
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Entree in(data, size);
  essai::Banc banc(Edition::occitane());
  Partie& partie = banc.partie;
  // The remainder runs from 0 to NB_JOUEURS_MAX - 2, which gives 2 to NB_JOUEURS_MAX players.
  const int n = 2 + in.octet() % (NB_JOUEURS_MAX - 1);
  partie.NouvellePartie(n);
  for (int j = 0; j < n; ++j) partie.definirAutomate(j, true);
  // Between 0 and 39 turns are asked for, so the changes start from a new game or one well under
  // way. Play stops sooner if the loop no longer answers Continue.
  essai::jouerTours(partie, in.octet() % 40);
  EtatJeu e = partie.etat();
  // Changes add up on the same copy, and a later one may overwrite an earlier one. The game itself
  // is not touched until disposer.
  for (int i = 0; i < 16 && !in.vide(); ++i) muter(e, in);

  const std::string octetsAvant = partie.octetsPartie(), texteAvant = partie.texte();
  if (auto r = partie.disposer(e); !r) {
    // Finding the prefix at position 0 means the message starts with it. The comparison is by
    // bytes, so accents and spaces must match exactly.
    verifier(r.erreur().rfind("Position incohérente : ", 0) == 0, "un refus donne sa raison en français");
    verifier(partie.octetsPartie() == octetsAvant && partie.texte() == texteAvant,
             "un refus laisse la partie comme elle était");
    return 0;
  }
  const std::string octets = partie.octetsPartie();
  // A second game does the reading, so nothing left in the first can hide a field that the file
  // fails to carry.
  essai::Banc autre(Edition::occitane());
  verifier(static_cast<bool>(autre.partie.chargerOctets(octets)), "la position admise se relit");
  const std::string ecart = ecartPosition(partie.etat(), autre.partie.etat());
  verifier(ecart.empty(), ("la position relue est la même : " + ecart).c_str());
  // Equal bytes also cover saved data that ecartPosition does not compare.
  verifier(autre.partie.octetsPartie() == octets, "la position relue s'écrit de même");
  // Played on from there, the game stays within what the file carries.
  for (int j = 0; j < partie.etat().nbJoueurs; ++j) partie.definirAutomate(j, true);
  essai::jouerTours(partie, 12);
  // Here the game reads back its own file, and only the success of the reading is checked, not
  // equality.
  verifier(static_cast<bool>(partie.chargerOctets(partie.octetsPartie())), "la partie jouée se relit");
  return 0;
}
