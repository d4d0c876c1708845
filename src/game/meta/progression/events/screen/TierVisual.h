#pragma once

#include "engine/scene/Component.h"

class BoundedText;
class ProgressBar;

namespace TavixStudios::Velkar::WorldWideEvents {

/// The card of one tier of an event.
class TierVisual final : public Engine::Component {
public:
    enum class eState { COLLECTED, COMPLETED, CURRENT, INACTIVE };

    static void Describe(Engine::Fields<TierVisual>& fields);

    TierVisual() : Component(Passive{}) {}

    /// The tier counts from 0. The format's {0} is the requirement.
    void Show(int tier, eState state, int progress, int requirement, const std::string& requirementFormat);
    Engine::Ref<Engine::Transform> Crate() const { return m_Crate; }

private:
    Engine::Ref<BoundedText> m_NumberText;
    Engine::Ref<BoundedText> m_RequirementDescriptionText;
    Engine::Ref<BoundedText> m_RequirementProgressText;
    Engine::Ref<ProgressBar> m_ProgressBar;
    Engine::Ref<Engine::Transform> m_Crate;
    std::vector<Engine::Ref<Engine::GameObject>> m_Looks;  // by eState
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
