// Saved games and the game log file.
#include "engine/fichiers/sauvegarde.h"

#include <cmath>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "core/texte.h"
#include "engine/partie/partie.h"

namespace ulvan {

namespace {

// Converts a game position to and from a fixed binary layout, checks positions, and keeps the log
// beside them as cp1252 text. ecrirePartie and lirePartie go through the fields in the same order,
// and that order is the format, so a change to one must be made in the other and in the size
// constants. lirePartie fills a copy, then verifierPartie checks the counts, the players, the grid
// and the first-round rules, each step leaning on those before it. charger_partie hands the
// position to Partie::remplacer only once all this has passed.
constexpr int POIDS_MAX = 1 << 24;  // far above any count a game can reach
constexpr int MAIN_MAX = 1 << 20;   // letters of one kind in a hand: harvests have no bound of their own
constexpr int POINTS_MAX = 1 << 30;
constexpr int TOUR_MAX = 1000000;

// The cut is made after the conversion, so it counts cp1252 bytes, where an accented letter takes
// one, and cannot split a UTF-8 sequence.
std::string nomCp1252(const std::string& nom) {
  auto octets = commun::utf8VersCp1252(nom);
  if (octets.size() > TAILLE_NOM) octets.resize(TAILLE_NOM);
  return octets;
}

// The fields must add up to TAILLE_ENREGISTREMENT_JOUEUR: 9 bytes of name, 12 for three integers,
// 104 for the hand, 2 flags, 8 for two integers and 8 for the time make 143.
void ecrireJoueur(commun::EcrivainBinaire& e, const Joueur& j) {
  auto nom = nomCp1252(j.nom);
  // Padding with zeros up to one byte past the longest name leaves at least one zero at the end,
  // which lireJoueur needs to find where the name stops.
  nom.resize(TAILLE_NOM + 1, '\0');
  e.octets(nom);
  e.i32(j.ligne_sommet);
  e.i32(j.colonne_sommet);
  e.i32(j.total_main);
  for (auto n : j.lettres_main) e.i32(n);
  e.u8(j.automate ? 1 : 0);
  e.u8(j.deplacements ? 1 : 0);
  e.i32(j.points);
  e.i32(j.taille_max);
  e.f64(j.temps);
}

commun::Resultat echec(const std::string& raison) { return commun::Resultat::Echec(raison); }

// A name as a saved game can hold it: at most eight cp1252 bytes, none of them 0, that read back
// to the same text.
bool nomEnregistrable(const std::string& nom) {
  // The round trip refuses a name that the conversion to cp1252 would alter, which the length test
  // alone would let through.
  const auto octets = commun::utf8VersCp1252(nom);
  return octets.size() <= TAILLE_NOM && octets.find('\0') == std::string::npos &&
         commun::cp1252VersUtf8(octets) == nom;
}

commun::Resultat verifierJoueur(const EtatPartie& etat, int indice) {
  const auto& j = etat.joueur(indice);
  const auto numero = std::to_string(indice + 1);
  if (!nomEnregistrable(j.nom)) return echec("nom du joueur " + numero + " invalide");
  int64_t somme = 0;
  for (auto n : j.lettres_main) {
    // Each count is checked before it is added, so a negative one cannot be hidden by the total: 3
    // and -1 do not pass as a hand of 2.
    if (n < 0 || n > MAIN_MAX) return echec("main du joueur " + numero + " invalide");
    somme += n;
  }
  if (somme != j.total_main) return echec("main du joueur " + numero + " incohérente");
  // Every game gives player i of n the same vertex.
  const auto& s = SOMMETS[static_cast<size_t>(numeroSommet(indice, etat.nb_joueurs))];
  if (j.ligne_sommet != s.ligne || j.colonne_sommet != s.colonne)
    return echec("sommet du joueur " + numero + " invalide");
  if (j.points < 0 || j.points > POINTS_MAX) return echec("score du joueur " + numero + " invalide");
  if (j.taille_max < TAILLE_MAX_MIN || j.taille_max > TAILLE_MAX_MAX)
    return echec("longueur de mot du joueur " + numero + " invalide");
  // The finite test is needed for NaN, for which `j.temps < 0` is false.
  if (!std::isfinite(j.temps) || j.temps < 0) return echec("temps du joueur " + numero + " invalide");
  return {};
}

commun::Resultat verifierGrille(const EtatPartie& etat) {
  const auto& g = etat.grille;
  int vides = 0;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) {
      const auto& cg = g.at(r, c);
      // The path fields are kept as they stand; they are recomputed before any use.
      const bool surPlateau = Grille::surPlateau(r, c);
      const bool vide = cg.proprietaire == 0;
      // An empty cell must have neither letter nor count, even outside the board. An occupied one
      // must lie on the board, belong to a player of this game and hold a capital letter with a
      // count in range; the negative owner test belongs to this second case.
      if (vide ? (cg.lettre != 0 || cg.poids != 0)
               : (!surPlateau || cg.proprietaire > etat.nb_joueurs || cg.lettre < 'A' || cg.lettre > 'Z' ||
                  cg.poids < 0 || cg.poids > POIDS_MAX) ||
                     cg.proprietaire < 0)
        return echec("case (" + std::to_string(r) + "," + std::to_string(c) + ") invalide");
      // The square array also has cells outside the board, which are not free cells for the game.
      if (surPlateau && vide) ++vides;
    }
  if (g.cases_libres != vides) return echec("nombre de cases libres incohérent");
  // Normally only the players before the current one can have passed: at index 2, at most 2
  // passes. The exception is the finished game, where the last player's own pass counts too, such
  // as 3 passes at index 2 with three players.
  if (g.passes < 0 || (g.passes > etat.joueur_courant && !touteLaRondeAPasse(etat)))
    return echec("nombre de passes invalide");
  return {};
}

// In the first round each player in turn lays one letter on its own vertex, and nothing else.
commun::Resultat verifierPremierTour(const EtatPartie& etat) {
  const auto& g = etat.grille;
  if (g.passes != 0) return echec("nombre de passes invalide");
  for (int i = 0; i < etat.nb_joueurs; ++i) {
    const auto& j = etat.joueur(i);
    const int proprietaire = g.at(j.ligne_sommet, j.colonne_sommet).proprietaire;
    // The current player has not laid a letter yet, so an occupied vertex is refused with a reason
    // of its own before the general test.
    if (i == etat.joueur_courant && proprietaire != 0)
      return echec("sommet du joueur courant déjà occupé au premier tour");
    // Players before the current one must own their vertex; the vertices of the others must still
    // be empty.
    if (i < etat.joueur_courant ? proprietaire != i + 1 : proprietaire != 0)
      return echec("sommet du joueur " + std::to_string(i + 1) + " invalide au premier tour");
  }
  // The loop has accounted for joueur_courant occupied cells, so a smaller number of free cells
  // means a letter elsewhere. This relies on verifierGrille having already matched cases_libres
  // with the grid.
  if (g.cases_libres != NB_CASES - etat.joueur_courant)
    return echec("case occupée hors des sommets au premier tour");
  return {};
}

// The fields of a player record that the state cannot hold as they stand: the bytes around the
// name and the two flags.
commun::Resultat lireJoueur(commun::LecteurBinaire& l, Joueur& j, int indice) {
  const auto champ = l.octets(TAILLE_NOM + 1);
  const auto numero = std::to_string(indice + 1);
  const auto fin = champ.find('\0');
  // Without a zero in the field, fin is npos and the whole field is taken; npos being greater than
  // TAILLE_NOM, the test below then refuses the name.
  const std::string nomOctets = champ.substr(0, fin);
  // Bytes after the name must be zeros, and the name must read back as it was written.
  if (fin > TAILLE_NOM || champ.find_first_not_of('\0', fin) != std::string::npos ||
      commun::utf8VersCp1252(commun::cp1252VersUtf8(nomOctets)) != nomOctets)
    return echec("nom du joueur " + numero + " invalide");
  j.nom = commun::cp1252VersUtf8(nomOctets);
  j.ligne_sommet = l.i32();
  j.colonne_sommet = l.i32();
  j.total_main = l.i32();
  for (auto& n : j.lettres_main) n = l.i32();
  // The two declarators are evaluated from left to right, so the bytes are read in the order
  // ecrireJoueur writes them.
  const auto automate = l.u8(), deplacements = l.u8();
  j.points = l.i32();
  j.taille_max = l.i32();
  j.temps = l.f64();
  // The flags stay bytes until this test, since turning them into bool first would make a 2 pass
  // for a 1.
  if (automate > 1 || deplacements > 1) return echec("réglages du joueur " + numero + " invalides");
  j.automate = automate == 1;
  j.deplacements = deplacements == 1;
  return {};
}

}  // namespace

// Apart from the players the bytes must add up to TAILLE_FIXE_PARTIE: 12 for three integers, 4500
// for 225 cells of five integers, and 8 for the two last counts make 4520.
std::string ecrirePartie(const EtatPartie& etat) {
  commun::EcrivainBinaire e;
  e.i32(etat.nb_joueurs);
  e.i32(etat.joueur_courant);
  e.i32(etat.tour);
  for (int i = 0; i < etat.nb_joueurs; ++i) ecrireJoueur(e, etat.joueur(i));
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) {
      const auto& cg = etat.grille.at(r, c);
      e.i32(cg.visite);
      e.i32(cg.distance);
      e.i32(cg.lettre);
      e.i32(cg.poids);
      e.i32(cg.proprietaire);
    }
  e.i32(etat.grille.cases_libres);
  e.i32(etat.grille.passes);
  return e.prendre();
}

bool touteLaRondeAPasse(const EtatPartie& etat) {
  return etat.grille.passes == etat.nb_joueurs && etat.joueur_courant == etat.nb_joueurs - 1;
}

commun::Resultat verifierPartie(const EtatPartie& etat) {
  // The number of players comes first because it bounds the loops and the index checks that
  // follow.
  if (etat.nb_joueurs != 2 && etat.nb_joueurs != 3 && etat.nb_joueurs != 6)
    return echec("nombre de joueurs invalide");
  if (etat.joueur_courant < 0 || etat.joueur_courant >= etat.nb_joueurs)
    return echec("joueur courant invalide");
  if (etat.tour < 0 || etat.tour > TOUR_MAX) return echec("numéro de tour invalide");
  for (int i = 0; i < etat.nb_joueurs; ++i)
    if (auto r = verifierJoueur(etat, i); !r) return r;
  if (auto r = verifierGrille(etat); !r) return r;
  if (etat.tour == 0) return verifierPremierTour(etat);
  return {};
}

commun::ResultatDe<EtatPartie> lirePartie(std::string_view octets, const EtatPartie& base) {
  commun::LecteurBinaire l(octets);
  EtatPartie etat = base;
  etat.nb_joueurs = l.i32();
  if (!l.ok()) return echec("fichier tronqué");
  if (etat.nb_joueurs != 2 && etat.nb_joueurs != 3 && etat.nb_joueurs != 6)
    return echec("nombre de joueurs invalide");
  // The size must be exact, so extra bytes are refused as well as missing ones: two players need
  // 4520 + 2 * 143 = 4806.
  if (octets.size() != tailleFichierPartie(etat.nb_joueurs))
    return echec("taille de fichier incorrecte pour " + std::to_string(etat.nb_joueurs) + " joueurs");
  etat.joueur_courant = l.i32();
  etat.tour = l.i32();
  for (int i = 0; i < etat.nb_joueurs; ++i)
    if (auto r = lireJoueur(l, etat.joueur(i), i); !r) return r;
  // Players beyond the file's keep their names and settings, and start afresh like a new game's.
  for (int i = etat.nb_joueurs; i < NB_JOUEURS_MAX; ++i) {
    auto& j = etat.joueur(i);
    j.initialiser_joueur(j.nom, j.automate, j.deplacements, j.taille_max);
  }
  auto& g = etat.grille;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) {
      auto& cg = g.at(r, c);
      cg.visite = l.i32();
      cg.distance = l.i32();
      cg.lettre = l.i32();
      cg.poids = l.i32();
      cg.proprietaire = l.i32();
    }
  g.cases_libres = l.i32();
  g.passes = l.i32();
  if (!l.ok()) return echec("fichier tronqué");
  // lireJoueur checks only the name and the flags; the hand, vertex, score and time it read are
  // judged here.
  if (auto r = verifierPartie(etat); !r) return r;
  return etat;
}

commun::Resultat enregistrer_partie(const Partie& partie, const std::filesystem::path& chemin) {
  if (chemin.empty()) return echec("Aucun fichier choisi.");
  std::error_code code;
  // A bare file name has an empty parent path, which is not a directory, so the current one is
  // named explicitly.
  const auto dossier = chemin.has_parent_path() ? chemin.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(dossier, code) || std::filesystem::is_directory(chemin, code))
    return echec("Impossible d'écrire dans le fichier destination.");
  if (!commun::ecrireFichierAtomique(chemin, ecrirePartie(partie.etat())))
    return echec("Erreur d'écriture dans le fichier destination.");
  return {};
}

commun::Resultat charger_partie(Partie& partie, const std::filesystem::path& chemin) {
  if (chemin.empty()) return echec("Aucun fichier choisi.");
  const std::string nom = chemin.string();
  auto octets = commun::lireFichier(chemin, tailleFichierPartie(NB_JOUEURS_MAX));
  std::error_code code;
  // The second test separates a path that is no regular file from a file that exists but could not
  // be read, for two different messages.
  if (!octets && !std::filesystem::is_regular_file(chemin, code))
    return echec("Impossible de lire le fichier source " + nom + ".");
  if (!octets) return echec("Erreur de lecture dans le fichier source " + nom + ".");
  const std::string lecture = "Erreur de lecture dans le fichier source " + nom;
  // A file that ends before its last block is the plain read error; a damaged one also says why.
  int32_t nombre = 0;
  // Decodes the number of players, little-endian, ahead of lirePartie, only to choose the message:
  // bytes 3, 0, 0, 0 give 3.
  if (octets->size() >= 4)
    for (int k = 3; k >= 0; --k)
      nombre = (nombre << 8) | static_cast<unsigned char>((*octets)[static_cast<size_t>(k)]);
  // A three-player file shorter than 4949 bytes gets the plain message; one that is too long goes
  // on to lirePartie and gets its reason.
  if (octets->size() < 4 ||
      ((nombre == 2 || nombre == 3 || nombre == 6) && octets->size() < tailleFichierPartie(nombre)))
    return echec(lecture + ".");
  auto etat = lirePartie(*octets, partie.etat());
  if (!etat) return echec(lecture + " (" + etat.erreur() + ").");
  // remplacer can still refuse the position, and its reason is reported in the same form.
  if (auto r = partie.remplacer(*etat); !r) return echec(lecture + " (" + r.erreur() + ").");
  return {};
}

std::filesystem::path cheminJournal(const std::filesystem::path& fichierPartie) {
  auto chemin = fichierPartie;
  // Appending to the path keeps the game file's extension, where replace_extension would drop it.
  chemin += ".txt";
  return chemin;
}

commun::Resultat enregistrer_journal(const Partie& partie, const std::filesystem::path& chemin) {
  return commun::ecrireFichierAtomique(chemin, commun::utf8VersCp1252(partie.texteJournal()));
}

commun::Resultat charger_journal(Partie& partie, const std::filesystem::path& chemin) {
  // Clearing comes first, so a game without a log file, or with an unreadable one, does not keep
  // the lines of the previous game.
  partie.viderJournal();
  std::error_code code;
  if (!std::filesystem::exists(chemin, code)) return {};
  auto octets = commun::lireFichier(chemin, size_t{16} << 20);
  if (!octets) return octets.resultat();
  const auto texte = commun::cp1252VersUtf8(*octets);
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < texte.size()) {
    auto fin = texte.find('\n', debut);
    // A last line without a newline is kept, while a final newline adds no empty line:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b".
    if (fin == std::string::npos) fin = texte.size();
    auto ligne = texte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(std::move(ligne));
    debut = fin + 1;
  }
  partie.remplacerJournal(std::move(lignes));
  return {};
}

}  // namespace ulvan
