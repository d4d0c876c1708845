/*
 * Holds the authored data of one volley, without behaviour of its own: the targets of its shells,
 * the pickups to drop, and the difficulty by which MortarVolleyPicker filters and sorts it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "game/meta/economy/heroes/CarUtilities.h"

struct MortarPickupDrop {
    static void Describe(Engine::Fields<MortarPickupDrop>& fields) {
        fields.Required("Target", &MortarPickupDrop::Target);
        fields.Optional("Type", &MortarPickupDrop::Type);
    }

    bool operator==(const MortarPickupDrop&) const = default;

    Engine::Ref<Engine::Transform> Target;  // only its x counts
    ePickup Type = ePickup::NONE;
};

/// Where the shells of one volley go.
struct MortarShotPattern {
    static void Describe(Engine::Fields<MortarShotPattern>& fields) {
        fields.Optional("ID", &MortarShotPattern::ID);
        fields.Optional("DifficultyLevel", &MortarShotPattern::DifficultyLevel);
        fields.Optional("Targets", &MortarShotPattern::Targets);
        fields.Optional("Pickups", &MortarShotPattern::Pickups);
    }

    // MortarVolleyPicker::SelectRandom finds the previous choice by this comparison, so two
    // patterns that match in all four fields count as the same one.
    bool operator==(const MortarShotPattern&) const = default;

    std::string ID;
    int DifficultyLevel = 0;
    std::vector<Engine::Ref<Engine::Transform>> Targets;
    std::vector<MortarPickupDrop> Pickups;
};
