#pragma once

#include "game/foundation/surfaces/DiageticText.h"

/// A hint on the road that shows once for each step of the rammers' onboarding, and never after it.
class ChaseDiegeticText final : public DiageticText {
public:
    static void Describe(Engine::Fields<ChaseDiegeticText>& fields);

private:
    void UpdateVisualValues() override;
    bool CheckIfCanDrawText();

    std::map<std::string, std::string> m_ChaseLocalizationContent;  // by the step's name: HITTING or DODGING
};
