// Korventil: the duplicate word game in French.
#include "korventil_donnees.h"
#include "ui/demarrage.h"

int main(int argc, char* argv[]) {
  return korventil::lancerProgramme(argc, argv, korventil::Edition::francaise(),
                                    korventil::donnees::LETTRES_PAR_LONGUEUR);
}
