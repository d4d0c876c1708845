#pragma once

#include <functional>
#include <memory>

#include "core/initialization/ModuleInitializer.h"
#include "core/patterns/SingletonComponent.h"
#include "engine/scene/Asset.h"

class AppDistributionPlatform;
class RateThisAppConfiguration;

class RateThisAppSettings final : public Tavix::Initialization::ModuleSettings {};

/// Asks now and then for a rating in the store, after enough completed runs, online, and never once rated.
class RateThisAppManager final : public SingletonComponent<RateThisAppManager> {
public:
    static constexpr std::string_view LOG_TAG = "RateThisApp";
    static constexpr std::string_view TELEMETRY_EVENT = "RateThisApp";

    RateThisAppManager();
    ~RateThisAppManager() override;

    /// Other code may add a condition of its own.
    static std::function<bool()>& HasCompletedInitialCondition();

    /// Counts one completed run, and shows the prompt when the rules allow. True when it was shown.
    bool TriggerPopup();
    bool ShouldShowRateThisApp() const;
    /// Shows the prompt whatever the rules say.
    void TriggerRateThisApp();
    /// Opens the store page, and the prompt never comes again.
    void HandleRateItPressed();
    void OpenRateThisAppUrl();

    bool HasUserCompletedMinLoopsInLifetime() const;
    bool HasUserCompletedMinLoopsThisSession() const;
    bool CanBeTriggeredForUserThisSession() const;

    int GameLoopsCompletedThisSession() const { return m_GameLoopsThisSession; }
    int TriggersThisSession() const { return m_TriggersThisSession; }
    static bool IsAppRated();
    static void SetIsAppRated(bool isRated);
    static int GameLoopsCompletedLifetime();
    static void SetGameLoopsCompletedLifetime(int loops);
    /// Lower case; none without a store country.
    static std::optional<std::string> GetStoreRegionCode();
    std::string ToString() const;

    const Engine::Ref<RateThisAppConfiguration>& Config() const { return m_Config; }

private:
    void Initialize() override;

    std::unique_ptr<AppDistributionPlatform> m_Platform;
    Engine::Owned<RateThisAppConfiguration> m_Config;
    int m_GameLoopsThisSession = 0;
    int m_TriggersThisSession = 0;
};

class RateThisAppInitializer final : public Tavix::Initialization::ModuleInitializer<RateThisAppSettings> {
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return !RateThisAppManager::IsInstanceNull(); }
};
