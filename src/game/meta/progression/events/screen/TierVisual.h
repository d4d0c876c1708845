#pragma once

#include "engine/scene/Component.h"

class BoundedText;
class MultiColorRampInitilizer;
class ProgressBar;
class ScrollDataItem;

namespace TavixStudios::Velkar::WorldWideEvents {

/// The card of one tier of an event, an entry of the events screen's list. The list is drawn into a texture, so the
/// card's crate leaves it for the interface layer while it flies.
class TierVisual final : public Engine::Component {
public:
    static constexpr std::string_view EVENT_RAMP_PROFILE_FORMAT = "Event_Tier_{0}";
    static constexpr std::string_view CRATE_FLYING_LAYER = "GUI";
    static constexpr std::string_view LIST_LAYER = "StatDisplay";

    static void Describe(Engine::Fields<TierVisual>& fields);

    TierVisual() : Component(Passive{}) {}

    /// The tier counts from 1.
    void SetRamp(int tier);
    void SetCrateLayer();
    /// Also undoes the growth of its flight.
    void ResetCratePosition();
    /// The tier counts from 1; the format's {0} is the requirement.
    void ShowProgress(int tier, int progress, int requirement, const std::string& requirementFormat);

    Engine::Ref<BoundedText> RequirementDescriptionText() const { return m_RequirementDescriptionText; }
    Engine::Ref<BoundedText> RequirementProgressText() const { return m_RequirementProgressText; }
    Engine::Ref<::ScrollDataItem> ScrollDataItem() const { return m_ScrollDataItem; }
    Engine::Ref<Engine::Transform> Crate() const { return m_Crate; }

private:
    void Awake() override;
    void SetCrateRenderersLayer(std::string_view layer);

    Engine::Ref<BoundedText> m_RequirementDescriptionText;
    Engine::Ref<BoundedText> m_RequirementProgressText;
    Engine::Ref<::ScrollDataItem> m_ScrollDataItem;
    Engine::Ref<Engine::Transform> m_Crate;
    Engine::Ref<MultiColorRampInitilizer> m_RampInitializer;
    // The tier's number and a bar of its progress, for those who cannot read the count.
    Engine::Ref<BoundedText> m_NumberText;
    Engine::Ref<ProgressBar> m_ProgressBar;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
