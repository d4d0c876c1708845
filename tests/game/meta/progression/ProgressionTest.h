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
    /// Past the tutorial unless told otherwise, with the starting funds and one hero.
    explicit ProgressionTest(bool pastTheTutorial = true) {
        Clock().SetUnixSeconds(Engine::DateTime(2027, 3, 5, 12).ToUnixSeconds());
        if (pastTheTutorial) FinishTutorial();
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
    /// The saves of a player who went through the tutorial, written before any manager reads them.
    static void FinishTutorial() {
        const auto saves = SaveManager::Instance();
        saves->SetFTUXFirstLaunch(false);
        saves->SetFTUXPhaseStatus(
            "FIRST_LOOP_STATE=True;SECOND_LOOP_STATE=True;THIRD_LOOP_STATE=True;FOURTH_LOOP_STATE=True;"
            "COMPLETED_STATE=True;");
        saves->SetOnboardingStateStatus(
            "DODGING_CIVILIAN=True;DODGING_OBSTACLE=True;ROBOT_NAVIGATE=True;ROBOT_TURRETS=True;RAMMERS=True;");
        saves->SetFTUXOnboardingMissionCompleted(
            "MissionFirstRun;MissionFirstReward;MissionUpgradeBlaster;MissionUpgradeArmour;EvolveZarvo;");
        saves->SetFTUXHasSeenNarrative(true);
        saves->SetHasBeenToEventScreen(true);
        saves->SetFTUXHasUsedFreeContinue(true);
        saves->SetFTUXHasSeenBossLeaderboard(true);
        saves->SetFTUXhasReceivedSecondCharCurrency(true);
    }

    /// The shipped forced second hero would come before any other offer; these tests start without it.
    void SkipForcedSecondHero() {
        const auto shipped = Engine::Resources::Load<Engine::TextAsset>("Configs/FTUXConfig");
        if (!shipped) return;
        const std::regex forcing(R"("ForceSecondCharacterUnlock"\s*:\s*true)");
        AddText("Configs/FTUXConfig",
                std::regex_replace(shipped->Text(), forcing, R"("ForceSecondCharacterUnlock": false)"));
    }

    void Launch() {
        SkipForcedSecondHero();
        ValidatedTime::PrewarmInstance();
        ValidatedTime::SetUtcTime(Engine::DateTime::UtcNow());
        SeededRandom::Root::Initialize(7);
    }
};
