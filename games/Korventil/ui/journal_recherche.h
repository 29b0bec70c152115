// The desktop side of the report routines: opening a report or the search journal, and switching the
// journal on and off as its option does.
#pragma once

#include <filesystem>

#include "engine/edition.h"
#include "engine/rapports/journal.h"

namespace korventil {

// Opens a report file with the desktop (the browser for HTML); what the desktop answers is ignored.
void OuvrirDocument(const std::filesystem::path& chemin);

// Outcome of a switch of the journal option, for the status text of the main window.
enum class BasculeJournal {
  Demarre,     // created empty (an open journal starts anew): the switched-on text
  Arrete,      // was open, is closed and shown to the user: the switched-off text
  RienAFaire,  // switched off while never opened: no text, nothing opened
  Echec,       // could not be created: the journal stays closed
};

// Switches the journal on (the edition's journal file in `dossier`) or off.
BasculeJournal basculerJournal(TJournal& journal, bool actif, const std::filesystem::path& dossier,
                               const Edition& edition);

// At program end: an open journal is closed and shown to the user.
void fermerJournal(TJournal& journal);

}  // namespace korventil
