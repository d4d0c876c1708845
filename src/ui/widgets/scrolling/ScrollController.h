#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

/// Something that a ScrollController drives along.
class ScrollingItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScrollingItem>& fields);

    virtual void UpdateScrolling(Engine::Vector2 units) = 0;

    Engine::Vector2 ScrollSpeedModifier{1.0f};
};

/// Moves its items at a constant speed, as for a drifting backdrop.
class ScrollController : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScrollController>& fields);

    void SetScrollSpeed(Engine::Vector2 speed) { m_ScrollSpeed = speed; }
    bool IsScrolling() const { return m_IsScrolling; }
    void SetIsScrolling(bool isScrolling) { m_IsScrolling = isScrolling; }

protected:
    void Update() override;

    Engine::Vector2 m_ScrollSpeed;
    std::vector<Engine::Ref<ScrollingItem>> m_ScrollingItems;
    Engine::Vector2 m_ScrollUnits{0.0f};  // what the last item moved by
    bool m_IsScrolling = true;
};

/// Slides the texture of its renderer.
class ScrollingTexture final : public ScrollingItem {
public:
    static void Describe(Engine::Fields<ScrollingTexture>& fields);

    void UpdateScrolling(Engine::Vector2 units) override;
    Engine::Vector2 Dimensions() const { return m_Dimensions; }
    void SetDimensions(Engine::Vector2 dimensions) { m_Dimensions = dimensions; }

private:
    void Awake() override;

    Engine::Vector2 m_Dimensions;  // the units that one repeat spans; the texture's pixels unless given
    bool m_UseSharedMaterial = true;
    Engine::Ref<Engine::Material> m_Material;
    Engine::Vector2 m_Offset{0.0f};  // grows and is never wrapped
};
