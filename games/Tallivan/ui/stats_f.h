// The statistics window: the seventeen counters of tallivan.ini with proportions and averages.
#pragma once

#include <filesystem>

#include "ui/fenetre_annexe.h"

namespace tallivan {

class TfrmStatistiques : public FenetreAnnexe {
  Q_OBJECT
 public:
  // Reads the counters of `fichierIni` once, at opening.
  TfrmStatistiques(const std::filesystem::path& fichierIni, QWidget* parent);
};

}  // namespace tallivan
