#pragma once

#include "core/rendering/OverlayLabel.h"
#include "engine/assets/Fields.h"

/// Shows the frame rate of the last half second, and its mean since the start.
class ShowFPS final : public OverlayLabel {
public:
    static constexpr float UPDATE_INTERVAL = 0.5f;

    static void Describe(Engine::Fields<ShowFPS>& fields);

    const std::string& OutputText() const { return m_OutputText; }

private:
    void Update() override;
    Label GetLabel() const override { return {m_ShowFPS ? m_OutputText : ""}; }

    bool m_ShowFPS = false;

    float m_TimeLeft = UPDATE_INTERVAL;
    double m_Accumulated = 0.0;
    double m_TotalAccumulated = 0.0;
    int m_Frames = 0;
    int m_TotalFrames = 0;
    std::string m_OutputText;
};

/// Marks where a frame rate display stands; it has no behaviour of its own.
class FPSDisplay final : public Engine::Component {
public:
    FPSDisplay() : Component(Passive{}) {}
};
