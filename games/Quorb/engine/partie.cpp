// Turn flow of the five-dice game.
#include "engine/partie.h"

namespace quorb {

// Drives a game as a state machine: Rouler() gives new faces to loose dice, Suite() moves through
// the steps of a turn, and AllerAuChoix() freezes the dice and fills the sheet with offers.
// Choisir() then writes one category, passes the sheet to the records and starts another turn or
// ends the game. The flags suite_permise_ and choix_permis_ are never both true, so a turn is
// either throwing dice or waiting for a choice.
void Partie::Nouvelle() {
  alea_.Randomize();
  nb_choix_ = 0;
  feuille_.vider();
  recordCombinaison_.fill(false);
  recordPartie_ = false;
  etat_ = EtatPartie::EnCours;
  NouveauTour();
}

void Partie::NouveauTour() {
  // The faces are left as they were, so the last turn's dice stay visible until the first roll
  // tick.
  for (De& d : des_) {
    d.actif = false;
    d.garde = false;
  }
  suite_permise_ = true;
  choix_permis_ = false;
  etape_ = 0;
}

bool Partie::Rouler() {
  if (etat_ != EtatPartie::EnCours) return false;
  bool roule = false;
  for (De& d : des_) {
    if (d.actif || d.garde) continue;
    d.valeur = alea_.Random(6) + 1;
    roule = true;
  }
  return roule;
}

bool Partie::Suite() {
  if (etat_ != EtatPartie::EnCours || !suite_permise_) return false;
  // The step runs 0, 1, 2, 3, 4 and wraps to 0, which marks the end of the third throw.
  etape_ = (etape_ + 1) % 5;
  bool tousGardes = true;
  for (const De& d : des_) tousGardes = tousGardes && d.garde;
  if (etape_ == 0 || tousGardes) {
    AllerAuChoix();
  } else {
    // Steps 1 and 3 stop the dice for holding; steps 2 and 4 roll again those not held.
    for (De& d : des_) d.actif = !d.actif;
  }
  // Dice already held flip too, so that at step 3 they are active again and can be released.
  return true;
}

void Partie::AllerAuChoix() {
  for (De& d : des_) {
    d.actif = false;
    d.garde = true;
  }
  // Needed when five held dice cut the turn short: coming from step 1, Suite() has just set the
  // step to 2.
  etape_ = 0;
  suite_permise_ = false;
  feuille_.proposer(faces());
  choix_permis_ = true;
}

bool Partie::BasculerDe(int indice) {
  if (etat_ != EtatPartie::EnCours || indice < 0 || indice >= NB_DES || !des_[indice].actif) return false;
  des_[indice].garde = !des_[indice].garde;
  bool tousGardes = true;
  for (const De& d : des_) tousGardes = tousGardes && d.garde;
  // Suite() sees the same five held dice and takes its choice branch, whatever the step.
  if (tousGardes && suite_permise_) Suite();
  return true;
}

ResultatChoix Partie::Choisir(int code) {
  ResultatChoix r;
  if (!choix_permis_ || code < 0 || code >= NB_COMBINAISONS) return r;
  const EtatCombinaison e = feuille_.etat(code);
  if (e == EtatCombinaison::Gardee || e == EtatCombinaison::Barree) return r;
  choix_permis_ = false;
  ++nb_choix_;
  // The category must be written before CalculerTotaux(), which reads kept scores only, and before
  // NouveauTour() opens the next throw.
  feuille_.marquerChoix(code);
  CalculerTotaux(r);
  r.accepte = true;
  if (nb_choix_ == NB_COMBINAISONS)
    Finir();
  else
    NouveauTour();
  return r;
}

void Partie::CalculerTotaux(ResultatChoix& r) {
  const Scores valeurs = feuille_.valeurs();
  for (int c = 0; c < NB_COMBINAISONS; ++c) {
    // Scores from earlier turns pass through here again, but they no longer exceed the stored
    // record, so they cause no further write.
    if (records_.maj_record_combinaison(c, valeurs[c])) {
      r.recordCombinaison[c] = true;
      recordCombinaison_[c] = true;
      if (records_.echecEcritureNouveau()) r.ecritureRecords = records_.derniereEcriture();
    }
  }
  if (records_.maj_record_partie(valeurs)) {
    r.recordPartie = true;
    recordPartie_ = true;
    // If both writes of one choice fail, the second is not a new failure and the message from the
    // first stays in `r`.
    if (records_.echecEcritureNouveau()) r.ecritureRecords = records_.derniereEcriture();
  }
}

void Partie::Finir() {
  etat_ = EtatPartie::Finie;
  // Resetting the dice also sets their faces to 0, while the sheet and the beaten-record flags
  // remain readable until a new game.
  for (De& d : des_) d = De{};
  suite_permise_ = false;
  choix_permis_ = false;
}

Des Partie::faces() const {
  Des f{};
  for (int i = 0; i < NB_DES; ++i) f[i] = des_[i].valeur;
  return f;
}

std::string Partie::texte() const {
  std::string t = "etape " + std::to_string(etape_) + " :";
  for (const De& d : des_) {
    t += ' ';
    t += static_cast<char>('0' + d.valeur);
    if (d.garde)
      t += '*';
    else if (d.actif)
      t += '+';
  }
  return t;
}

}  // namespace quorb
