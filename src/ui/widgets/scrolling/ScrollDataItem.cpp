/*
 * Describes the settings of a list entry, orders entries by the names of their objects and
 * switches their highlight. ScrollData sorts with the typed CompareTo and turns the highlight on
 * and off through HighlightItem.
 */
#include "ui/widgets/scrolling/ScrollDataItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/physics/touch/Collider.h"

using namespace Engine;

ENGINE_CLASS(ScrollDataItem, Component);

void ScrollDataItem::Describe(Fields<ScrollDataItem>& fields) {
    fields.Optional("m_ToBeDisplayed", &ScrollDataItem::m_ToBeDisplayed);
    fields.Optional("m_ItemCollider", &ScrollDataItem::m_ItemCollider);
    fields.Optional("m_SFXTouchBegin", &ScrollDataItem::m_SFXTouchBegin);
    fields.Optional("m_SFXTouchEnded", &ScrollDataItem::m_SFXTouchEnded);
    fields.Optional("m_SFXTap", &ScrollDataItem::m_SFXTap);
    fields.Optional("m_Alignment", &ScrollDataItem::m_Alignment);
    fields.Optional("m_AlignmentPadding", &ScrollDataItem::m_AlignmentPadding);
    fields.Optional("m_ItemId", &ScrollDataItem::m_ItemId);
    fields.Optional("m_HighlightItem", &ScrollDataItem::m_HighlightItem);
    fields.Optional("m_ShowInTray", &ScrollDataItem::m_ShowInTray);
}

int ScrollDataItem::CompareTo(const ScrollDataItem& other) const {
    return Strings::Compare(Name(), other.Name());
}

// Checks the object, then hands over to the virtual overload, so an order defined by a derived
// class holds for both.
int ScrollDataItem::CompareTo(const Object* other) const {
    if (!other) return 0;
    const auto* item = dynamic_cast<const ScrollDataItem*>(other);
    if (!item) {
        Log::Warning("CompareTo: Object is not an ScrollDataItem");
        return 0;
    }
    return CompareTo(*item);
}

void ScrollDataItem::HighlightItem(bool enable) {
    // The flag is set even when there is no highlight object, so ItemIsHighlighted gives the right
    // answer for such entries too.
    m_ItemIsHighlighted = enable;
    if (m_HighlightItem) m_HighlightItem->SetActive(enable);
}
