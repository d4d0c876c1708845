#pragma once

#include <regex>
#include "persistence/clock/ValidatedTime.h"

#include "core/random/Root.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"

/// A new player at noon on the 5th of March, with what the managers of progression need around them.
class ProgressionTest : public EngineTest {
protected:
    ProgressionTest() {
        Clock().SetUnixSeconds(Engine::DateTime(2027, 3, 5, 12).ToUnixSeconds());
        Launch();
    }

    void Relaunch() {
        Restart();
        Launch();
    }

    void PassMinutes(double minutes) {
        Clock().Advance(minutes * 60);
        Step();
    }

private:
    /// The shipped steps would hold a new player in the tutorial's first loop, and its forced second hero would
    /// come before any other offer; these tests start past both, as a build without steps does.
    void SkipTutorialRun() {
        const auto shipped = Engine::Resources::Load<Engine::TextAsset>("Configs/FTUXConfig");
        if (!shipped) return;
        const std::regex steps(R"("OnboardingStates"\s*:\s*\[[^\]]*\])");
        const std::regex forcing(R"("ForceSecondCharacterUnlock"\s*:\s*true)");
        std::string text = std::regex_replace(shipped->Text(), steps, R"("OnboardingStates": [])");
        text = std::regex_replace(text, forcing, R"("ForceSecondCharacterUnlock": false)");
        AddText("Configs/FTUXConfig", text);
    }

    void Launch() {
        SkipTutorialRun();
        ValidatedTime::PrewarmInstance();
        ValidatedTime::SetUtcTime(Engine::DateTime::UtcNow());
        SeededRandom::Root::Initialize(7);
    }
};
