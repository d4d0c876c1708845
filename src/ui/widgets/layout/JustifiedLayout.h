#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider2D;
}

/// Lines elements up inside a space, every frame. Colliders give the sizes; one that is switched off leaves no gap.
class JustifiedLayout : public Engine::Component {
public:
    static void Describe(Engine::Fields<JustifiedLayout>& fields);

    virtual void LayoutElements() = 0;

protected:
    void Update() override { LayoutElements(); }
    std::vector<Engine::Ref<Engine::BoxCollider2D>> ShownElements() const;

    std::vector<Engine::Ref<Engine::BoxCollider2D>> m_ElementsToPlace;
    Engine::Ref<Engine::BoxCollider2D> m_AvailableSpace;
};

/// Side by side, from the right edge leftwards.
class HorizontalJustifiedLayout : public JustifiedLayout {
public:
    enum class eAlignment { RIGHT };
    friend ENGINE_ENUM(eAlignment, RIGHT);

    static void Describe(Engine::Fields<HorizontalJustifiedLayout>& fields);

    void LayoutElements() override;

protected:
    void Awake() override { LayoutElements(); }

private:
    eAlignment m_Alignment = eAlignment::RIGHT;
};

class VerticalJustifiedLayout : public JustifiedLayout {
public:
    /// TOP stacks the elements from the top edge; CENTER gives each an equal share of the height.
    enum class eAlignment { TOP, CENTER };
    friend ENGINE_ENUM(eAlignment, TOP, CENTER);

    static void Describe(Engine::Fields<VerticalJustifiedLayout>& fields);

    void LayoutElements() override;

private:
    eAlignment m_Alignment = eAlignment::CENTER;
    bool m_TopToBottom = true;  // for CENTER
};
