#pragma once

#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/foundation/surfaces/DiageticText.h"

/// A hint on the road that shows once for each step of the rammers' onboarding, and never after it.
class ChaseDiegeticText final : public DiageticText {
public:
    using eChaseState = TavixStudios::Velkar::Enemy::RammerCoordinator::eChaseState;

    /// The text of one step.
    struct eChaseData {
        static void Describe(Engine::Fields<eChaseData>& fields);

        eChaseState enumValue = eChaseState::HITTING;
        std::string localizationDataKey;
    };

    static void Describe(Engine::Fields<ChaseDiegeticText>& fields);

private:
    void Awake() override;
    void UpdateVisualValues() override;
    bool CheckIfCanDrawText();

    std::vector<eChaseData> m_ChaseDataList;
    std::map<eChaseState, std::string> m_ChaseLocalizationContent;
};
