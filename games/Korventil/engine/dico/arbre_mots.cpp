// Building the prefix tree from the words in alphabetical order: the words below a node form one run
// of that order, split by their next letter into the runs of its children.
#include "engine/dico/arbre_mots.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_demarrage.h"

namespace korventil {

TArbreMots::TArbreMots(const TDico& dico) : demarrage_(dico.demarrage()) {
  if (demarrage_) {
    nombrePeuProfonds_ = demarrage_->nombrePeuProfonds();
  } else {
    construire(dico);
  }
  lierTables();
}

TArbreMots::TArbreMots(const TArbreMots& autre)
    : nombrePeuProfonds_(autre.nombrePeuProfonds_),
      tableNoeuds_(autre.tableNoeuds_),
      tableLettresSous_(autre.tableLettresSous_),
      demarrage_(autre.demarrage_) {
  lierTables();
}

TArbreMots& TArbreMots::operator=(const TArbreMots& autre) {
  if (this != &autre) *this = TArbreMots(autre);
  return *this;
}

TArbreMots::TArbreMots(TArbreMots&& autre) noexcept
    : nombrePeuProfonds_(autre.nombrePeuProfonds_),
      tableNoeuds_(std::move(autre.tableNoeuds_)),
      tableLettresSous_(std::move(autre.tableLettresSous_)),
      demarrage_(std::move(autre.demarrage_)) {
  lierTables();
  autre.tableNoeuds_.clear();
  autre.tableLettresSous_.clear();
  autre.nombrePeuProfonds_ = 0;
  autre.lierTables();
}

TArbreMots& TArbreMots::operator=(TArbreMots&& autre) noexcept {
  nombrePeuProfonds_ = autre.nombrePeuProfonds_;
  tableNoeuds_ = std::move(autre.tableNoeuds_);
  tableLettresSous_ = std::move(autre.tableLettresSous_);
  demarrage_ = std::move(autre.demarrage_);
  lierTables();
  autre.tableNoeuds_.clear();
  autre.tableLettresSous_.clear();
  autre.demarrage_.reset();
  autre.nombrePeuProfonds_ = 0;
  autre.lierTables();
  return *this;
}

void TArbreMots::lierTables() {
  if (demarrage_) {
    noeuds_ = reinterpret_cast<const Noeud*>(demarrage_->noeuds().data());
    nombreNoeuds_ = demarrage_->noeuds().size() / 2;
    lettresSous_ = demarrage_->lettresSous().data();
  } else {
    noeuds_ = tableNoeuds_.data();
    nombreNoeuds_ = tableNoeuds_.size();
    lettresSous_ = tableLettresSous_.data();
  }
}

void TArbreMots::construire(const TDico& dico) {
  // A node's letters are the edition's letter indexes (code less the joker's and one), whatever the
  // byte order of their characters.
  const Edition& edition = dico.edition();
  auto lettreDe = [&](char c) { return edition.codeDeCaractere(c) - CODE_JOKER - 1; };
  // One alphabetical order over all lengths, each word once. The words of a length normally come in
  // order already (a run is sorted only when not), so the lengths' runs are merged two by two.
  std::vector<std::string_view> mots;
  mots.reserve(static_cast<size_t>(dico.nombreMotsTotal()));
  std::vector<size_t> runs{0};
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur) {
    for (int i = 0; i < dico.NombreMots(longueur); ++i) {
      const std::string_view mot = dico.motVue(longueur, i);
      if (static_cast<int>(mot.size()) != longueur) continue;
      if (std::all_of(mot.begin(), mot.end(), [&](char c) { return edition.codeDeCaractere(c) != 0; }))
        mots.push_back(mot);
    }
    const auto debut = mots.begin() + static_cast<std::ptrdiff_t>(runs.back());
    if (!std::is_sorted(debut, mots.end())) std::sort(debut, mots.end());
    if (mots.size() > runs.back()) runs.push_back(mots.size());
  }
  while (runs.size() > 2) {
    std::vector<size_t> fusionnes{0};
    for (size_t r = 0; r + 1 < runs.size(); r += 2) {
      const size_t fin = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
      if (r + 2 < runs.size())
        std::inplace_merge(mots.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                           mots.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                           mots.begin() + static_cast<std::ptrdiff_t>(fin));
      fusionnes.push_back(fin);
    }
    runs = std::move(fusionnes);
  }
  mots.erase(std::unique(mots.begin(), mots.end()), mots.end());

  tableNoeuds_.reserve(mots.size() * 2);
  tableNoeuds_.emplace_back();
  // Fills a node from the run of its words: its letters, and its children numbered together in letter
  // order, each with its own run (the words below a node are one run of the order, split by their next
  // letter).
  struct Run {
    uint32_t debut, fin, profondeur;
  };
  auto remplirNoeud = [&](uint32_t noeud, Run run, auto&& pourEnfant) {
    uint32_t masque = 0;
    // The word equal to the prefix, if any, comes first in its run.
    if (run.debut < run.fin && mots[run.debut].size() == run.profondeur) {
      masque |= FIN_DE_MOT;
      ++run.debut;
    }
    // The runs come in byte order; the children are numbered in letter order, which may differ.
    struct Groupe {
      int lettre;
      uint32_t debut, fin;
    };
    Groupe groupes[MAX_LETTRES];
    int nombre = 0;
    for (uint32_t i = run.debut; i < run.fin;) {
      const char caractere = mots[i][run.profondeur];
      const uint32_t debut = i;
      while (i < run.fin && mots[i][run.profondeur] == caractere) ++i;
      const int lettre = lettreDe(caractere);
      masque |= 1u << lettre;
      int k = nombre++;
      for (; k > 0 && groupes[k - 1].lettre > lettre; --k) groupes[k] = groupes[k - 1];
      groupes[k] = Groupe{lettre, debut, i};
    }
    const auto premier = static_cast<uint32_t>(tableNoeuds_.size());
    tableNoeuds_[noeud] = Noeud{masque, premier};
    tableNoeuds_.resize(tableNoeuds_.size() + static_cast<size_t>(nombre));
    for (int k = 0; k < nombre; ++k)
      pourEnfant(premier + static_cast<uint32_t>(k),
                 Run{groupes[k].debut, groupes[k].fin, run.profondeur + 1});
  };
  // Below the shallow levels, depth first, so that the words of a run are read while still in the cache.
  auto remplir = [&](auto&& soi, uint32_t noeud, Run run) -> void {
    remplirNoeud(noeud, run, [&](uint32_t enfant, Run sous) { soi(soi, enfant, sous); });
  };
  // The shallow levels level by level, so that they take the first numbers.
  std::vector<Run> enAttente{Run{0, static_cast<uint32_t>(mots.size()), 0}};
  for (uint32_t noeud = 0; noeud < enAttente.size(); ++noeud) {
    if (enAttente[noeud].profondeur > LONGUEUR_PEU_PROFONDE) {
      remplir(remplir, noeud, enAttente[noeud]);
      continue;
    }
    nombrePeuProfonds_ = noeud + 1;
    remplirNoeud(noeud, enAttente[noeud], [&](uint32_t, Run sous) { enAttente.push_back(sous); });
  }
  noterLettresSous();
}

void TArbreMots::noterLettresSous() {
  tableLettresSous_.assign(static_cast<size_t>(nombrePeuProfonds_) * PROFONDEUR_LETTRES_SOUS, 0);
  using Niveaux = std::array<uint32_t, PROFONDEUR_LETTRES_SOUS>;
  // Below the deepest level kept plus the depths kept, nothing is needed.
  constexpr uint32_t LIMITE = LONGUEUR_PEU_PROFONDE + PROFONDEUR_LETTRES_SOUS;
  auto calculer = [&](auto&& soi, uint32_t noeud, uint32_t profondeur) -> Niveaux {
    Niveaux niveaux{};
    const uint32_t lettres = tableNoeuds_[noeud].masque & TOUTES_LETTRES;
    niveaux[0] = lettres;
    if (profondeur + 1 < LIMITE) {
      uint32_t enfant = tableNoeuds_[noeud].premier;
      for (uint32_t reste = lettres; reste; reste &= reste - 1, ++enfant) {
        const Niveaux dessous = soi(soi, enfant, profondeur + 1);
        for (int j = 1; j < PROFONDEUR_LETTRES_SOUS; ++j)
          niveaux[static_cast<size_t>(j)] |= dessous[static_cast<size_t>(j - 1)];
      }
    }
    if (noeud < nombrePeuProfonds_)
      std::copy(niveaux.begin(), niveaux.end(),
                tableLettresSous_.begin() + static_cast<std::ptrdiff_t>(noeud * PROFONDEUR_LETTRES_SOUS));
    return niveaux;
  };
  if (!tableNoeuds_.empty()) calculer(calculer, RACINE, 0);
}

}  // namespace korventil
