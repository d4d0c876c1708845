#pragma once

#include "engine/scene/Component.h"

class TavixSprite;

/// Fills a bar from the left. Timelines can key its m_Ratio.
class ProgressBar final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ProgressBar>& fields);

    ProgressBar() : Component(Passive{}) {}

    float Ratio() const { return m_Ratio; }
    /// Clamped to 0..1.
    void SetRatio(float ratio);

    void OnFieldsChanged() override { SetRatio(m_Ratio); }

private:
    void Awake() override { SetRatio(m_Ratio); }

    Engine::Ref<TavixSprite> m_Fill;
    float m_Width = 0.0f;  // of the fill, when full
    float m_Ratio = 1.0f;
};
