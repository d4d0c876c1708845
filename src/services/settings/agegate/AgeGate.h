#pragma once

#include <string_view>

#include "engine/base/EnumNames.h"

/// The parental gate's kinds and outcomes, which every caller of a gate names. The gate that asks the question
/// runs inside the gate view.
class AgeGate {
public:
    /// The names are those of configuration documents and flow parameters.
    enum class eChallengeType {
        DEFAULT = 0,
        AGE = 1,
        BIRTH_YEAR = 2,
        MULTIPLICATION = 3,
        SEQUENCE = 4,
        SHAPE = 5,
        CUSTOM_MIXED_AUDIENCE_GATE = 6,
        SHAPE_IMAGE = 7,
        ACCESS_CODE = 8,
        EXIT_GATE = 9,
        EXIT_SHAPE_IMAGE = 10,
    };
    friend ENGINE_ENUM(eChallengeType, DEFAULT, AGE, BIRTH_YEAR, MULTIPLICATION, SEQUENCE, SHAPE,
                       CUSTOM_MIXED_AUDIENCE_GATE, SHAPE_IMAGE, ACCESS_CODE, EXIT_GATE, EXIT_SHAPE_IMAGE);

    enum class eResult { SUCCESS = 0, FAILED = 1, CANCELLED = 2 };
    friend ENGINE_ENUM(eResult, SUCCESS, FAILED, CANCELLED);

    /// Only the eight kinds that ask a question of their own, by their exact names; anything else is DEFAULT.
    static eChallengeType GetChallengeType(std::string_view name);
};
