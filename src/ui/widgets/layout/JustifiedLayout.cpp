/*
 * Both layouts walk a running edge across the available space, putting each element's centre half
 * a length past the edge and then moving the edge on by the full length. The base class supplies
 * the elements, in list order. Nothing is remembered between passes, so an element that is shown,
 * hidden or resized counts from the next LayoutElements call.
 */
#include "ui/widgets/layout/JustifiedLayout.h"

#include "engine/physics/colliders/BoxCollider2D.h"

using namespace Engine;

ENGINE_CLASS(JustifiedLayout, Component);
ENGINE_CLASS(HorizontalJustifiedLayout, JustifiedLayout);
ENGINE_CLASS(VerticalJustifiedLayout, JustifiedLayout);

void JustifiedLayout::Describe(Fields<JustifiedLayout>& fields) {
    fields.Required("m_AvailableSpace", &JustifiedLayout::m_AvailableSpace);
    fields.Optional("m_ElementsToPlace", &JustifiedLayout::m_ElementsToPlace);
}

std::vector<Ref<BoxCollider2D>> JustifiedLayout::ShownElements() const {
    std::vector<Ref<BoxCollider2D>> shown;
    for (const Ref<BoxCollider2D>& element : m_ElementsToPlace) {
        // Empty references are skipped too.
        if (element && element->GetGameObject()->IsActiveSelf() && element->IsEnabled()) shown.push_back(element);
    }
    return shown;
}

void HorizontalJustifiedLayout::Describe(Fields<HorizontalJustifiedLayout>& fields) {
    fields.Optional("m_Alignment", &HorizontalJustifiedLayout::m_Alignment);
}

void HorizontalJustifiedLayout::LayoutElements() {
    // A space 10 wide at offset 0 starts the edge at 5, so elements 2 and 4 wide land at x 4 and
    // 1.
    float edge = m_AvailableSpace->Offset().x + m_AvailableSpace->Size().x / 2.0f;
    for (const Ref<BoxCollider2D>& element : ShownElements()) {
        const Ref<Transform> transform = element->GetTransform();
        transform->SetLocalPosition({edge - element->Size().x / 2.0f, transform->LocalPosition().y, 0.0f});
        edge -= element->Size().x;
    }
}

void VerticalJustifiedLayout::Describe(Fields<VerticalJustifiedLayout>& fields) {
    fields.Optional("m_Alignment", &VerticalJustifiedLayout::m_Alignment);
    fields.Optional("m_TopToBottom", &VerticalJustifiedLayout::m_TopToBottom);
}

void VerticalJustifiedLayout::LayoutElements() {
    std::vector<Ref<BoxCollider2D>> elements = ShownElements();
    // This turns round a local copy; m_ElementsToPlace must keep its order for the next frame.
    if (m_Alignment == eAlignment::CENTER && !m_TopToBottom) std::ranges::reverse(elements);

    const float height = m_AvailableSpace->Size().y;
    float edge = m_AvailableSpace->Offset().y + height / 2.0f;
    for (const Ref<BoxCollider2D>& element : elements) {
        // For CENTER at offset 0, a height of 9 and three elements give slots of 3 and centres at
        // 3, 0 and -3. An empty list never reaches the division.
        const float slot = m_Alignment == eAlignment::TOP ? element->Size().y : height / elements.size();
        const Ref<Transform> transform = element->GetTransform();
        transform->SetLocalPosition({transform->LocalPosition().x, edge - slot / 2.0f, 0.0f});
        edge -= slot;
    }
}
