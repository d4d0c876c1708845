/*
 * Loads the data for the plane's charge and bombing passes and works out where a pass starts and
 * ends. The Describe functions tie names in the data to members, and CalculatePath then combines
 * the loaded points with the hero's position. Only a pass with a random start draws from the
 * generator.
 */
#include "game/enemies/flying/PlanePatterns.h"

#include "game/enemies/flying/FlyingBossEntity.h"

using namespace Engine;

namespace {

/// Where the line from one point through another meets the edge of the screen that it mainly heads for.
Vector2 EdgeAhead(Vector2 from, Vector2 through) {
    Vector2 direction = through - from;
    // Two equal points give no direction, so the line heads for the middle of the screen, or
    // straight down when it starts there.
    if (direction == Vector2()) direction = Vector2(0.5f) - from;
    if (direction == Vector2()) return {from.x, 0.0f};

    // The larger component is never zero here, so the division holds. From (0.2, 0.8) through
    // (0.6, 1.0) the direction is (0.4, 0.2), the scale is 0.8 / 0.4 = 2 and the result is (1.0,
    // 1.2): the other coordinate may leave 0 to 1.
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    const float edge = direction[axis] > 0.0f ? 1.0f : 0.0f;
    return from + direction * ((edge - from[axis]) / direction[axis]);
}

// Each call draws two numbers, side first, whichever edge wins. A change to that order or count
// changes what a given seed produces.
Vector2 RandomEdgePoint(SeededRandom::Random& random) {
    const float side = random.value();
    const float along = random.value();
    if (side > 0.75f) return {along, 1.0f};
    if (side > 0.5f) return {0.0f, along};
    if (side > 0.25f) return {along, 0.0f};
    return {1.0f, along};
}

}  // namespace

void sCharge::Describe(Fields<sCharge>& fields) {
    fields.Optional("m_Type", &sCharge::m_Type);
    fields.Optional("m_From", &sCharge::m_From);
    fields.Optional("m_To", &sCharge::m_To);
    fields.Optional("m_StartWaitTime", &sCharge::m_StartWaitTime);
    fields.Optional("m_WarningDuration", &sCharge::m_WarningDuration);
    fields.Required("m_ChargeDuration", &sCharge::m_ChargeDuration);
    fields.Optional("m_EndWaitTime", &sCharge::m_EndWaitTime);
    fields.Optional("m_EaseType", &sCharge::m_EaseType);
}

sCharge::Path sCharge::CalculatePath(Vector2 hero, SeededRandom::Random& random) const {
    if (m_Type == eChargeType::NORMAL) return {m_From, m_To};
    // The start is found backwards, from m_To through the hero. With m_To (0, 0.5) and the hero at
    // (0.5, 0.5), the pass starts at (1, 0.5).
    if (m_Type == eChargeType::AIMED_TO) return {EdgeAhead(m_To, hero), m_To};
    const Vector2 start = m_Type == eChargeType::AIMED_RANDOM ? RandomEdgePoint(random) : m_From;
    return {start, EdgeAhead(start, hero)};
}

void sChargePattern::Describe(Fields<sChargePattern>& fields) {
    fields.Required("ID", &sChargePattern::ID);
    fields.Optional("Difficulty", &sChargePattern::Difficulty);
    fields.Required("m_Charges", &sChargePattern::m_Charges);
}

ENGINE_CLASS(BombPattern, Asset);

void BombPattern::Describe(Fields<BombPattern>& fields) {
    fields.Optional("m_Positions", &BombPattern::m_Positions);
    fields.Optional("DropHeight", &BombPattern::DropHeight);
}

void sChargeBombCombo::Describe(Fields<sChargeBombCombo>& fields) {
    fields.Required("Movement", &sChargeBombCombo::Movement);
    // The name in the data differs from the member's name, so it must stay as it is when the
    // member is renamed.
    fields.Required("BombPattern", &sChargeBombCombo::Bombs);
}

void sBombimgPattern::Describe(Fields<sBombimgPattern>& fields) {
    fields.Required("ID", &sBombimgPattern::ID);
    fields.Optional("Difficulty", &sBombimgPattern::Difficulty);
    fields.Required("m_Charges", &sBombimgPattern::m_Charges);
}

ENGINE_CLASS(HelicopterPattern, HelicopterScriptedPattern);

void HelicopterPattern::Describe(Fields<HelicopterPattern>& fields) {
    fields.Optional("m_LinkedList", &HelicopterPattern::m_LinkedList);
    fields.Optional("m_IsPlane", &HelicopterPattern::m_IsPlane);
    fields.Optional("m_ChargingPatterns", &HelicopterPattern::m_ChargingPatterns);
    fields.Optional("m_BombingPatterns", &HelicopterPattern::m_BombingPatterns);
}
