/*
 * Lists the rammer kinds; a new one goes into both lists below.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace TavixStudios::Velkar::Enemy {

enum class eRammerType { KROLT, VESKA, BURMO, TANDU, SPIKEL, FRASK };
ENGINE_ENUM(eRammerType, KROLT, VESKA, BURMO, TANDU, SPIKEL, FRASK);

}  // namespace TavixStudios::Velkar::Enemy
