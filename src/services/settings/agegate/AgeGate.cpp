#include "services/settings/agegate/AgeGate.h"

#include <array>
#include <utility>

AgeGate::eChallengeType AgeGate::GetChallengeType(std::string_view name) {
    using enum eChallengeType;
    static constexpr std::array<std::pair<std::string_view, eChallengeType>, 8> kNamed{{
        {"BIRTH_YEAR", BIRTH_YEAR},
        {"SHAPE", SHAPE},
        {"EXIT_SHAPE_IMAGE", EXIT_SHAPE_IMAGE},
        {"SEQUENCE", SEQUENCE},
        {"SHAPE_IMAGE", SHAPE_IMAGE},
        {"EXIT_GATE", EXIT_GATE},
        {"ACCESS_CODE", ACCESS_CODE},
        {"MULTIPLICATION", MULTIPLICATION},
    }};
    for (const auto& [named, type] : kNamed) {
        if (named == name) return type;
    }
    return DEFAULT;
}
