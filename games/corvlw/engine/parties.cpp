// Saved games in the key store.
#include "engine/parties.h"

#include "core/format.h"
#include "engine/registre_corvale.h"

namespace corvlw {

int32_t Parties::nouveauNumero() {
  const auto courant = entierDesOctets(registre_.lireBinaire(CLE_PARTIES, "Numero"));
  const int32_t numero = courant && *courant > 0 && *courant < INT32_MAX ? *courant + 1 : 1;
  (void)registre_.ecrireBinaire(CLE_PARTIES, "Numero", octetsEntier(numero));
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
    numero = nouveauNumero();
    if (commun::Resultat r = supprimer(numero); !r) return r;  // stale entries of a reused number
  }
  const std::string kj = sousCle(CLE_PARTIES, joueur);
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

std::optional<PartieSauvee> Parties::charger(const std::string& joueur, const std::string& cle) const {
  if (joueur.empty() || cle.empty()) return std::nullopt;
  const std::string k = sousCle(sousCle(CLE_PARTIES, joueur), cle);
  if (!registre_.cleExiste(k)) return std::nullopt;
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
  for (const std::string& s : registre_.sousCles(CLE_PARTIES)) r.push_back(commun::Registre::nomDuSegment(s));
  return r;
}

std::vector<PartieSauvee> Parties::lister(const std::string& joueur) const {
  std::vector<PartieSauvee> r;
  const std::string kj = sousCle(CLE_PARTIES, joueur);
  for (const std::string& jeu : registre_.sousCles(kj)) {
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
  if (joueur.empty() || cle.empty()) return {};
  const std::string k = sousCle(sousCle(CLE_PARTIES, joueur), cle);
  if (!registre_.cleExiste(k)) return {};
  return registre_.supprimerCle(k);
}

commun::Resultat Parties::supprimerJoueur(const std::string& joueur) {
  if (joueur.empty()) return {};
  const std::string k = sousCle(CLE_PARTIES, joueur);
  if (!registre_.cleExiste(k)) return {};
  return registre_.supprimerCle(k);
}

commun::Resultat Parties::supprimerToutes() {
  if (!registre_.cleExiste(CLE_PARTIES)) return {};
  return registre_.supprimerCle(CLE_PARTIES);
}

}  // namespace corvlw
