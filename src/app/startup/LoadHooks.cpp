#include "app/startup/LoadHooks.h"

#include "core/initialization/InitializationSceneLoader.h"
#include "core/pausing/AnimationPauseHandler.h"
#include "core/pausing/TweenPauseHandler.h"
#include "core/time/UpdateRunner.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "media/audio/UIAudioController.h"
#include "persistence/clock/ValidatedTime.h"
#include "platform/device/Device.h"
#include "platform/localization/store/StoreLocalization.h"
#include "presentation/quality/Benchmark.h"
#include "services/dataserver/DataServerClient.h"
#include "services/settings/agegate/AgeGateConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/toolkit/TXUIInitializer.h"

using TavixStudios::TavixUI::Initialization::TXUIInitializer;

namespace App {

void RunHooksBeforeFirstScene() {
    // The camera shake is scaled by the frame rate, so there must be one even where no benchmark runs.
    PreformanceDeterminer::SetApplicationTargetFrameRate();
    UpdateRunner::CreateInstance();
    // The menus' clips are authored by their asset paths; the sounds are kept by resource path.
    UIAudioController::SetPathFormatter(&LoadingManager::FormatPath);
    // The configurations ask the device for its version and whether it is the studio's, from the first save on.
    Tavix::Hardware::RegisterConfigurationDevice();
    TavixTelemetry::ListenToPersistence();
    // Records load before the client's module starts, and read its verified cache meanwhile.
    DataServerClient::RegisterAsConfigurationSource();
    AnimationPauseHandler::Initialize();
    TweenPauseHandler::Initialize();
    StoreLocalization::Initialize();
    ValidatedTime::PrewarmInstance();
    TavixStudios::Velkar::PlayerInsights::PlayerProfile::PrewardPlayerProfile();
    TavixStudios::Velkar::Configs::FuelDataManager::PrewarmFuelData();
    TavixStudios::Settings::Initialization::SettingsInitializer::OnApplicationLaunch();
    AgeGateInitializer::OnApplicationLaunch();
    TXUIInitializer::OnApplicationLaunch();
}

void RunHooksAfterFirstScene() {
    Tavix::Initialization::InitializationSceneLoader::InitializeOnLoad();
}

}  // namespace App
