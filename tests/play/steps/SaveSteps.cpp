// Saved progress. "secure:KEY" names a key of the signed save file that the game has not declared yet.
#include <cstdio>

#include "engine/base/Format.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "persistence/save/SaveManager.h"
#include "play/driver/Driver.h"

using namespace Engine;
using namespace Play;

namespace {

constexpr std::string_view kSecurePrefix = "secure:";

std::string OpenKey(Driver& driver, std::string_view key) {
    driver.PrepareState();
    if (!key.starts_with(kSecurePrefix)) return std::string(key);
    key.remove_prefix(kSecurePrefix.size());
    SaveManager::Instance()->AddEncryptedKey(key);
    return std::string(key);
}

template <class T>
bool Holds(const T& actual, const std::string& relation, const T& wanted) {
    if (relation == "==") return actual == wanted;
    if (relation == "!=") return actual != wanted;
    if (relation == "<") return actual < wanted;
    if (relation == "<=") return actual <= wanted;
    if (relation == ">") return actual > wanted;
    if (relation == ">=") return actual >= wanted;
    throw StepFailed(fmt::format("'{}' is no comparison", relation));
}

template <class T>
void Expect(const std::string& key, const std::string& relation, const T& wanted) {
    const T actual = SaveManager::Instance()->Load(key, T{});
    if (!Holds(actual, relation, wanted)) throw StepFailed(fmt::format("{} is '{}'", key, actual));
}

}  // namespace

// The value's text gives its type: 3 is an integer, 3.0 a float, anything else a text.
PLAY_STEP("set-save") {
    const std::string key = OpenKey(driver, line.Text(0));
    if (const auto whole = TryParse<int>(line.Text(1))) {
        SaveManager::Instance()->Save(key, *whole);
    } else if (const auto number = TryParse<float>(line.Text(1), NumberStyle::Float)) {
        SaveManager::Instance()->Save(key, *number);
    } else {
        SaveManager::Instance()->Save(key, std::string_view(line.Text(1)));
    }
}

PLAY_STEP("expect-save") {
    const std::string key = OpenKey(driver, line.Text(0));
    if (const auto whole = TryParse<int>(line.Text(2))) return Expect(key, line.Text(1), *whole);
    if (const auto number = TryParse<float>(line.Text(2), NumberStyle::Float))
        return Expect(key, line.Text(1), *number);
    Expect(key, line.Text(1), line.Text(2));
}

std::string Play::ProgressFigures() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    int levels = 0;
    for (const eCars car : heroes->GetAllUnlockedCars()) levels += heroes->StatLevelSum(car);
    return fmt::format("launches={} runs={} bosses={} heroes={} levels={} coins={} gems={}",
                       saves->Load("NUM_APP_LAUNCHES", 0), saves->Load("GAME_LOOPS_COMPLETED", 0),
                       saves->Load(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, -1),
                       heroes->NumberOfCharactersUnlocked(), levels, PlayerFunds::GetAmount<SoftCurrency>(),
                       PlayerFunds::GetAmount<HardCurrency>());
}

// Writes everything to the disk, and then prints what the player has gained, for a harness that compares it with what
// a later launch finds: "progress launches=N runs=N bosses=N heroes=N levels=N coins=N gems=N written=yes", where
// "written=no" tells that not even one copy of each file could be written.
PLAY_STEP("note-progress") {
    driver.Frame();
    const bool isWritten = SaveManager::Instance()->Save();
    std::printf("progress %s written=%s\n", ProgressFigures().c_str(), isWritten ? "yes" : "no");
    std::fflush(stdout);
}
