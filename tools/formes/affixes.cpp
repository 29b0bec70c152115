// Affix file reading and form expansion.
#include "affixes.h"

#include <algorithm>
#include <charconv>

#include "core/format.h"
#include "core/texte.h"

namespace formes {

namespace {

// Affix classes and rules past these counts are refused as a damaged file rather than read.
constexpr long RegleMaximum = 100000;

// Splits on runs of spaces and tabs. The returned views point into the caller's text, so they last
// only as long as that text does. Trailing blanks give no empty field, because a field is stored
// only when i moved past debut.
std::vector<std::string_view> champs(std::string_view ligne) {
  std::vector<std::string_view> resultat;
  size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
    const size_t debut = i;
    while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') ++i;
    if (i > debut) resultat.push_back(ligne.substr(debut, i - debut));
  }
  return resultat;
}

// The number must fill the whole field: "12x", an empty field and a value too large for long are
// refused. A minus sign passes, so callers check the range themselves. After a refusal valeur may
// hold a partial result (12 for "12x").
bool entier(std::string_view texte, long& valeur) {
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return ec == std::errc() && fin == texte.data() + texte.size();
}

// "0" stands for nothing in the strip and add fields.
std::u32string champAffixe(std::string_view texte) {
  if (texte == "0") return {};
  return commun::decoderUtf8(texte);
}

// Builds one ClasseCondition per character position: "[^ab]c." gives three, namely anything but a
// or b, then c, then any character. It fails only on a bracket that is not closed.
bool lireCondition(std::string_view texte, std::vector<ClasseCondition>& condition) {
  condition.clear();
  // A lone "." leaves the list empty, so it asks for no minimum length either. Inside a longer
  // pattern a dot does require a character to be there.
  if (texte == ".") return true;
  const std::u32string points = commun::decoderUtf8(texte);
  for (size_t i = 0; i < points.size(); ++i) {
    ClasseCondition classe;
    if (points[i] == U'.') {
      classe.exclus = true;
    } else if (points[i] == U'[') {
      const size_t fin = points.find(U']', i + 1);
      if (fin == std::u32string::npos) return false;
      size_t debut = i + 1;
      if (debut < fin && points[debut] == U'^') {
        classe.exclus = true;
        ++debut;
      }
      classe.caracteres = points.substr(debut, fin - debut);
      // Leaves i on the closing bracket; the loop's own increment then steps past it.
      i = fin;
    } else {
      classe.caracteres = points.substr(i, 1);
    }
    condition.push_back(std::move(classe));
  }
  return true;
}

// Lines are cut at the line feed, so a file with CRLF endings leaves a carriage return that would
// otherwise stick to the last field.
std::string_view sansFinDeLigne(std::string_view ligne) {
  while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ' || ligne.back() == '\t'))
    ligne.remove_suffix(1);
  return ligne;
}

}  // namespace

bool ClasseCondition::accepte(char32_t c) const {
  // The comparison flips the lookup for a complement: an empty set accepts every character when
  // exclus is set, and none when it is not.
  return (caracteres.find(c) != std::u32string::npos) != exclus;
}

// The binary search relies on the sorted order that lireDrapeauxBruts gives. Zero is turned away
// first because it marks a special flag the affix file did not declare, as interdit_ and its
// neighbours start at 0.
bool Affixes::contient(const Drapeaux& d, Drapeau f) {
  return f != 0 && std::binary_search(d.begin(), d.end(), f);
}

bool Affixes::porte(const Entree& entree, Drapeau drapeau) const {
  return contient(entree.drapeaux, drapeau);
}

// Once aliases exist, a plain number is a position counted from 1, not a flag. With the aliases
// {7} and {7,12}, "2" returns {7,12}. A number outside the list gives no flags, and text that is
// not a number is decoded as raw flags.
Drapeaux Affixes::lireDrapeaux(std::string_view texte) const {
  long numero = 0;
  if (!alias_.empty() && entier(texte, numero)) {
    if (numero >= 1 && numero <= static_cast<long>(alias_.size()))
      return alias_[static_cast<size_t>(numero - 1)];
    return {};
  }
  return lireDrapeauxBruts(texte);
}

// Decodes with the mode in force at the time of the call, so the FLAG line has to come before any
// line that names flags.
Drapeaux Affixes::lireDrapeauxBruts(std::string_view texte) const {
  Drapeaux d;
  switch (mode_) {
    case Mode::Octet:
      for (unsigned char c : texte) d.push_back(c);
      break;
    case Mode::Long:
      for (size_t i = 0; i < texte.size(); i += 2) {
        // Two bytes make one flag, the first in the high half: "S." is 0x53 and 0x2E, hence
        // 0x532E. An odd last byte fills the high half alone.
        Drapeau f = static_cast<unsigned char>(texte[i]) << 8;
        if (i + 1 < texte.size()) f |= static_cast<unsigned char>(texte[i + 1]);
        d.push_back(f);
      }
      break;
    case Mode::Utf8:
      for (char32_t c : commun::decoderUtf8(texte)) d.push_back(c);
      break;
    case Mode::Nombre:
      while (!texte.empty()) {
        const size_t virgule = texte.find(',');
        long n = 0;
        // Fields that are not numbers from 1 to 65535 are skipped without failing the rest.
        // Leaving out 0 keeps it free to mean "no flag".
        if (entier(texte.substr(0, virgule), n) && n > 0 && n < 65536) d.push_back(static_cast<Drapeau>(n));
        texte.remove_prefix(virgule == std::string_view::npos ? texte.size() : virgule + 1);
      }
      break;
  }
  // Sorting serves contient. Dropping duplicates keeps deplier from applying the same affix twice
  // for one entry.
  std::sort(d.begin(), d.end());
  d.erase(std::unique(d.begin(), d.end()), d.end());
  return d;
}

// Reads line by line into the members, which it adds to without clearing, so it expects a fresh
// object. Keywords it does not know are ignored. After a failure, whatever was read before the bad
// line is still in the object.
bool Affixes::lire(std::string_view texte, std::string& erreur) {
  if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);
  std::map<Drapeau, long> restantes;  // rules still expected after each affix header
  long aliasRestants = 0;
  int numeroLigne = 0;
  auto echec = [&](const char* quoi) {
    erreur = commun::formater("ligne %d du fichier d'affixes : %s", {numeroLigne, quoi});
    return false;
  };
  // Goes through lireDrapeauxBruts, not lireDrapeaux, because the 7 in "SFX 7 Y 1" names the flag
  // itself even when aliases are defined.
  auto unDrapeau = [&](std::string_view champ, Drapeau& f) {
    const Drapeaux d = lireDrapeauxBruts(champ);
    if (d.size() != 1) return false;
    f = d[0];
    return true;
  };

  while (!texte.empty()) {
    const size_t fin = texte.find('\n');
    const std::string_view ligne = sansFinDeLigne(texte.substr(0, fin));
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
    // Counted before blank and comment lines are skipped, so that messages give the line's real
    // position in the file.
    ++numeroLigne;
    const auto c = champs(ligne);
    if (c.empty() || c[0].starts_with('#')) continue;
    const std::string_view cle = c[0];

    if (cle == "SET") {
      if (c.size() < 2 || (c[1] != "UTF-8" && c[1] != "utf-8")) return echec("seul le codage UTF-8 est lu");
    } else if (cle == "FLAG") {
      if (c.size() < 2) return echec("FLAG sans valeur");
      if (c[1] == "long") {
        mode_ = Mode::Long;
      } else if (c[1] == "UTF-8") {
        mode_ = Mode::Utf8;
      } else if (c[1] == "num") {
        mode_ = Mode::Nombre;
      } else {
        return echec("FLAG inconnu");
      }
    } else if (cle == "FULLSTRIP") {
      depouillementComplet_ = true;
    } else if (cle == "NEEDAFFIX" || cle == "KEEPCASE" || cle == "FORBIDDENWORD") {
      Drapeau f = 0;
      if (c.size() < 2 || !unDrapeau(c[1], f)) return echec("drapeau illisible");
      (cle == "NEEDAFFIX" ? besoinAffixe_ : cle == "KEEPCASE" ? gardeCasse_ : interdit_) = f;
    } else if (cle == "AF") {
      // The first AF line gives the count and the next ones the aliases, so "AF 2" must be
      // followed by at most two more. Rules resolve their alias numbers as they are read, hence
      // aliases have to precede the rules that use them.
      if (aliasRestants == 0 && alias_.empty()) {
        if (c.size() < 2 || !entier(c[1], aliasRestants) || aliasRestants < 0 || aliasRestants > RegleMaximum)
          return echec("nombre d'alias illisible");
      } else {
        if (aliasRestants <= 0 || c.size() < 2) return echec("alias en trop");
        alias_.push_back(lireDrapeauxBruts(c[1]));
        --aliasRestants;
      }
    } else if (cle == "PFX" || cle == "SFX") {
      Drapeau f = 0;
      // A header ("SFX A Y 1") and a rule ("SFX A 0 s") both need four fields; the condition is an
      // optional fifth.
      if (c.size() < 4 || !unDrapeau(c[1], f)) return echec("affixe incomplet");
      // A flag seen for the first time gets 0 here, which makes its line a header. The header then
      // stores its count, and each rule takes one off until a line for that flag counts as a
      // header again.
      auto& reste = restantes[f];
      if (reste == 0) {
        long nombre = 0;
        if ((c[2] != "Y" && c[2] != "N") || !entier(c[3], nombre) || nombre < 0 || nombre > RegleMaximum)
          return echec("en-tête d'affixe illisible");
        Affixe& a = affixes_[f];
        // A header found when rules are already stored is a second declaration, or one rule more
        // than announced.
        if (!a.regles.empty()) return echec("affixe déclaré deux fois");
        a.drapeau = f;
        a.prefixe = cle == "PFX";
        a.croise = c[2] == "Y";
        reste = nombre;
      } else {
        Affixe& a = affixes_[f];
        if (a.prefixe != (cle == "PFX")) return echec("règle d'un affixe de l'autre sorte");
        RegleAffixe r;
        r.retire = champAffixe(c[2]);
        std::string_view ajout = c[3];
        // The flags are cut off before the "0" convention is applied, so "0/S." adds no text but
        // still carries the flag S.
        if (const size_t barre = ajout.find('/'); barre != std::string_view::npos) {
          r.suite = lireDrapeaux(ajout.substr(barre + 1));
          ajout = ajout.substr(0, barre);
        }
        r.ajoute = champAffixe(ajout);
        if (!lireCondition(c.size() > 4 ? c[4] : ".", r.condition)) return echec("condition illisible");
        a.regles.push_back(std::move(r));
        --reste;
      }
    }
  }
  return true;
}

// Splits a line into word, flags after the slash, and the remaining fields. An entree can be
// reused from line to line, since a line with text overwrites all three members; a blank line
// leaves it untouched.
bool Affixes::lireEntree(std::string_view ligne, Entree& entree) const {
  ligne = sansFinDeLigne(ligne);
  while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
  if (ligne.empty()) return false;
  const size_t blanc = ligne.find_first_of(" \t");
  std::string_view tete = ligne.substr(0, blanc);
  std::string mot;
  size_t barre = std::string_view::npos;
  for (size_t i = 0; i < tete.size(); ++i) {
    // An escaped slash belongs to the word: "km\/h/||" gives the word "km/h" and the flag text
    // "||". Scanning bytes is sound here because UTF-8 never uses ASCII values inside a longer
    // character.
    if (tete[i] == '\\' && i + 1 < tete.size() && tete[i + 1] == '/') {
      mot += '/';
      ++i;
    } else if (tete[i] == '/' && i > 0) {
      barre = i;
      break;
    } else {
      mot += tete[i];
    }
  }
  entree.mot = commun::decoderUtf8(mot);
  entree.drapeaux = barre == std::string_view::npos ? Drapeaux{} : lireDrapeaux(tete.substr(barre + 1));
  entree.morphologie.clear();
  if (blanc != std::string_view::npos)
    for (std::string_view champ : champs(ligne.substr(blanc))) entree.morphologie.emplace_back(champ);
  return !entree.mot.empty();
}

// Decides whether a rule fits a word. Conditions line up with the word's start for a prefix and
// with its end for a suffix.
bool Affixes::applicable(const RegleAffixe& r, const std::u32string& mot, bool prefixe) const {
  // Stripping the whole word is allowed only under FULLSTRIP: a rule that removes "avoir" to add
  // "eu" fails on "avoir" without it.
  if (r.retire.size() > mot.size() || (r.retire.size() == mot.size() && !depouillementComplet_)) return false;
  // Must come before the indexing below, where a condition longer than the word would wrap the
  // unsigned subtraction.
  if (r.condition.size() > mot.size()) return false;
  if (prefixe) {
    if (!mot.starts_with(r.retire)) return false;
    for (size_t i = 0; i < r.condition.size(); ++i)
      if (!r.condition[i].accepte(mot[i])) return false;
  } else {
    if (!mot.ends_with(r.retire)) return false;
    const size_t debut = mot.size() - r.condition.size();
    for (size_t i = 0; i < r.condition.size(); ++i)
      if (!r.condition[i].accepte(mot[debut + i])) return false;
  }
  return true;
}

// Call it only after applicable has accepted the same rule, word and side; the lengths are not
// checked again here. Stripping "er" and adding "ons" turns "chanter" into "chantons".
std::u32string Affixes::appliquer(const RegleAffixe& r, const std::u32string& mot, bool prefixe) const {
  if (prefixe) return r.ajoute + mot.substr(r.retire.size());
  return mot.substr(0, mot.size() - r.retire.size()) + r.ajoute;
}

// Works in three passes: the root with its suffixed forms, then the entry's own prefixes over
// those forms, then the prefixes that suffix rules bring. At most two suffixes and one prefix are
// combined.
void Affixes::deplier(const Entree& entree, const std::function<void(const std::u32string&)>& sortie,
                      const std::function<bool(const std::u32string&)>& prefixeUtile) const {
  if (porte(entree, interdit_)) return;
  const bool racineBesoin = porte(entree, besoinAffixe_);
  auto besoin = [this](const RegleAffixe& r) { return contient(r.suite, besoinAffixe_) ? 1 : 0; };
  // A form stands as a word when the root does, or when some affix applied does not need another.
  auto emettre = [&](const Forme& f) {
    if (f.texte.empty()) return;
    // With one affix that needs another, 1 < 1 is false and the form is held back. A second affix
    // without that need gives 1 < 2, and the form goes out.
    if (f.affixes == 0 ? !racineBesoin : f.affixesBesoin < f.affixes) sortie(f.texte);
  };
  auto suffixe = [this](Drapeau f) -> const Affixe* {
    const auto it = affixes_.find(f);
    return it != affixes_.end() && !it->second.prefixe ? &it->second : nullptr;
  };
  auto prefixe = [this](Drapeau f) -> const Affixe* {
    const auto it = affixes_.find(f);
    return it != affixes_.end() && it->second.prefixe ? &it->second : nullptr;
  };

  // Suffixes of `flags` on `base`, each followed by the second suffixes its rule allows.
  auto suffixer = [&](const Forme& base, const Drapeaux& flags, std::vector<Forme>& formes) {
    for (Drapeau f : flags) {
      const Affixe* a = suffixe(f);
      if (!a) continue;
      for (const RegleAffixe& r : a->regles) {
        if (!applicable(r, base.texte, false)) continue;
        // Keeps a pointer to the rule, so that the last pass can read the flags that rule carries.
        // One suffix that refuses crossing is enough to clear croise for the form.
        Forme une{appliquer(r, base.texte, false), &r, base.croise && a->croise, base.affixes + 1,
                  base.affixesBesoin + besoin(r)};
        for (Drapeau g : r.suite) {
          const Affixe* b = suffixe(g);
          if (!b) continue;
          for (const RegleAffixe& r2 : b->regles)
            if (applicable(r2, une.texte, false))
              formes.push_back(Forme{appliquer(r2, une.texte, false), &r2, une.croise && b->croise,
                                     une.affixes + 1, une.affixesBesoin + besoin(r2)});
        }
        // Comes after the inner loop because the move empties une, whose text the second suffixes
        // are built on.
        formes.push_back(std::move(une));
      }
    }
  };

  const Forme racine{entree.mot, nullptr, true, 0, 0};
  // The root is copied in as first element, while suffixer works from racine itself; a reference
  // into the vector would dangle once push_back reallocates it.
  std::vector<Forme> suffixees{racine};
  suffixer(racine, entree.drapeaux, suffixees);
  for (const Forme& f : suffixees) emettre(f);

  // The rule is tested on the text after suffixing, so its condition sees the suffixed form's
  // first letters.
  auto prefixer = [&](const RegleAffixe& r, const Forme& f) {
    if (applicable(r, f.texte, true))
      emettre(Forme{appliquer(r, f.texte, true), f.suffixe, f.croise, f.affixes + 1,
                    f.affixesBesoin + besoin(r)});
  };
  // Judges the added text alone, before any form is built. An empty function lets every prefix
  // through.
  auto utile = [&](const RegleAffixe& r) { return !prefixeUtile || prefixeUtile(r.ajoute); };

  for (Drapeau f : entree.drapeaux) {
    const Affixe* p = prefixe(f);
    if (!p) continue;
    for (const RegleAffixe& r : p->regles) {
      if (!utile(r)) continue;
      // On the root, and on its suffixed forms when both sides allow it.
      for (const Forme& s : suffixees)
        if (s.affixes == 0 || (p->croise && s.croise)) prefixer(r, s);
      // Suffixes the prefix brings that the root lacks.
      if (!p->croise) continue;
      std::vector<Forme> apportees;
      Drapeaux enPlus;
      // Suffixes the entry already has are left out, since suffixees holds their forms and the
      // loop above has prefixed them.
      for (Drapeau g : r.suite)
        if (suffixe(g) && !contient(entree.drapeaux, g)) enPlus.push_back(g);
      suffixer(racine, enPlus, apportees);
      // These forms are emitted only with the prefix in front, because the bare root has no right
      // to the suffix.
      for (const Forme& s : apportees)
        if (s.croise) prefixer(r, s);
    }
  }

  // Prefixes a suffix brings (flags of its rule), on the forms it made.
  for (const Forme& s : suffixees) {
    if (!s.suffixe) continue;
    for (Drapeau f : s.suffixe->suite) {
      const Affixe* p = prefixe(f);
      // A prefix the entry carries itself was handled in the pass above and would only repeat its
      // forms here.
      if (!p || !p->croise || contient(entree.drapeaux, f)) continue;
      for (const RegleAffixe& r : p->regles)
        if (utile(r)) prefixer(r, s);
    }
  }
}

}  // namespace formes
