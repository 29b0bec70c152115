// Start-up of a program of the duplicate game, whatever its edition: the word list loads behind the
// progress window, then the main window and its tool windows; a second later a game file named on the
// command line is opened, then the about box shows.
#pragma once

#include "engine/dico/dico.h"

namespace korventil {

// Runs the program over `edition` and its list's letters per length; returns the exit code.
int lancerProgramme(int argc, char* argv[], const Edition& edition, const TableLettres& lettres);

}  // namespace korventil
