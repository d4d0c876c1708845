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

    static void Describe(Engine::Fields<BarrierWall>& fields);

    void Activate();
    /// The share of the line, from its far end, that has the colour of an open wall.
    void UpdateLineColor(float ratio);

private:
    void InternalInit() override;
    void SetRampProfile(std::string_view profile);

    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    std::vector<Engine::Ref<Triggerable>> m_Triggerables;
    Engine::Ref<FadeOnTrigger> m_FadeTrigger;  // is given the centre pieces
    Engine::Color m_BarrierOnColor = Engine::Color::FromRgb(0xf67c81);
    Engine::Color m_BarrierOffColor = Engine::Color::FromRgb(0x68f2fd);
};
