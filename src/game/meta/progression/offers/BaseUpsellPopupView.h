#pragma once

#include "engine/animation/Ease.h"
#include "ui/flow/screens/View.h"

namespace TavixStudios::Velkar::VFX {
class ElectricityDamageEffect;
class ElectricityPath;
}  // namespace TavixStudios::Velkar::VFX

/// A popup whose content scales in and out with a sound, whatever the time scale.
class BaseUpsellPopupView : public View {
public:
    static constexpr Engine::Vector3 NORMAL_SCALE{1.0f};
    static constexpr const char* OPEN_SFX_NAME = "ZUMO_Store_PopUpIN";
    static constexpr const char* CLOSE_SFX_NAME = "ZUMO_Store_PopUpOUT";

    static void Describe(Engine::Fields<BaseUpsellPopupView>& fields);

protected:
    void Start() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    /// Sends the navigation bar's tabs away, and keeps its counters over this popup.
    static void ShowOnlyCurrencyCounters(bool storeButtonsActive);
    Engine::Ref<Engine::Transform> ScaleParent() const { return m_ScaleParent; }

private:
    void ScaleTo(Engine::Vector3 scale, float seconds, Engine::Ease ease, Engine::Action<> onDone);

    Engine::Ref<Engine::Transform> m_ScaleParent;
    Engine::Vector3 m_ScaledDownSize{0.4f, 0.4f, 1.0f};
    float m_ScaleInTime = 0.15f;
    float m_ScaleOutTime = 0.15f;
    Engine::Ease m_EaseTypeIn = Engine::Ease::OutBack;
    Engine::Ease m_EaseTypeOut = Engine::Ease::InBack;
    std::vector<Engine::Ref<TavixStudios::Velkar::VFX::ElectricityPath>> m_ElectricityPaths;
    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityDamageEffect> m_ElectricityDamageEffect;
};
