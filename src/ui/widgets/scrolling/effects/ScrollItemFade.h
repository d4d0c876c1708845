/*
 * Declares the step from focus ratio to colour once, in ScrollItemFade, and leaves to three final
 * classes which objects receive the colour. A new kind of target needs only the two pure virtual
 * methods.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"
#include "ui/widgets/scrolling/effects/ScrollItemUpdate.h"

class TavixSprite;
namespace Engine {
class LineRenderer;
class Material;
class Renderer;
class TextMesh;
}  // namespace Engine

/// Out of focus, an item fades to another colour. While it is disabled the colours stay as they are.
class ScrollItemFade : public ScrollItemUpdate {
public:
    static void Describe(Engine::Fields<ScrollItemFade>& fields);

    // Called from Awake when m_AutoLoadAssetsFromChildren is set.
    virtual void LoadAssetsInChildren() = 0;
    // Runs every frame while the fade is enabled, so a colour set from outside lasts only until
    // the next update.
    virtual void SetColor(Engine::Color color) = 0;
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

private:
    void Awake() override;
    // With a start alpha of 1, an end alpha of 0.2 and a ratio of 0.25, the item gets an alpha of
    // 0.8.
    void UpdateScrollItem() override {
        if (m_IsEnabled) SetColor(Engine::Color::Lerp(m_StartColor, m_EndColor, GetScrollFocusRatio()));
    }

    // The colour in focus; as both default to white, a fade with neither authored paints its
    // targets white.
    Engine::Color m_StartColor = Engine::Color::White;
    Engine::Color m_EndColor = Engine::Color::White;
    bool m_AutoLoadAssetsFromChildren = false;
    bool m_IsEnabled = true;
};

class RendererFade final : public ScrollItemFade {
public:
    static void Describe(Engine::Fields<RendererFade>& fields);

    void LoadAssetsInChildren() override;
    void SetColor(Engine::Color color) override;

private:
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    std::vector<Engine::Ref<Engine::LineRenderer>> m_LineRenderers;
    bool m_UseSharedMaterial = true;
    bool m_CopyMaterial = false;  // all the renderers then share one copy, and the original stays as it is
    // Empty until the first SetColor that asks for a copy, and owned here because the renderers
    // merely refer to it.
    Engine::Owned<Engine::Material> m_CachedMaterial;
};

class SpriteFade final : public ScrollItemFade {
public:
    static void Describe(Engine::Fields<SpriteFade>& fields);

    void LoadAssetsInChildren() override;
    void SetColor(Engine::Color color) override;

private:
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    bool m_AlphaOnly = false;
};

class TextFade final : public ScrollItemFade {
public:
    static void Describe(Engine::Fields<TextFade>& fields);

    void LoadAssetsInChildren() override;
    void SetColor(Engine::Color color) override;

private:
    std::vector<Engine::Ref<Engine::TextMesh>> m_TextMeshes;
};
