/*
 * Compares the version in the save with the running one, carries out the step for 1.3 if that
 * boundary was crossed, and then stores the running version.
 */
#include "game/foundation/startup/AppVersionUpdater.h"

#include "engine/base/Log.h"
#include "engine/base/Version.h"
#include "engine/device/Application.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

void AppVersionUpdater::TriggerVersionUpdate() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    if (const std::optional<Version> saved = Version::TryParse(saves->CurrentAppVersion())) {
        const Version running = Version::Parse(Application::Version());
        if (*saved < running) UpdateToVersion1_3(*saved, running);
    } else {
        Log::Error("The saved version \"{}\" is no version number.", saves->CurrentAppVersion());
    }
    // Stored last, because the comparison above needs the old value. An unreadable one is replaced
    // too, without any update step.
    saves->SetCurrentAppVersion(Application::Version());
}

void AppVersionUpdater::UpdateToVersion1_3(const Version& currentVersion, const Version& applicationVersion) {
    constexpr Version kFirstWithTutorial{1, 3};
    // Going from 1.2 to 1.4 passes; from 1.3 to 1.4, or from 1.1 to 1.2, does not.
    if (currentVersion >= kFirstWithTutorial || applicationVersion < kFirstWithTutorial) return;

    const auto tutorial = TavixStudios::Velkar::FTUX::FTUXManager::Instance();
    if (!SaveManager::Instance()->ContainsKey("FTUX_HAS_SEEN_BOSS_LEADERBOARD") && tutorial->ProgressExists()) {
        tutorial->SkipFTUX();
    }
}
