#pragma once

#include "game/foundation/entities/GameEntityExpandable.h"

class FadeOnTrigger;
namespace Engine {
class LineRenderer;
}

/// A wall that no shot harms, and that a PressurePlate switches off. A line runs from it to that plate.
class BarrierWall final : public GameEntityExpandable {
public:
    /// Local to the wall.
    static constexpr std::string_view LINE_RENDERER_POSITION_KEY = "LINE_POSITION{0}";
    static constexpr std::string_view BARRIER_ON_PROFILEID = "Barrier_On";
    static constexpr std::string_view BARRIER_OFF_PROFILEID = "Barrier_Off";
    /// The width of the hard edge between the line's two colours, in shares of its length.
    static constexpr float COLOR_GRADIENT_DIFFERENCE = 0.001f;
    /// The line is divided in steps of its length by this.
    static constexpr int TOTAL_DIVIDED_POINTS = 20;

    static void Describe(Engine::Fields<BarrierWall>& fields);

    GameEntity& WallEntity() { return *this; }

    void Activate();
    /// The whole line in the colour of a closed wall, or of an open one.
    void UpdateLineColor(bool barrierOn);
    /// The share of the line, from its far end, that has the colour of an open wall.
    void UpdateLineColor(float ratio);
    void OnRemoved() override;
    /// The line's points in the wall's space, divided.
    const std::vector<Engine::Vector3>& LinePositions() const { return m_LinePositions; }

private:
    void InternalInit() override;
    void SetRampProfile(std::string_view profile);
    void ReadLinePositions();
    void SubdivideLinePositions();
    void PlaceLinePositions();

    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    std::vector<Engine::Vector3> m_LinePositions;
    std::vector<Engine::Ref<Triggerable>> m_Triggerables;
    Engine::Ref<FadeOnTrigger> m_FadeTrigger;  // is given the centre pieces
    Engine::Color m_BarrierOnColor = Engine::Color::FromRgb(0xf67c81);
    Engine::Color m_BarrierOffColor = Engine::Color::FromRgb(0x68f2fd);
};
