// The search journal (the edition's journal file): a trace of every search, written only while switched on.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"

namespace korventil {

class TJournal {
 public:
  TJournal() = default;
  ~TJournal();
  TJournal(const TJournal&) = delete;
  TJournal& operator=(const TJournal&) = delete;

  // Switches the journal on: the file `chemin` is created empty (an open journal starts anew).
  // When it cannot be created the journal stays closed.
  commun::Resultat demarrer(const std::filesystem::path& chemin);
  // Switches it off. True when a journal was open and has been closed: the caller then shows the
  // status text and opens the file for the user.
  bool arreter();

  bool JournalActif() const { return actif_; }
  bool JournalOuvert() const { return fichier_ != nullptr; }
  const std::filesystem::path& CheminJournal() const { return chemin_; }

  // Writes `texte` (UTF-8, stored in cp1252), then CR LF when `finLigne`; a partial line is flushed.
  // Nothing when the journal is not on.
  void Journaliser(bool finLigne, std::string_view texte);
  // True when lines should be built at all: callers skip formatting when it is off.
  bool ecrit() const { return actif_ && fichier_ != nullptr; }

 private:
  bool actif_ = false;
  std::filesystem::path chemin_;
  std::FILE* fichier_ = nullptr;
};

}  // namespace korventil
