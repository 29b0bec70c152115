// The shipped start-up file of the French list.
#include "demarrage_livre.h"
#include "korventil_donnees.h"

TEST(DemarrageListe, FichierLivreCarteEtFideleALaListe) {
  korventil::essai_demarrage::verifierDemarrageLivre(
      korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR, DOSSIER_BIN "/Korventil");
}
