#pragma once

#include "game/enemies/flying/FlyingBossPatterns.h"

class FlyingBossEntity;

/// Which ends of a pass are fixed. An aimed pass goes through the hero.
enum class eChargeType { NORMAL, AIMED_RANDOM, AIMED_FROM, AIMED_TO };
ENGINE_ENUM(eChargeType, NORMAL, AIMED_RANDOM, AIMED_FROM, AIMED_TO);

/// One pass of the plane across the screen. Points are in screen units: 0 to 1 across, and 0 to 1 up.
struct sCharge {
    struct Path {
        Engine::Vector2 start;
        Engine::Vector2 end;
    };

    static void Describe(Engine::Fields<sCharge>& fields);

    Path CalculatePath(Engine::Vector2 hero, SeededRandom::Random& random) const;

    eChargeType m_Type = eChargeType::NORMAL;
    Engine::Vector2 m_From;
    Engine::Vector2 m_To;
    float m_StartWaitTime = 0.0f;
    float m_WarningDuration = 0.0f;
    float m_ChargeDuration = 0.0f;
    float m_EndWaitTime = 0.0f;
    Engine::Ease m_EaseType = Engine::Ease::Unset;
};

struct sChargePattern {
    static void Describe(Engine::Fields<sChargePattern>& fields);

    std::string ID;
    int Difficulty = 0;
    std::vector<sCharge> m_Charges;
};

/// Where the bombs of one pass fall, in the units of a square as high as the screen and centred on it.
class BombPattern final : public Engine::Asset {
public:
    static constexpr float BOMB_DROP_HEIGHT = 50.0f;

    static void Describe(Engine::Fields<BombPattern>& fields);

    std::vector<Engine::Vector2> m_Positions;
    float DropHeight = BOMB_DROP_HEIGHT;
};

struct sChargeBombCombo {
    static void Describe(Engine::Fields<sChargeBombCombo>& fields);

    sCharge Movement;
    Engine::Ref<BombPattern> Bombs;
};

struct sBombimgPattern {
    static void Describe(Engine::Fields<sBombimgPattern>& fields);

    std::string ID;
    int Difficulty = 0;
    std::vector<sChargeBombCombo> m_Charges;
};

/// A workbench for designers: patterns, and the bosses that they are meant for. The game does not read it.
class HelicopterPattern final : public HelicopterScriptedPattern {
public:
    static void Describe(Engine::Fields<HelicopterPattern>& fields);

    std::vector<Engine::Ref<FlyingBossEntity>> m_LinkedList;
    bool m_IsPlane = false;
    std::vector<sChargePattern> m_ChargingPatterns;
    std::vector<sBombimgPattern> m_BombingPatterns;
};
