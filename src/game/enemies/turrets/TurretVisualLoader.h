/*
 * Declares the component that holds a turret's pooled visual between LoadVisual and UnloadVisual.
 * The authored fields choose the look and the place to hang it; the other references are found at
 * load time, so the getters are of use only after LoadVisual has succeeded.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

class VisibilityUpdater;

namespace TavixStudios::Velkar::Common {
class ProgressionColorRamp;
}

namespace TavixStudios::Velkar::GameScene {

/// Lends a turret its look from the road's pools, for as long as it is placed.
class TurretVisualLoader final : public Engine::Component {
public:
    // The values index VISUAL_TYPE_PATHS, so a new look needs its path at the same position there.
    enum class eVisualType { BLASTER, DOUBLE_BLASTER, WALL };

    static constexpr std::string_view ROTATING_ANCHOR_ID = "RotatingAnchor";
    /// The pool of each look, by type.
    static constexpr std::string_view VISUAL_TYPE_PATHS[] = {
        "Prefabs/TurretVisuals/Turret_Blaster",
        "Prefabs/TurretVisuals/Turret_Double_Blaster",
        "Prefabs/TurretVisuals/Turret_Wall",
    };
    friend ENGINE_ENUM(eVisualType, BLASTER, DOUBLE_BLASTER, WALL);

    static void Describe(Engine::Fields<TurretVisualLoader>& fields);

    TurretVisualLoader() : Component(Passive{}) {}

    std::string_view VisualPath() const;
    bool IsLoaded() const { return static_cast<bool>(m_VisualObject); }
    // Null before a load and for a visual without a child named ROTATING_ANCHOR_ID; callers must
    // test it.
    Engine::Ref<Engine::Transform> RotatingAnchor() const { return m_RotatingAnchor; }
    Engine::Ref<Common::ProgressionColorRamp> ProgressionRamp() const { return m_ProgressionRamp; }
    Engine::Ref<VisibilityUpdater> GetVisibilityUpdater() const { return m_VisibilityUpdater; }

    void LoadVisual();
    void UnloadVisual();

private:
    eVisualType m_VisualType = eVisualType::BLASTER;
    // Without it LoadVisual returns before it takes anything from the pool.
    Engine::Ref<Engine::Transform> m_VisualAnchor;

    // Set exactly while a visual is on loan from the pool.
    Engine::Ref<Engine::GameObject> m_VisualObject;
    Engine::Ref<Engine::Transform> m_RotatingAnchor;
    Engine::Ref<Common::ProgressionColorRamp> m_ProgressionRamp;
    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
};

}  // namespace TavixStudios::Velkar::GameScene
