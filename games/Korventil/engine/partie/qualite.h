// The placement-quality setting: which solutions are offered for placing after a turn (type and
// percentage), with the rules that tie the percentage to the type, stored as TQP and PQP.
#pragma once

#include <cstdint>

namespace commun {
class FichierIni;
}

namespace korventil {

enum TypeQualitePose : uint8_t {
  QualiteTop = 0,      // only the top solutions, percentage fixed at 100
  QualiteRapport = 1,  // score at least a share of the top, 10..99
  QualiteRang = 2,     // place in the sorted list counted from the last (first = 100%), 50..100
};

class TQualitePose {
 public:
  uint8_t TypeQualite() const { return type_; }
  uint8_t PourcentageQualite() const { return pourcentage_; }
  // Lowest percentage the type allows (the dialog's track bar minimum).
  uint8_t minimum() const { return minimum_; }
  // Only types 1 and 2 let the percentage be chosen.
  bool pourcentageLibre() const { return type_ != QualiteTop; }

  // Choosing a type puts the percentage at its default (100, 50 or 90) and sets its minimum (0, 10,
  // 50). Values outside 0..2 are taken as 0.
  void DefinirTypeQualite(uint8_t type);
  // The percentage is kept within minimum..100; with type 1, 100 means the top and switches to type 0.
  void DefinirPourcentageQualite(int pourcentage);

  // Reads "TQP" (default 0) then "PQP" (default 100) of [Paramètres].
  void LireOptions(const commun::FichierIni& ini);
  void EcrireOptions(commun::FichierIni& ini) const;

 private:
  uint8_t type_ = QualiteTop;
  uint8_t pourcentage_ = 100;
  uint8_t minimum_ = 0;
};

inline constexpr const char* SECTION_PARAMETRES = "Paramètres";

}  // namespace korventil
