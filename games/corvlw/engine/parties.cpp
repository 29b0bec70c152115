// Saved games in the key store.
#include "engine/parties.h"

#include "core/format.h"
#include "engine/registre_corvale.h"

namespace corvlw {

namespace {

// A game section stored under the player's key `kj` as the child `cle` (as the store lists it) is
// reached by that name alone: one segment, not empty (an empty or blank last segment of a section
// written by hand lists as "", which would name the player's own key), and a key that exists.
bool atteignable(const commun::Registre& registre, const std::string& kj, const std::string& cle) {
  return !cle.empty() && cle.find('\\') == std::string::npos && registre.cleExiste(kj + "\\" + cle);
}

}  // namespace

commun::ResultatDe<int32_t> Parties::nouveauNumero() {
  const auto courant = entierDesOctets(registre_.lireBinaire(CLE_PARTIES, "Numero"));
  const int32_t numero = courant && *courant > 0 && *courant < INT32_MAX ? *courant + 1 : 1;
  if (commun::Resultat r = registre_.ecrireBinaire(CLE_PARTIES, "Numero", octetsEntier(numero)); !r) return r;
  return numero;
}

commun::Resultat Parties::supprimer(int32_t numero) {
  if (numero == 0) return {};
  for (const std::string& joueur : registre_.sousCles(CLE_PARTIES)) {
    const std::string kj = std::string(CLE_PARTIES) + "\\" + joueur;
    for (const std::string& jeu : registre_.sousCles(kj)) {
      const std::string k = kj + "\\" + jeu;
      if (entierDesOctets(registre_.lireBinaire(k, "Numero")) == numero)
        if (commun::Resultat r = registre_.supprimerCle(k); !r) return r;
    }
  }
  return {};
}

commun::ResultatDe<std::string> Parties::sauver(const std::string& joueur, int32_t& numero,
                                                const PartieSauvee& partie) {
  // An empty name would save under the folder of all players.
  if (joueur.empty()) return commun::Resultat::Echec("Le nom du joueur est vide : partie non sauvegardée.");
  if (commun::Resultat r = supprimer(numero); !r) return r;
  if (numero == 0) {
    const auto nouveau = nouveauNumero();
    if (!nouveau) return nouveau.resultat();
    numero = *nouveau;
    if (commun::Resultat r = supprimer(numero); !r) return r;  // stale entries of a reused number
  }
  const std::string kj = cleJoueur(joueur);
  std::string cle;
  for (int n = 0;; ++n) {
    cle = commun::formater("%03d", {n});
    if (!registre_.cleExiste(kj + "\\" + cle)) break;
  }
  const std::string k = kj + "\\" + cle;
  if (!registre_.creerCle(k) || !registre_.ecrireChaine(k, "Serie", partie.serie) ||
      !registre_.ecrireChaine(k, "Niveau", commun::formater("%03d", {partie.niveau})) ||
      !registre_.ecrireChaine(k, "Score", commun::formater("%06d", {partie.score})) ||
      !registre_.ecrireChaine(k, "Chemin", partie.chemin) ||
      !registre_.ecrireBinaire(k, "Date", octetsDate(partie.date)) ||
      !registre_.ecrireBinaire(k, "Numero", octetsEntier(numero)))
    return commun::Resultat::Echec("Impossible d'enregistrer la partie.");
  return cle;
}

std::string Parties::cleJoueur(const std::string& joueur) const {
  // The stored segment that stands for this name, as `joueurs` listed it; a new player's is encoded.
  for (const std::string& s : registre_.sousCles(CLE_PARTIES))
    if (commun::Registre::nomDuSegment(s) == joueur) return std::string(CLE_PARTIES) + "\\" + s;
  return sousCle(CLE_PARTIES, joueur);
}

std::optional<std::string> Parties::clePartie(const std::string& joueur, const std::string& cle) const {
  // The key as `lister` gave it, never encoded again: a separator would reach another key.
  if (joueur.empty() || cle.empty()) return std::nullopt;
  const std::string kj = cleJoueur(joueur);
  for (const std::string& s : registre_.sousCles(kj))
    if (s == cle && atteignable(registre_, kj, s)) return kj + "\\" + s;
  return std::nullopt;
}

std::optional<PartieSauvee> Parties::charger(const std::string& joueur, const std::string& cle) const {
  const auto trouvee = clePartie(joueur, cle);
  if (!trouvee) return std::nullopt;
  const std::string& k = *trouvee;
  PartieSauvee p;
  p.cle = cle;
  const auto serie = registre_.lireChaine(k, "Serie");
  const auto niveau = entierDuTexte(registre_.lireChaine(k, "Niveau"));
  const auto score = entierDuTexte(registre_.lireChaine(k, "Score"));
  const auto chemin = registre_.lireChaine(k, "Chemin");
  const auto numero = entierDesOctets(registre_.lireBinaire(k, "Numero"));
  if (!serie || !niveau || *niveau < 0 || *niveau > 999 || !score || !chemin || !numero) return std::nullopt;
  p.serie = *serie;
  p.niveau = *niveau;
  p.score = *score;
  p.chemin = *chemin;
  p.numero = *numero;
  p.date = dateDesOctets(registre_.lireBinaire(k, "Date")).value_or(0);
  return p;
}

std::vector<std::string> Parties::joueurs() const {
  std::vector<std::string> r;
  for (const std::string& s : registre_.sousCles(CLE_PARTIES))
    if (auto nom = nomAtteignable(registre_, CLE_PARTIES, s)) r.push_back(std::move(*nom));
  return r;
}

std::vector<PartieSauvee> Parties::lister(const std::string& joueur) const {
  std::vector<PartieSauvee> r;
  if (joueur.empty()) return r;
  const std::string kj = cleJoueur(joueur);
  for (const std::string& jeu : registre_.sousCles(kj)) {
    // A section the store cannot reach under its listed name (written by hand) could be neither
    // loaded nor deleted: it is not listed. The same test as loading and deleting make.
    if (!atteignable(registre_, kj, jeu)) continue;
    const std::string k = kj + "\\" + jeu;
    PartieSauvee p;
    p.cle = jeu;
    p.serie = registre_.lireChaine(k, "Serie").value_or("");
    p.niveau = entierDuTexte(registre_.lireChaine(k, "Niveau")).value_or(0);
    p.score = entierDuTexte(registre_.lireChaine(k, "Score")).value_or(0);
    p.chemin = registre_.lireChaine(k, "Chemin").value_or("");
    p.date = dateDesOctets(registre_.lireBinaire(k, "Date")).value_or(0);
    p.numero = entierDesOctets(registre_.lireBinaire(k, "Numero")).value_or(0);
    r.push_back(p);
  }
  return r;
}

commun::Resultat Parties::supprimerChoisie(const std::string& joueur, const std::string& cle) {
  const auto k = clePartie(joueur, cle);
  if (!k) return commun::Resultat::Echec("Cette partie n'existe plus : rien n'a été supprimé.");
  if (commun::Resultat r = registre_.supprimerCle(*k); !r) return r;
  if (registre_.cleExiste(*k)) return commun::Resultat::Echec("Impossible de supprimer la partie.");
  return {};
}

commun::Resultat Parties::supprimerJoueur(const std::string& joueur) {
  if (joueur.empty()) return {};
  const std::string k = cleJoueur(joueur);
  if (!registre_.cleExiste(k)) return {};
  return registre_.supprimerCle(k);
}

commun::Resultat Parties::supprimerToutes() {
  if (!registre_.cleExiste(CLE_PARTIES)) return {};
  return registre_.supprimerCle(CLE_PARTIES);
}

}  // namespace corvlw
