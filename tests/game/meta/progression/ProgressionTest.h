#pragma once

#include "core/clock/ValidatedTime.h"
#include "core/random/Root.h"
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
    void Launch() {
        ValidatedTime::PrewarmInstance();
        ValidatedTime::SetUtcTime(Engine::DateTime::UtcNow());
        SeededRandom::Root::Initialize(7);
    }
};
