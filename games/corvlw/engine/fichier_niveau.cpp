// Reader and writer of the ".cvn" level file.
#include "engine/fichier_niveau.h"

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"

#include <memory>

namespace corvlw {

std::string ecrire_niveau(const niveau& n) {
  commun::EcrivainBinaire e;
  e.i32(n.numero);
  e.i32(n.nb_max_betes);
  int32_t placees = 0;
  for (const bete& b : n.betes) placees += b.placee() ? 1 : 0;
  e.i32(placees);
  for (size_t i = 0; i < n.betes.size(); ++i) {
    const bete& b = n.betes[i];
    if (!b.placee()) continue;
    e.i32(static_cast<int32_t>(i));
    e.i32(b.x);
    e.i32(b.y);
    e.u8(static_cast<uint8_t>(b.orientation));
  }
  for (int x = 0; x < LARGEUR; ++x)
    for (int y = 0; y < HAUTEUR; ++y) {
      const case_plateau& c = n.at(x, y);
      e.u8(c.type);
      e.u8(c.fermeture);
      e.i32(c.bete >= 0 ? c.bete : -1);
    }
  for (int32_t v :
       {n.nb_a_immobiliser, n.barre, n.delai, n.nb_max_tours, n.depart_x, n.depart_y, n.effet_limite})
    e.i32(v);
  return e.prendre();
}

namespace {

commun::Resultat donneesInvalides() { return commun::Resultat::Echec(ERREUR_DONNEES_LECTURE); }

commun::Resultat lireCases(commun::LecteurBinaire& l, niveau& n) {
  for (int x = 0; x < LARGEUR; ++x)
    for (int y = 0; y < HAUTEUR; ++y) {
      const uint8_t type = l.u8();
      const uint8_t fermeture = l.u8();
      const int32_t indice = l.i32();
      if (!l.ok()) return donneesInvalides();
      if (type > declencheur_rouge || fermeture > FERMETURE_MAX || (type != porte && fermeture != 0))
        return donneesInvalides();
      if (indice < -1 || indice >= n.nb_max_betes) return donneesInvalides();
      definirCase(n.at(x, y), type, fermeture);
      n.at(x, y).bete = -1;
    }
  return {};
}

}  // namespace

commun::Resultat lire_niveau(niveau& cible, std::string_view octets) {
  commun::LecteurBinaire l(octets);
  auto n = std::make_unique<niveau>();
  n->numero = l.i32();
  const int32_t emplacements = l.i32();
  const int32_t placees = l.i32();
  if (!l.ok() || emplacements < 0 || emplacements > MAX_EMPLACEMENTS || placees < 0 || placees > emplacements)
    return donneesInvalides();
  allouer_betes(*n, emplacements);
  n->nb_betes = placees;
  for (int32_t k = 0; k < placees; ++k) {
    const int32_t i = l.i32();
    const int32_t x = l.i32();
    const int32_t y = l.i32();
    const uint8_t o = l.u8();
    if (!l.ok() || i < 0 || i >= emplacements || !surPlateau(x, y) || o < 1 || o > 4)
      return donneesInvalides();
    bete& b = n->betes[static_cast<size_t>(i)];
    if (b.placee()) return donneesInvalides();  // one slot listed twice
    b.x = x;
    b.y = y;
    b.orientation = static_cast<int8_t>(o);
  }
  if (commun::Resultat r = lireCases(l, *n); !r) return r;
  for (const bete& b : n->betes) {
    if (!b.placee()) continue;
    case_plateau& c = n->at(b.x, b.y);
    if (c.bete >= 0 || c.type == mur) return donneesInvalides();  // two beasts on one cell, or in a wall
    c.bete = b.indice;
  }
  n->nb_a_immobiliser = l.i32();
  n->barre = l.i32();
  n->delai = l.i32();
  n->nb_max_tours = l.i32();
  n->depart_x = l.i32();
  n->depart_y = l.i32();
  n->effet_limite = l.i32();
  if (!l.ok() || !surPlateau(n->depart_x, n->depart_y)) return donneesInvalides();
  // N above the slot count could never be met and 5 x N must not overflow. A level without turns
  // (a new level saved before its parameters were set) is read as it stands: its first turn ends it.
  // More turns than the editor allows, or a negative effect limit, would have the score count-down
  // run for days.
  if (n->nb_a_immobiliser < 0 || n->nb_a_immobiliser > emplacements || n->nb_max_tours < 0 ||
      n->nb_max_tours > MAX_TOURS || n->effet_limite < 0)
    return donneesInvalides();
  n->nb_immobiles = 0;
  n->nb_tours_restants = n->nb_max_tours;
  n->effet = n->effetInitial();
  n->curseur_x = n->depart_x;
  n->curseur_y = n->depart_y;
  n->score_total = cible.score_total;
  cible = std::move(*n);
  return {};
}

commun::Resultat chargerNiveau(niveau& n, const std::filesystem::path& chemin) {
  // The largest sound file holds a beast on every cell.
  auto octets = commun::lireFichier(chemin, tailleFichier(MAX_EMPLACEMENTS) + (size_t{1} << 20));
  if (!octets) return commun::Resultat::Echec(ERREUR_OUVERTURE);
  return lire_niveau(n, *octets);
}

commun::Resultat sauverNiveau(const niveau& n, const std::filesystem::path& chemin) {
  if (!commun::ecrireFichierAtomique(chemin, ecrire_niveau(n)))
    return commun::Resultat::Echec(ERREUR_CREATION);
  return {};
}

}  // namespace corvlw
