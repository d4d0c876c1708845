#pragma once

#include <string>

#include "engine/scene/Component.h"

class TavixSprite;

namespace Engine {
class Material;
}

/// Points a sprite at an atlas of the game's resource bundle as it wakes.
class BundleSpriteLoader final : public Engine::Component {
public:
    BundleSpriteLoader() : Component(Passive{}) {}
    static void Describe(Engine::Fields<BundleSpriteLoader>& fields);

private:
    void Awake() override { LoadSprite(); }
    void LoadSprite();

    Engine::Ref<TavixSprite> m_Sprite;
    std::string m_AtlasName;
    std::string m_SpriteName;
    Engine::Ref<Engine::Material> m_CustomMaterial;
};
