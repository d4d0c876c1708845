#pragma once

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

/// Slides the main texture of its renderer's shared material.
class ScrollingMaterial final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScrollingMaterial>& fields);

    bool IsScrolling() const { return m_IsScrolling; }
    void SetIsScrolling(bool isScrolling) { m_IsScrolling = isScrolling; }
    bool IsScrollOffsetSet() const { return m_HorizontalOffsetPerSecond != 0.0f || m_VerticalOffsetPerSecond != 0.0f; }
    /// The frame's time, unscaled when asked for.
    float DeltaTime() const;

private:
    void Awake() override { m_IsScrolling = m_ScrollOnAwake; }
    void Update() override;

    bool m_ScrollOnAwake = true;
    float m_HorizontalOffsetPerSecond = 1.0f;
    float m_VerticalOffsetPerSecond = 0.0f;
    bool m_UseUnscaledTime = false;
    bool m_IsScrolling = false;
};

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities
