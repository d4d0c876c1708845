#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

class StoreLocale;

namespace Tavix::ABTest {

/// The player's group in one of the data server's tests. Its three keys are secure keys of the save manager.
class ABTestUserGroup {
public:
    static constexpr std::string_view kNameKey = "ABTestUserGroupName";
    static constexpr std::string_view kVariantKey = "ABTestUserGroupVariant";
    static constexpr std::string_view kConfigsKey = "ABTestUserGroupConfigs";

    ABTestUserGroup();
    ABTestUserGroup(std::string name, std::string variant, std::vector<std::string> configsAffected);

    static bool HasExistingData();

    const std::string& Name() const { return m_Name; }
    const std::string& Variant() const { return m_Variant; }
    const std::vector<std::string>& ConfigsAffected() const { return m_ConfigsAffected; }
    /// Has a name, a variant and at least one configuration.
    bool IsComplete() const { return !m_Name.empty() && !m_Variant.empty() && !m_ConfigsAffected.empty(); }
    std::string JoinedConfigs() const;

    void Load();
    void Save() const;
    void ClearSavedData();

private:
    std::string m_Name;
    std::string m_Variant;
    std::vector<std::string> m_ConfigsAffected;
};

/// What the data server knows of the player for its tests, and the group it placed the player in. Its document
/// "ABTest" only ever comes from the server.
class ABTestConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view kIsUserNewKey = "ABTestIsUserNew";
    static constexpr std::string_view kIsUserEligibleKey = "ABTestIsUserEligible";
    static constexpr std::string_view kNotAvailable = "N/A";

    std::string Key() const override { return "ABTest"; }
    bool IsCacheEnabled() const override { return false; }

    const std::string& StoreLocation() const { return m_StoreLocation; }
    void SetStoreLocation(std::string value);
    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string value);
    bool IsUserNew() const { return m_IsUserNew; }
    void SetIsUserNew(bool value);
    bool IsUserEligible() const { return m_IsUserEligible; }
    void SetIsUserEligible(bool value);
    bool IsInternal() const { return m_IsInternal; }
    void SetIsInternal(bool value);
    bool IsUserReinstall() const { return m_IsUserReinstall; }
    void SetIsUserReinstall(bool value);
    const std::vector<ABTestUserGroup>& UserGroups() const { return m_UserGroups; }
    bool InitialDataServerRequestReceived() const { return m_InitialDataServerRequestReceived; }
    void MarkInitialDataServerRequestReceived() { m_InitialDataServerRequestReceived = true; }

    void SetLocalValues();
    void ClearSavedData();
    bool IsAbInformationAvailable() const { return m_IsLocalValuesSet && m_IsInternalSet && m_IsStoreLocationSet; }

protected:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    void OnServerResponseError(const DataServerRequest& request) override;
    void OnDestroy() override;

private:
    void OnStoreLocaleChanged(const StoreLocale& locale);
    void OnDeviceReport();
    void ReportGroup(const ABTestUserGroup& group);

    static const std::vector<std::string> RESET_PROPERTIES_ON_REINSTALL;

    bool m_InitialDataServerRequestReceived = false;
    std::string m_StoreLocation = "XX";
    std::string m_Language = "XX";
    bool m_IsUserNew = true;
    bool m_IsUserEligible = true;
    bool m_IsInternal = false;
    bool m_IsUserReinstall = false;
    std::vector<ABTestUserGroup> m_UserGroups;
    bool m_IsLocalValuesSet = false;
    bool m_IsInternalSet = false;
    bool m_IsStoreLocationSet = false;
    std::map<std::string, eLocation> m_AffectedConfigsLocation;
};

/// The front of the module. The data server's client sends nothing before it has started.
namespace ABTest {

inline constexpr std::string_view kParameterName = "ab";

void Initialize();
bool IsInitialized();
Engine::Ref<ABTestConfiguration> Configuration();
/// The player's description for the server. Each call logs "ABTest_DetailsSent".
std::string ParameterJsonContent(bool humanReadable, bool keysAlphabetical);
std::string ParameterURIContent(bool humanReadable, bool keysAlphabetical);
void SetIsUserEligible(bool value);
bool IsAbInformationAvailable();

}  // namespace ABTest

class ABTestSettings final : public Initialization::ModuleSettings {};

class ABTestInitializer final : public Initialization::ModuleInitializer<ABTestSettings> {
protected:
    void InitializeModule() override {
        ABTest::Initialize();
        OnSuccess();
    }
    bool IsModuleInitialized() const override { return ABTest::IsInitialized(); }
};

}  // namespace Tavix::ABTest
