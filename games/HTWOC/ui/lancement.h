// Start-up shared by the two programs: the conversion mode, the file type, the board window.
#pragma once

#include "engine/edition.h"

namespace htwoc {

int lancer(int argc, char* argv[], const Edition& edition);

}  // namespace htwoc
