// HTW: the property-trading game in its French edition.
#include "ui/lancement.h"

int main(int argc, char* argv[]) { return htwoc::lancer(argc, argv, htwoc::Edition::francaise()); }
