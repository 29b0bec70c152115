// Rules of a team turn, the turn and half counting, the clock, and the saved game's reading.
#include "engine/partie.h"

#include <cstdlib>

#include "core/ecriture_atomique.h"

namespace elmir {

namespace {

int signe(int v) { return (v > 0) - (v < 0); }

const std::string ERREUR_DONNEES = "Erreur de données dans le fichier";

}  // namespace

Issue Partie::jouer(int col, int ligne) {
  if (jeu_.finDeJeu != 0 || !surPlateau(col, ligne)) return Issue{.ignore = true};
  switch (jeu_.action) {
    case ACTION_PLACEMENT:
      return placer(col, ligne);
    case ACTION_CHOIX:
      return choisir(col, ligne);
    case ACTION_DESTINATION:
      return deplacer(col, ligne);
    default:
      return tirer(col, ligne);
  }
}

Issue Partie::placer(int col, int ligne) {
  const int e = jeu_.equipe;
  if (ligne < e * 5 + 1 || ligne > e * 5 + 4) return {.refus = Refus::HorsZonePlacement};
  if (jeu_.caseA(col, ligne) != CASE_VIDE) return {.refus = Refus::CaseDejaOccupee};
  joueur& j = equipes_[static_cast<size_t>(e)];
  // A team record holds seven placements; the phase ends before a team could place an eighth.
  if (j.nbPionsPlaces >= NB_PLACEMENTS) return {.ignore = true};
  jeu_.poser(col, ligne, static_cast<int8_t>(e + 1));
  jeu_.tourCourant(e).placements[static_cast<size_t>(j.nbPionsPlaces)] = {col, ligne};
  ++j.nbPionsPlaces;
  EquipeSuivante();
  terminerPlacementAtteint();
  return {};
}

void Partie::terminerPlacementAtteint() {
  if (jeu_.action != ACTION_PLACEMENT) return;
  // At or beyond the count rather than equal to it: the count may be lowered mid-phase.
  if (equipes_[0].nbPionsPlaces >= jeu_.nbPions && equipes_[1].nbPionsPlaces >= jeu_.nbPions) {
    ChangerAction(ACTION_CHOIX);
    DemarrerChrono();
  }
}

Issue Partie::choisir(int col, int ligne) {
  if (jeu_.caseA(col, ligne) != jeu_.equipe + 1) return {.refus = Refus::PionAChoisir};
  jeu_.colPionDeplace = col;
  jeu_.lignePionDeplace = ligne;
  jeu_.tourCourant(jeu_.equipe).depart = {col, ligne};
  ChangerAction(ACTION_DESTINATION);
  return {};
}

Issue Partie::deplacer(int col, int ligne) {
  const int e = jeu_.equipe;
  const int pc = jeu_.colPionDeplace, pr = jeu_.lignePionDeplace;
  const int dc = col - pc, dr = ligne - pr;
  if (jeu_.caseA(col, ligne) != CASE_VIDE) return {.refus = Refus::CaseLibreAChoisir};
  if ((e == BLEUS && ligne == NB_LIGNES - 1) || (e == ROUGES && ligne == 0))
    return {.refus = Refus::ZoneAdverse};
  if (ligne == (e == BLEUS ? 0 : NB_LIGNES - 1) && col >= 3 && col <= 5) return {.refus = Refus::ZoneDeBut};
  if (std::abs(dc) > 3 || std::abs(dr) > 3) return {.refus = Refus::DeplacementTropLong};
  if (std::abs(dc) != std::abs(dr) && dc != 0 && dr != 0) return {.refus = Refus::DirectionInterdite};
  const int n = std::max(std::abs(dc), std::abs(dr));
  for (int i = 1; i < n; ++i)
    if (jeu_.caseA(pc + i * signe(dc), pr + i * signe(dr)) != CASE_VIDE)
      return {.refus = Refus::PionSurTrajectoire};
  jeu_.DeplacerPionJoueur(col, ligne);
  ChangerAction(ACTION_TIR);
  return {};
}

// Checks of a straight or diagonal shot: the shooter's way to the puck, then the puck's way with
// its rebounds. `bloque` tells that the puck's way met a cell that is not empty.
Refus Partie::verifierTrajectoireTir(int col, int ligne, bool& bloque) const {
  const int pc = jeu_.colPalet, pr = jeu_.lignePalet;
  const int dc = pc - col, dr = pr - ligne;
  bloque = false;
  if (std::abs(dc) != std::abs(dr) && dc != 0 && dr != 0) return Refus::Aucun;  // oblique: nothing examined
  const int n = std::max(std::abs(dc), std::abs(dr));
  for (int i = 1; i < n; ++i)
    if (jeu_.caseA(col + i * signe(dc), ligne + i * signe(dr)) != CASE_VIDE)
      return Refus::PionEntreTireurEtPalet;
  int x = pc, y = pr, sx = signe(dc), sy = signe(dr);
  bool libre = false;
  for (int j = 1; j < n && !bloque; ++j) {
    bool rebond = false;
    if (x + sx < 0 || x + sx > NB_COLONNES - 1) sx = -sx;
    if (y + sy < 1 || y + sy > NB_LIGNES - 2) {
      sy = -sy;
      rebond = true;
    }
    x += sx;
    y += sy;
    const bool vide = jeu_.caseA(x, y) == CASE_VIDE;
    if (!vide) bloque = true;
    if (!rebond) libre = vide;
  }
  return bloque && !libre ? Refus::PionEntrePaletEtCible : Refus::Aucun;
}

// 1 or 2 when the line from the shooter through the puck crosses the goal line strictly inside
// the goal mouth and the straight target lies beyond the end row; else 0.
int Partie::testerBut(int col, int ligne) const {
  const int pc = jeu_.colPalet, pr = jeu_.lignePalet;
  if (pr == ligne) return 0;
  const int g = jeu_.equipe == BLEUS ? 19 : 1;
  int e = 2 * pc * (ligne - pr) + (g - 2 * pr) * (col - pc);
  if (pr > ligne) e = -e;
  const int adr = std::abs(pr - ligne);
  if (5 * adr < e && e < 11 * adr) {
    const int cible = 2 * pr - ligne;
    if (cible < 1) return 2;
    if (cible > NB_LIGNES - 2) return 1;
  }
  return 0;
}

Issue Partie::tirer(int col, int ligne) {
  const int e = jeu_.equipe;
  const int pc = jeu_.colPalet, pr = jeu_.lignePalet;
  const int dc = pc - col, dr = pr - ligne;
  if (jeu_.caseA(col, ligne) != e + 1) return {.refus = Refus::PionAChoisir};
  if (std::abs(dc) > 3 || std::abs(dr) > 3) return {.refus = Refus::TireurTropLoin};
  if ((e == BLEUS && dr < 0) || (e == ROUGES && dr > 0)) return {.refus = Refus::TirEnArriere};
  if (col == jeu_.colPionDeplace && ligne == jeu_.lignePionDeplace)
    return {.refus = Refus::TireurDejaDeplace};
  bool bloque = false;
  if (const Refus r = verifierTrajectoireTir(col, ligne, bloque); r != Refus::Aucun) return {.refus = r};

  int tc = 2 * pc - col;
  if (tc < 0) tc = -tc;
  if (tc > NB_COLONNES - 1) tc = 16 - tc;
  int tr = 2 * pr - ligne;
  if (tr < 1) tr = 2 - tr;
  if (tr > NB_LIGNES - 2) tr = 18 - tr;

  const int but = testerBut(col, ligne);
  Issue issue;
  if (but == 0) {
    if (bloque) return {.refus = Refus::PionEntrePaletEtCible};
    if (jeu_.caseA(tc, tr) != CASE_VIDE && !(tc == col && tr == ligne)) return {.refus = Refus::CibleOccupee};
    jeu_.but = 0;
    jeu_.TirerPalet(col, ligne, tc, tr);
    MajOccupation();
    FinTourEquipe(issue);
    return issue;
  }
  jeu_.but = but;
  jeu_.TirerPalet(col, ligne, tc, tr);
  MajOccupation();
  marquerBut(issue);
  return issue;
}

void Partie::marquerBut(Issue& issue) {
  issue.but = jeu_.but;
  issue.etatAuBut = jeu_;
  ++equipes_[static_cast<size_t>(jeu_.but - 1)].nbButs;
  egaliserDemiTours();
  if (jeu_.numTour >= jeu_.nbTours) {
    finir(issue);
    return;
  }
  // Whichever team conceded places first.
  jeu_.equipe = static_cast<int8_t>(2 - jeu_.but);
  TourSuivant();
  jeu_.ReinitialiserPlateau();
  for (joueur& j : equipes_) j.RazPlacement();
  ChangerAction(ACTION_PLACEMENT);
  DemarrerChrono();
}

void Partie::egaliserDemiTours() {
  joueur& bleus = equipes_[0];
  joueur& rouges = equipes_[1];
  if (bleus.nbDemiTours < rouges.nbDemiTours)
    ++bleus.nbDemiTours;
  else if (rouges.nbDemiTours < bleus.nbDemiTours)
    ++rouges.nbDemiTours;
}

void Partie::ChangerAction(int8_t action) { jeu_.action = action; }

void Partie::DemarrerChrono() {
  // No clock while placing: it would stop at its next tick anyway.
  if (jeu_.action == ACTION_PLACEMENT) {
    chronoActif_ = false;
    return;
  }
  jeu_.msRestantes = static_cast<uint32_t>(jeu_.msParTour);
  chronoActif_ = true;
}

void Partie::MajOccupation() {
  if (jeu_.but != 0) {
    equipes_[static_cast<size_t>(jeu_.but - 1)].occupation += 10;
  } else {
    equipes_[0].occupation += jeu_.lignePalet;
    equipes_[1].occupation += 10 - jeu_.lignePalet;
  }
}

void Partie::EquipeSuivante() {
  jeu_.colPionDeplace = jeu_.lignePionDeplace = -1;
  ++equipes_[static_cast<size_t>(jeu_.equipe)].nbDemiTours;
  if (jeu_.action != ACTION_PLACEMENT && equipes_[0].nbDemiTours == equipes_[1].nbDemiTours) TourSuivant();
  jeu_.equipe = static_cast<int8_t>(1 - jeu_.equipe);
  DemarrerChrono();
}

void Partie::FinTourEquipe(Issue& issue) {
  jeu_.colPionDeplace = jeu_.lignePionDeplace = -1;
  // At or beyond the last turn: the count of turns may have been lowered during the game.
  if (jeu_.numTour >= jeu_.nbTours) {
    finir(issue);
  } else if (jeu_.numTour % (jeu_.nbTours / 2) == 0) {
    NouvelleMiTemps();
  } else {
    EquipeSuivante();
    ChangerAction(ACTION_CHOIX);
  }
}

void Partie::NouvelleMiTemps() {
  TourSuivant();
  jeu_.ReinitialiserPlateau();
  // Only the starting team played the half's last turn; even the counts as a goal does, or the
  // turn number would no longer follow the teams' turns.
  egaliserDemiTours();
  jeu_.equipe = ROUGES;
  for (joueur& j : equipes_) j.RazPlacement();
  ChangerAction(ACTION_PLACEMENT);
  DemarrerChrono();
}

void Partie::finir(Issue& issue) {
  jeu_.finDeJeu = 1;
  chronoActif_ = false;
  issue.finDeJeu = true;
}

Issue Partie::passerAction() {
  if (jeu_.finDeJeu != 0) return {.ignore = true};
  if (jeu_.action == ACTION_PLACEMENT) return {.refus = Refus::PlacementObligatoire};
  Issue issue;
  if (jeu_.action == ACTION_TIR) {
    MajOccupation();
    FinTourEquipe(issue);
  } else {
    jeu_.colPionDeplace = jeu_.lignePionDeplace = -1;
    ChangerAction(ACTION_TIR);
  }
  return issue;
}

Issue Partie::passerTour() {
  if (jeu_.finDeJeu != 0) return {.ignore = true};
  if (jeu_.action == ACTION_PLACEMENT) return {.refus = Refus::PlacementObligatoire};
  Issue issue;
  MajOccupation();
  FinTourEquipe(issue);
  return issue;
}

Issue Partie::tic() {
  if (!chronoActif_ || jeu_.finDeJeu != 0) return {.ignore = true};
  if (jeu_.action == ACTION_PLACEMENT) {
    chronoActif_ = false;
    return {.ignore = true};
  }
  // Never below zero, whatever a loaded file held.
  jeu_.msRestantes = jeu_.msRestantes > INTERVALLE_MS ? jeu_.msRestantes - INTERVALLE_MS : 0;
  if (jeu_.msRestantes > 0) return {};
  chronoActif_ = false;
  Issue issue{.tempsEcoule = true, .equipeEcoulee = jeu_.equipe};
  MajOccupation();
  FinTourEquipe(issue);
  return issue;
}

void Partie::nouvelle() {
  jeu_.ReinitialiserPlateau();
  jeu_.EffacerTours();
  jeu_.equipe = BLEUS;
  jeu_.numTour = 1;
  jeu_.finDeJeu = 0;
  equipes_ = {};
  RafraichirChrono();
}

Parametres Partie::parametres() const {
  // A loaded game has passed the same check (jeu::defaut), so the fallback is never taken.
  return Parametres::depuis(jeu_.nbPions, jeu_.nbTours, jeu_.msParTour).value_or(Parametres{});
}

void Partie::definirParametres(const Parametres& parametres) {
  jeu_.nbPions = parametres.nbPions();
  jeu_.nbTours = parametres.nbTours();
  jeu_.msParTour = parametres.msParTour();
  // Lowered below what both teams have placed: the phase ends now instead of never.
  if (jeu_.finDeJeu == 0) terminerPlacementAtteint();
}

std::string Partie::octets() const {
  commun::EcrivainBinaire e;
  jeu_.ecrire(e);
  for (const joueur& j : equipes_) j.ecrire(e);
  return e.prendre();
}

commun::Resultat Partie::charger(std::string_view octets) {
  if (octets.size() < TAILLE_FICHIER) return commun::Resultat::Echec(ERREUR_DONNEES);
  commun::LecteurBinaire l(octets.substr(0, TAILLE_FICHIER));
  jeu nouveau;
  std::array<joueur, 2> equipes{};
  nouveau.lire(l);
  for (joueur& j : equipes) j.lire(l);
  if (!l.ok()) return commun::Resultat::Echec(ERREUR_DONNEES);
  if (!nouveau.defaut().empty() || !equipes[0].valide() || !equipes[1].valide())
    return commun::Resultat::Echec(ERREUR_DONNEES);
  // A placement phase that could never end: the team on turn has no placement left, or both have
  // placed them all (the phase ends at once when they have).
  if (nouveau.action == ACTION_PLACEMENT &&
      (equipes[static_cast<size_t>(nouveau.equipe)].nbPionsPlaces >= NB_PLACEMENTS ||
       (equipes[0].nbPionsPlaces >= nouveau.nbPions && equipes[1].nbPionsPlaces >= nouveau.nbPions)))
    return commun::Resultat::Echec(ERREUR_DONNEES);
  jeu_ = nouveau;
  equipes_ = equipes;
  RafraichirChrono();
  return {};
}

commun::Resultat Partie::chargerFichier(const std::filesystem::path& chemin) {
  // The shared reader opens only a regular file: a pipe would keep the window waiting for a writer.
  auto lu = commun::lireFichier(chemin);
  if (!lu) return commun::Resultat::Echec("Impossible d'ouvrir le fichier");
  // Only the record is read: a longer file loads its first bytes.
  std::string& octets = *lu;
  if (octets.size() > TAILLE_FICHIER) octets.resize(TAILLE_FICHIER);
  return charger(octets);
}

commun::Resultat Partie::enregistrerFichier(const std::filesystem::path& chemin) const {
  if (!commun::ecrireFichierAtomique(chemin, octets()))
    return commun::Resultat::Echec("Impossible de créer le fichier");
  return {};
}

std::string Partie::texte() const {
  std::string s;
  s += jeu_.equipe == BLEUS ? 'B' : 'R';
  s += static_cast<char>('0' + jeu_.action);
  s += ' ';
  for (int r = 0; r < NB_LIGNES; ++r) {
    if (r > 0) s += '/';
    for (int c = 0; c < NB_COLONNES; ++c) {
      const bool marque = c == jeu_.colPionDeplace && r == jeu_.lignePionDeplace;
      switch (jeu_.caseA(c, r)) {
        case CASE_PALET:
          s += 'o';
          break;
        case CASE_BLEUS:
          s += marque ? 'B' : 'b';
          break;
        case CASE_ROUGES:
          s += marque ? 'R' : 'r';
          break;
        default:
          s += '.';
          break;
      }
    }
  }
  // A finished game says so, and who scored the goal that ended it: its last board may hold no puck.
  if (jeu_.finDeJeu != 0) {
    s += " fin";
    if (jeu_.but != 0) s += jeu_.but == 1 ? " but B" : " but R";
  }
  return s;
}

commun::Resultat Partie::chargerTexte(std::string_view texte) {
  const auto refus = commun::Resultat::Echec("Position illisible");
  constexpr size_t TAILLE_PLATEAU = 3 + NB_LIGNES * (NB_COLONNES + 1) - 1;
  if (texte.size() < TAILLE_PLATEAU || (texte[0] != 'B' && texte[0] != 'R') || texte[1] < '1' ||
      texte[1] > '4' || texte[2] != ' ')
    return refus;
  // Whatever the line does not hold is as a fresh game has it, so that the line alone tells the game.
  jeu j;
  const std::string_view fin = texte.substr(TAILLE_PLATEAU);
  j.finDeJeu = fin.empty() ? 0 : 1;
  if (fin == " fin but B")
    j.but = 1;
  else if (fin == " fin but R")
    j.but = 2;
  else if (fin == " fin")
    j.but = 0;
  else if (!fin.empty())
    return refus;
  j.equipe = texte[0] == 'B' ? BLEUS : ROUGES;
  j.action = static_cast<int8_t>(texte[1] - '0');
  j.colPionDeplace = j.lignePionDeplace = -1;
  int palets = 0;
  for (int r = 0; r < NB_LIGNES; ++r) {
    for (int c = 0; c < NB_COLONNES; ++c) {
      const char ch = texte[static_cast<size_t>(3 + r * (NB_COLONNES + 1) + c)];
      int8_t v = CASE_VIDE;
      if (ch == 'o') {
        v = CASE_PALET;
        j.colPalet = c;
        j.lignePalet = r;
        ++palets;
      } else if (ch == 'b' || ch == 'B') {
        v = CASE_BLEUS;
      } else if (ch == 'r' || ch == 'R') {
        v = CASE_ROUGES;
      } else if (ch != '.') {
        return refus;
      }
      if (ch == 'B' || ch == 'R') {
        if (j.colPionDeplace != -1) return refus;  // one chosen pion at most
        j.colPionDeplace = c;
        j.lignePionDeplace = r;
      }
      j.poser(c, r, v);
    }
    if (r + 1 < NB_LIGNES && texte[static_cast<size_t>(3 + r * (NB_COLONNES + 1) + NB_COLONNES)] != '/')
      return refus;
  }
  if (palets > 1 || !j.defaut().empty()) return refus;
  jeu_ = j;
  equipes_ = {};
  if (jeu_.action != ACTION_PLACEMENT) jeu_.msRestantes = static_cast<uint32_t>(jeu_.msParTour);
  RafraichirChrono();
  return {};
}

}  // namespace elmir
