#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class Collider;
}  // namespace Engine

/// One entry of a list. A container borrows its display object for as long as it shows the entry.
class ScrollDataItem : public Engine::Component {
public:
    enum class eAlignment { CENTER, LEFT_OR_BOTTOM, RIGHT_OR_TOP };
    friend ENGINE_ENUM(eAlignment, CENTER, LEFT_OR_BOTTOM, RIGHT_OR_TOP);

    static void Describe(Engine::Fields<ScrollDataItem>& fields);

    /// By the names of the objects.
    virtual int CompareTo(const ScrollDataItem& other) const;
    /// None compares equal; anything but an entry too, with a warning.
    int CompareTo(const Engine::Object* other) const;
    virtual const std::string& ItemId() const { return m_ItemId; }
    virtual void SetItemId(std::string itemId) { m_ItemId = std::move(itemId); }
    virtual void HighlightItem(bool enable);

    bool ItemIsHighlighted() const { return m_ItemIsHighlighted; }
    Engine::Ref<Engine::GameObject> GetHighlightItem() const { return m_HighlightItem; }
    /// A hidden entry keeps its place in the data, but takes no room.
    bool ShowInTray() const { return m_ShowInTray; }
    void SetShowInTray(bool isShown) { m_ShowInTray = isShown; }

    Engine::Ref<Engine::GameObject> m_ToBeDisplayed;
    Engine::Ref<Engine::Collider> m_ItemCollider;    // gives the entry's size
    Engine::Ref<Engine::AudioClip> m_SFXTouchBegin;  // passed to the container that shows the entry
    Engine::Ref<Engine::AudioClip> m_SFXTouchEnded;
    Engine::Ref<Engine::AudioClip> m_SFXTap;
    eAlignment m_Alignment = eAlignment::CENTER;
    float m_AlignmentPadding = 0.0f;

protected:
    std::string m_ItemId;
    Engine::Ref<Engine::GameObject> m_HighlightItem;
    bool m_ItemIsHighlighted = false;
    bool m_ShowInTray = true;
};
