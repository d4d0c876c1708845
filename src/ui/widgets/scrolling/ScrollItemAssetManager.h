#pragma once

#include "engine/scene/Component.h"

/// An optional service for lists: it makes display objects, and may keep entries from being dragged.
class ScrollItemAssetManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScrollItemAssetManager>& fields);
    /// The one that woke last, if any.
    static Engine::Ref<ScrollItemAssetManager> Instance();

    virtual Engine::Ref<Engine::GameObject> LoadDropItem(std::string_view itemId);
    virtual bool IsUnlocked(std::string_view itemId) const { return true; }

protected:
    void Awake() override;

    std::string m_ResourceFolder;
    bool m_UseDefaultLoadDropItem = true;
};
