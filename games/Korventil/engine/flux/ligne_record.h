// The line that announces a record just beaten, as the new-record pop-up shows it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/records/records.h"

namespace korventil {

// Label of the measure, then the scope, direction and group words when the measure has more than one,
// " : ", the plain value and the record's text in parentheses (without markup for a per-turn score).
std::string ligneNouveauRecord(const TRecord& record, const Edition& edition, uint8_t modeRapports);

}  // namespace korventil
