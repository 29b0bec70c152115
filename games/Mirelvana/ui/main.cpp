// Mirelvana: the duplicate word game in Haitian Creole, over the Selvarin list.
#include "mirelvana_donnees.h"
#include "ui/demarrage.h"

int main(int argc, char* argv[]) {
  return korventil::lancerProgramme(argc, argv, korventil::Edition::creole(),
                                    mirelvana::donnees::LETTRES_PAR_LONGUEUR);
}
