// What the corvlw readers promise wherever they read: a saved game taken up, or a level file read,
// in a game already played (turns played, a level won, another saved game taken up) gives exactly
// what it gives in a fresh one. Shared by the fuzz targets and the engine tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "engine/fichier_niveau.h"
#include "engine/partie.h"
#include "engine/parties.h"
#include "engine/serie.h"
#include "engine/tour.h"

namespace corvlw::fuzz {

// Everything of a level, in play included, as one text: two levels are alike when their texts are.
inline std::string etatNiveau(const niveau& n) {
  std::string s = ecrire_niveau(n);
  // Raw bytes rather than decimal text: the fuzz target builds this text several times per input.
  auto ajouter = [&s](long long v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); };
  for (long long v : {n.nb_max_betes, n.nb_immobiles, n.score_total, n.score_niveau, n.nb_tours_restants,
                      n.curseur_x, n.curseur_y, n.effet})
    ajouter(v);
  ajouter(n.tour_en_cours);
  ajouter(n.niveau_en_cours);
  for (uint8_t a : n.actions_portes) ajouter(a);
  for (const bete& b : n.betes)
    for (long long v :
         {static_cast<long long>(b.indice), static_cast<long long>(b.x), static_cast<long long>(b.y),
          static_cast<long long>(b.phase), static_cast<long long>(b.orientation)})
      ajouter(v);
  s += " |";
  for (const porte_en_mvt& p : n.portes_en_mvt) {
    ajouter(p.x);
    ajouter(p.y);
  }
  for (int x = 0; x < LARGEUR; ++x)
    for (int y = 0; y < HAUTEUR; ++y) {
      ajouter(n.at(x, y).mouvement);
      ajouter(n.at(x, y).bete);
    }
  return s;
}

// A level of the small series the played games go through: beasts to steer, a door and its triggers.
inline niveau niveauDeSerie(int numero) {
  std::string dessin;
  for (int y = 0; y < HAUTEUR; ++y) {
    std::string ligne(LARGEUR, '#');
    if (y >= 1 && y <= 6) ligne.replace(1, 20, std::string(20, '.'));
    dessin += ligne + '\n';
  }
  auto poser = [&dessin](int x, int y, char c) { dessin[static_cast<size_t>(y * (LARGEUR + 1) + x)] = c; };
  poser(2, 2, '@');
  poser(6, 3, '>');
  poser(12, 4, 'v');
  poser(15 - numero, 5, '<');
  poser(10, 1, 'o');
  poser(4, 6, 'b');
  poser(18, 6, 'r');
  niveau n;
  (void)lireDessin(n, dessin);
  n.numero = numero;
  n.nb_a_immobiliser = 2;
  n.barre = 0;
  n.delai = 300;
  n.nb_max_tours = 40;
  n.effet_limite = 3;
  return n;
}

inline std::filesystem::path cheminDeSerie(const std::filesystem::path& dossier, int numero) {
  return dossier / ("s.00" + std::to_string(numero) + ".cvn");
}

// Levels 000 to 002 of the series "s" in `dossier`.
inline bool ecrireSerie(const std::filesystem::path& dossier) {
  for (int i = 0; i < 3; ++i)
    if (!sauverNiveau(niveauDeSerie(i), cheminDeSerie(dossier, i))) return false;
  return true;
}

// A whole game: its key store, the level in place and the game through the series.
struct Jeu {
  explicit Jeu(const std::filesystem::path& dossier) : nav(dossier) {}
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  commun::Registre registre;
  Parties parties{registre};
  commun::HorlogeFixe horloge;
  Navigation nav;
  Partie partie{nav, parties, horloge};

  std::string etat() const {
    return etatNiveau(nav.courant()) + '|' + nav.CheminNiveau().string() + '|' + nav.serie() + '|' +
           nav.CommentaireNiveau() + '|' + std::to_string(nav.partieEnCours) + '|' + partie.nomJoueur() +
           '|' + std::to_string(partie.numero());
  }
};

inline void jouerTours(Navigation& nav, int nombre, int graine) {
  commun::AleatoireScripte alea;
  for (int i = 0; i < 64; ++i) alea.ajouter(graine * 31 + i * 7);
  (void)nav.demarrerNiveau();
  for (int i = 0; i < nombre; ++i) (void)nav.jouerTour(alea);
}

// The games a reader may find played, by name; `sorte` 0 is a fresh game. Each played game gets its
// key store from its own play: the caller installs the store under test afterwards.
inline constexpr int NB_SORTES = 4;
inline const char* nomSorte(int sorte) {
  static const char* const noms[NB_SORTES] = {"neuve", "plusieurs tours", "niveau gagné", "partie reprise"};
  return noms[sorte];
}

inline std::unique_ptr<Jeu> jeuJoue(const std::filesystem::path& dossier, int sorte) {
  auto j = std::make_unique<Jeu>(dossier);
  if (sorte == 0) return j;
  (void)j->nav.ouvrir(cheminDeSerie(dossier, 0));
  (void)j->partie.commencer();
  if (sorte == 1) {
    jouerTours(j->nav, 5, 1);
  } else if (sorte == 2) {
    (void)j->nav.demarrerNiveau();
    (void)j->nav.compterScore()->jusquAuBout();
    j->partie.definirNomJoueur("Ana");
    (void)j->partie.terminerNiveau(false, true);
    jouerTours(j->nav, 3, 2);
  } else {
    int32_t numero = 0;
    const PartieSauvee s{"", "s", 0, 450, cheminDeSerie(dossier, 0).string(), 45000.5, 0};
    const auto cle = j->parties.sauver("Bo", numero, s);
    if (cle) (void)j->partie.reprendre("Bo", *cle);
    jouerTours(j->nav, 2, 3);
  }
  return j;
}

// Empty when taking up (joueur, cle) from the store `octets` gives in every played game what it gives
// in a fresh one: taken up by all with the same state, the same entry and level to save and the same
// following turns, or refused by all with the same reason and the game left as it was. Else what
// differs, and where.
inline std::string ecartReprise(const std::filesystem::path& dossier, const std::string& octets,
                                const std::string& joueur, const std::string& cle) {
  std::string attenduEtat;
  commun::Resultat attendu;
  std::string attenduSuite;
  for (int sorte = 0; sorte < NB_SORTES; ++sorte) {
    const std::unique_ptr<Jeu> j = jeuJoue(dossier, sorte);
    j->registre = commun::Registre::depuisOctets(octets);
    const std::string avant = j->etat();
    const commun::Resultat lu = j->partie.reprendre(joueur, cle);
    if (sorte == 0) {
      attendu = lu;
      if (!lu && lu.erreur().empty()) return "un refus sans raison";
    } else if (static_cast<bool>(lu) != static_cast<bool>(attendu)) {
      return std::string(nomSorte(sorte)) + " : reprise dans l'une, refusée dans l'autre";
    } else if (!lu && lu.erreur() != attendu.erreur()) {
      return std::string(nomSorte(sorte)) + " : raison du refus";
    }
    if (!lu) {
      if (j->etat() != avant) return std::string(nomSorte(sorte)) + " : un refus a changé la partie";
      continue;
    }
    const std::string etat = j->etat();
    jouerTours(j->nav, 4, 9);
    const std::string suite = j->etat();
    if (sorte == 0) {
      attenduEtat = etat;
      attenduSuite = suite;
    } else if (etat != attenduEtat) {
      return std::string(nomSorte(sorte)) + " : état après la reprise";
    } else if (suite != attenduSuite) {
      return std::string(nomSorte(sorte)) + " : les tours suivants se jouent autrement";
    }
  }
  return {};
}

// The same promise for a level file read into a level: read into a level in play (turns played, a
// score carried), the file gives what it gives in a fresh level carrying the same score. Empty when it
// holds, else what differs.
inline std::string ecartLectureNiveau(const std::string& octets) {
  niveau joue = niveauDeSerie(1);
  joue.score_total = 777;
  init_tour_niveau(joue);
  commun::AleatoireScripte alea{5, 1, 4, 2, 8, 3};
  for (int i = 0; i < 6; ++i) (void)jouer_tour(joue, alea);
  niveau neuf;
  neuf.score_total = joue.score_total;
  const std::string avant = etatNiveau(joue);
  const commun::Resultat attendu = lire_niveau(neuf, octets);
  const commun::Resultat lu = lire_niveau(joue, octets);
  if (static_cast<bool>(lu) != static_cast<bool>(attendu)) return "lu dans l'un, refusé dans l'autre";
  if (!lu) return etatNiveau(joue) == avant ? std::string() : "un refus a changé le niveau";
  if (etatNiveau(joue) != etatNiveau(neuf)) return "niveau lu";
  commun::AleatoireScripte a{3, 9, 2, 7}, b{3, 9, 2, 7};
  init_tour_niveau(joue);
  init_tour_niveau(neuf);
  for (int i = 0; i < 4; ++i)
    if (jouer_tour(joue, a) != jouer_tour(neuf, b)) return "tour suivant";
  return etatNiveau(joue) == etatNiveau(neuf) ? std::string() : "après les tours suivants";
}

}  // namespace corvlw::fuzz
