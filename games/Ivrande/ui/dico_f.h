// The small window shown while the word list loads; it stays with its message when the list is missing.
#pragma once

#include "qt/progression.h"

namespace ivrande {

class TFormDico : public commun::FenetreChargementListe {
 public:
  explicit TFormDico(QWidget* parent = nullptr) : FenetreChargementListe(parent) {
    setObjectName(QStringLiteral("FormDico"));
  }
};

}  // namespace ivrande
