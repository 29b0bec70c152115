// The small window shown while the word list loads; it stays with its message when the list is missing.
#pragma once

#include "qt/progression.h"

namespace ulvan {

class TfrmDico : public commun::FenetreChargementListe {
 public:
  explicit TfrmDico(QWidget* parent = nullptr) : FenetreChargementListe(parent) {
    setObjectName(QStringLiteral("frmDico"));
  }
};

}  // namespace ulvan
