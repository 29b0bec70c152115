// Placement-quality setting rules.
#include "engine/partie/qualite.h"

#include <algorithm>

#include "core/fichier_ini.h"

namespace korventil {

// Overwrites the percentage too, so a chosen percentage must be set after the type.
void TQualitePose::DefinirTypeQualite(uint8_t type) {
  type_ = type <= QualiteRang ? type : uint8_t{QualiteTop};
  switch (type_) {
    case QualiteRapport:
      pourcentage_ = 50;
      minimum_ = 10;
      break;
    case QualiteRang:
      pourcentage_ = 90;
      minimum_ = 50;
      break;
    default:
      pourcentage_ = 100;
      minimum_ = 0;
      break;
  }
}

void TQualitePose::DefinirPourcentageQualite(int pourcentage) {
  // The top type keeps 100 whatever is asked, as its disabled track bar does.
  if (type_ == QualiteTop) return;
  // With type 1, asking for 5 gives 10; with type 2, asking for 120 gives 100.
  pourcentage_ = static_cast<uint8_t>(std::clamp(pourcentage, static_cast<int>(minimum_), 100));
  if (type_ == QualiteRapport && pourcentage_ == 100) DefinirTypeQualite(QualiteTop);
}

void TQualitePose::LireOptions(const commun::FichierIni& ini) {
  const int type = ini.lireEntier(SECTION_PARAMETRES, "TQP", 0);
  // The range is tested before the cast: 257 cut to a byte would pass for type 1.
  DefinirTypeQualite(type >= 0 && type <= 2 ? static_cast<uint8_t>(type) : 0);
  // Comes second because the clamp needs the type's minimum. Type 1 with no stored PQP reads 100
  // and so becomes the top type.
  DefinirPourcentageQualite(ini.lireEntier(SECTION_PARAMETRES, "PQP", 100));
}

void TQualitePose::EcrireOptions(commun::FichierIni& ini) const {
  ini.ecrireEntier(SECTION_PARAMETRES, "TQP", type_);
  ini.ecrireEntier(SECTION_PARAMETRES, "PQP", pourcentage_);
}

}  // namespace korventil
