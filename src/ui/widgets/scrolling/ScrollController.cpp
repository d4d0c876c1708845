/*
 * Moves items by a speed scaled by the frame time. On each frame ScrollController works out a step
 * for each active item and hands it to UpdateScrolling; ScrollingTexture turns that step into a
 * share of its texture and adds it to the material's offset.
 */
#include "ui/widgets/scrolling/ScrollController.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

ENGINE_CLASS(ScrollingItem, Component);
ENGINE_CLASS(ScrollController, Component);
ENGINE_CLASS(ScrollingTexture, ScrollingItem);

void ScrollingItem::Describe(Fields<ScrollingItem>& fields) {
    fields.Optional("ScrollSpeedModifier", &ScrollingItem::ScrollSpeedModifier);
}

void ScrollController::Describe(Fields<ScrollController>& fields) {
    fields.Optional("m_ScrollSpeed", &ScrollController::m_ScrollSpeed);
    fields.Optional("m_ScrollingItems", &ScrollController::m_ScrollingItems);
    fields.Optional("m_IsScrolling", &ScrollController::m_IsScrolling);
}

void ScrollController::Update() {
    // The flag and the size are read again on each pass, so an item may stop the scrolling or
    // change the list from within its own update.
    for (size_t i = 0; m_IsScrolling && i < m_ScrollingItems.size(); ++i) {
        const Ref<ScrollingItem> item = m_ScrollingItems[i];
        if (!item || !item->GetGameObject()->IsActiveInHierarchy()) continue;
        // A speed of 100 with a modifier of 0.5 and a frame of 0.02 seconds gives a step of 1
        // unit.
        m_ScrollUnits = m_ScrollSpeed * item->ScrollSpeedModifier * Time::DeltaTime();
        item->UpdateScrolling(m_ScrollUnits);
    }
}

void ScrollingTexture::Describe(Fields<ScrollingTexture>& fields) {
    fields.Optional("m_Dimensions", &ScrollingTexture::m_Dimensions);
    fields.Optional("m_UseSharedMaterial", &ScrollingTexture::m_UseSharedMaterial);
}

void ScrollingTexture::Awake() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // An offset set on the shared material shows on everything else that is drawn with it.
    m_Material = m_UseSharedMaterial ? renderer->SharedMaterial() : renderer->GetMaterial();
    if (m_Dimensions == Vector2())
        m_Dimensions = {m_Material->MainTexture()->Width(), m_Material->MainTexture()->Height()};
}

void ScrollingTexture::UpdateScrolling(Vector2 units) {
    // An offset of 1 is a whole repeat: with a dimension of 256, 64 units add 0.25. It starts from
    // the material's own offset, so changes made elsewhere are kept.
    m_Offset = m_Material->MainTextureOffset() + units / m_Dimensions;
    m_Material->SetMainTextureOffset(m_Offset);
}
