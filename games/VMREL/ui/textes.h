// Engine texts and amounts as the windows show them.
#pragma once

#include <QString>
#include <string_view>

#include "engine/score.h"

namespace vmrel {

inline QString enQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// "%10lu,%02lu" without its leading blanks: the cells and labels align the amount themselves.
inline QString texteMontantAligne(const score& montant) {
  return QString::fromStdString(texteMontant(montant)).trimmed();
}

}  // namespace vmrel
