/*
 * Colours what a list item shows by its distance from the centre of the list. The inherited Update
 * reaches UpdateScrollItem each frame, which blends two colours by the focus ratio and hands the
 * result to the derived class's SetColor. The targets are authored lists, or are gathered from the
 * children once, in Awake.
 */
#include "ui/widgets/scrolling/effects/ScrollItemFade.h"

#include "engine/render/LineRenderer.h"
#include "engine/text/TextMesh.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(ScrollItemFade, ScrollItemUpdate);
ENGINE_CLASS(RendererFade, ScrollItemFade);
ENGINE_CLASS(SpriteFade, ScrollItemFade);
ENGINE_CLASS(TextFade, ScrollItemFade);

void ScrollItemFade::Describe(Fields<ScrollItemFade>& fields) {
    fields.Optional("m_StartColor", &ScrollItemFade::m_StartColor);
    fields.Optional("m_EndColor", &ScrollItemFade::m_EndColor);
    fields.Optional("m_AutoLoadAssetsFromChildren", &ScrollItemFade::m_AutoLoadAssetsFromChildren);
    fields.Optional("m_IsEnabled", &ScrollItemFade::m_IsEnabled);
}

void ScrollItemFade::Awake() {
    ScrollItemUpdate::Awake();
    if (m_AutoLoadAssetsFromChildren) LoadAssetsInChildren();
}

void RendererFade::Describe(Fields<RendererFade>& fields) {
    fields.Optional("m_Renderers", &RendererFade::m_Renderers);
    fields.Optional("m_Sprites", &RendererFade::m_Sprites);
    fields.Optional("m_LineRenderers", &RendererFade::m_LineRenderers);
    fields.Optional("m_UseSharedMaterial", &RendererFade::m_UseSharedMaterial);
    fields.Optional("m_CopyMaterial", &RendererFade::m_CopyMaterial);
}

// Replaces the authored renderers only: the sprites and the line renderers stay as authored.
void RendererFade::LoadAssetsInChildren() {
    m_Renderers = GetComponentsInChildren<Renderer>();
}

void RendererFade::SetColor(Color color) {
    // Empty entries go first, since the loop uses each one without a check.
    std::erase(m_Renderers, nullptr);
    for (const Ref<Renderer>& renderer : m_Renderers) {
        // The copy is made once, from the first renderer, and then given to all of them, so
        // renderers that had different materials end up with that one. Without a copy, a colour
        // set on the shared material also shows on whatever else uses it.
        if (m_CopyMaterial && !m_CachedMaterial) m_CachedMaterial = Clone(renderer->SharedMaterial());
        if (m_CopyMaterial && renderer->SharedMaterial() != m_CachedMaterial.Get())
            renderer->SetSharedMaterial(m_CachedMaterial);
        (m_UseSharedMaterial ? renderer->SharedMaterial() : renderer->GetMaterial())->SetColor(color);
    }
    for (const Ref<TavixSprite>& sprite : m_Sprites) sprite->SetColor(color);
    for (const Ref<LineRenderer>& line : m_LineRenderers) {
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
}

void SpriteFade::Describe(Fields<SpriteFade>& fields) {
    fields.Optional("m_Sprites", &SpriteFade::m_Sprites);
    fields.Optional("m_AlphaOnly", &SpriteFade::m_AlphaOnly);
}

void SpriteFade::LoadAssetsInChildren() {
    m_Sprites = GetComponentsInChildren<TavixSprite>();
}

void SpriteFade::SetColor(Color color) {
    std::erase(m_Sprites, nullptr);
    // With m_AlphaOnly the sprite keeps its own tint and takes just the blended alpha.
    for (const Ref<TavixSprite>& sprite : m_Sprites) m_AlphaOnly ? sprite->SetAlpha(color.a) : sprite->SetColor(color);
}

void TextFade::Describe(Fields<TextFade>& fields) {
    fields.Optional("m_TextMeshes", &TextFade::m_TextMeshes);
}

void TextFade::LoadAssetsInChildren() {
    m_TextMeshes = GetComponentsInChildren<TextMesh>();
}

void TextFade::SetColor(Color color) {
    std::erase(m_TextMeshes, nullptr);
    for (const Ref<TextMesh>& text : m_TextMeshes) text->SetColor(color);
}
