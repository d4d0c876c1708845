/*
 * Declares a gate whose result is fixed, while a derived class can choose where it leads.
 */
#pragma once

#include "services/settings/agegate/LegacyAgeGates.h"

namespace Tavix::Advertisements {

/// The framework's own birth-year gate screen, which lets every player pass at once without asking.
class AdvertisementAgeGate : public TavixStudios::AgeGates::Legacy::Views::BirthYearAgeGateView {
public:
    static constexpr const char* USE_MESSAGE_BOX_KEY = "UseMessageBox";
    static constexpr const char* EXIT_ON_FAIL_KEY = "ExitOnAdvertisementAgeGateFail";
    // AdvertisementWarningView saves its gate result under the same text, so the two screens share
    // one entry and the later write wins.
    static constexpr const char* PASSED_ADVERTISEMENT_AGEGATE_KEY = "PASSED_ADVERTISEMENT_AGEGATE";
    static constexpr const char* DEFAULT_NEXT_VIEW_KEY = "GO_TO_MAIN_MENU";

    static void Describe(Engine::Fields<AdvertisementAgeGate>& fields);

    // Asked for in every LateUpdate, so an override should be cheap and keep giving the same key.
    virtual std::string NextViewKey() const { return DEFAULT_NEXT_VIEW_KEY; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool m_UseMessageBox = true;
    bool m_SkipAdCheck = false;
    Engine::Ref<Engine::GameObject> m_AgeGateObject;
    Engine::Ref<Engine::GameObject> m_MessageBox;
};

}  // namespace Tavix::Advertisements
