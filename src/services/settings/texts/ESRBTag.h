/*
 * Declares a component that sets a referenced object active or inactive from the settings record,
 * on waking and again whenever that record reports an update.
 */
#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::Configurations {
class DynamicConfiguration;
}

/// The content-rating tag, shown while the settings record says so.
class ESRBTag final : public Engine::Component {
public:
    ESRBTag() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ESRBTag>& fields);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSettingsUpdated(TavixStudios::Configurations::DynamicConfiguration& record);
    void Refresh();

    Engine::Ref<Engine::GameObject> m_Tag;
};
