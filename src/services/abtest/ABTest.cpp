/*
 * Describes the player to the data server for its tests and takes in the group the server answers
 * with. Initialize creates the configuration record, fills it with local values and then loads it;
 * LoadFromJsonFile lays the server's answer over those values, and ParameterJsonContent turns the
 * record back into a description. The record's setters also report each value as a user property.
 * The group, the newness and the eligibility are kept in the save manager as well, so they outlast
 * a restart.
 */
#include "services/abtest/ABTest.h"

#include "core/patterns/ServiceLocator.h"
#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Uri.h"
#include "persistence/PersistenceReports.h"
#include "persistence/config/IConfigurationDevice.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/localization/store/StoreLocalization.h"
#include "services/dataserver/DataServerClient.h"
#include "services/network/core/TavixNetwork.h"

namespace Tavix::ABTest {
namespace {

using TavixStudios::Configurations::IConfigurationDevice;
using TavixStudios::JsonUtilities::JSONFile;

// Used for reports and event parameters; the JSON description keeps real booleans.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

void SetProperty(std::string_view name, std::string_view value) {
    PersistenceReports::Get().UserPropertySet(std::string(name), std::string(value));
}

void LogEvent(std::string_view name, Engine::Table parameters = {}) {
    PersistenceReports::Get().EventLogged(std::string(name), parameters);
}

// The result can be null, so callers test it before use.
Engine::Ref<IConfigurationDevice> Device() {
    return Core::CoreServices::Get<IConfigurationDevice>();
}

/// A player is new until the maker network's profile counts a second install; without a profile, this is the first.
bool IsFirstInstall() {
    auto* user = TavixStudios::TavixNetwork::TavixNetworkService::User();
    return !user || user->UserTelemetry().TotalNbInstall < 2;
}

// Owns the configuration record. Code outside gets only a Ref to it, which is null until
// Initialize has run.
struct Module {
    Engine::Owned<ABTestConfiguration> configuration;
    bool isInitialized = false;
    bool isListening = false;
};

Module& Current() {
    return Engine::AppState<Module>();
}

}  // namespace

// --- ABTestUserGroup

ABTestUserGroup::ABTestUserGroup() : ABTestUserGroup("", "", {}) {}

// The default constructor delegates here, so the keys are registered as encrypted before Load or
// Save is called on a newly built group.
ABTestUserGroup::ABTestUserGroup(std::string name, std::string variant, std::vector<std::string> configsAffected)
    : m_Name(std::move(name)), m_Variant(std::move(variant)), m_ConfigsAffected(std::move(configsAffected)) {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    for (const std::string_view key : {kNameKey, kVariantKey, kConfigsKey}) saves->AddEncryptedKey(key);
}

// All three keys must be present; a partly saved group counts as none.
bool ABTestUserGroup::HasExistingData() {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    return saves->ContainsEncryptedKey(kNameKey) && saves->ContainsEncryptedKey(kVariantKey) &&
           saves->ContainsEncryptedKey(kConfigsKey);
}

std::string ABTestUserGroup::JoinedConfigs() const {
    // Load splits on this same comma, so the two must change together. A configuration key that
    // held a comma would come back as two.
    return Engine::Strings::Join(m_ConfigsAffected, ",");
}

// Missing keys give an empty name and variant, which makes IsComplete false. A saved "a,b" comes
// back as the two keys a and b.
void ABTestUserGroup::Load() {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    m_Name = saves->Load(kNameKey, "");
    m_Variant = saves->Load(kVariantKey, "");
    m_ConfigsAffected = Engine::Strings::Split(saves->Load(kConfigsKey, ""), ',');
}

void ABTestUserGroup::Save() const {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    saves->Save(kNameKey, m_Name);
    saves->Save(kVariantKey, m_Variant);
    saves->Save(kConfigsKey, JoinedConfigs());
}

void ABTestUserGroup::ClearSavedData() {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    for (const std::string_view key : {kNameKey, kVariantKey, kConfigsKey}) saves->Remove(key);
    // Loading after the removal resets the fields in memory too, as the keys now yield their empty
    // defaults.
    Load();
}

// --- ABTestConfiguration

const std::vector<std::string> ABTestConfiguration::RESET_PROPERTIES_ON_REINSTALL{"ABTEST_DEVICE_LOCATION",
                                                                                  "ABTEST_IS_INTERNAL",
                                                                                  "ABTEST_IS_USER_ELIGIBLE",
                                                                                  "ABTEST_IS_USER_NEW",
                                                                                  "ABTEST_IS_USER_REINSTALL",
                                                                                  "ABTEST_LANGUAGE",
                                                                                  "ABTEST_NAME",
                                                                                  "ABTEST_STORE_LOCATION",
                                                                                  "ABTEST_VARIANT",
                                                                                  "ABTEST_AFFECTED_CONFIGS"};

void ABTestConfiguration::SetStoreLocation(std::string value) {
    m_StoreLocation = std::move(value);
    SetProperty("ABTEST_STORE_LOCATION", m_StoreLocation);
}

void ABTestConfiguration::SetLanguage(std::string value) {
    m_Language = std::move(value);
    SetProperty("ABTEST_LANGUAGE", m_Language);
}

// Newness and eligibility are saved by their setters, unlike the other values, so that the next
// start reads the earlier decision instead of making it again.
void ABTestConfiguration::SetIsUserNew(bool value) {
    m_IsUserNew = value;
    SaveManager::Instance()->Save(kIsUserNewKey, value);
    SetProperty("ABTEST_IS_USER_NEW", BoolText(value));
}

void ABTestConfiguration::SetIsUserEligible(bool value) {
    m_IsUserEligible = value;
    SaveManager::Instance()->Save(kIsUserEligibleKey, value);
    SetProperty("ABTEST_IS_USER_ELIGIBLE", BoolText(value));
}

void ABTestConfiguration::SetIsInternal(bool value) {
    m_IsInternal = value;
    SetProperty("ABTEST_IS_INTERNAL", BoolText(value));
}

void ABTestConfiguration::SetIsUserReinstall(bool value) {
    m_IsUserReinstall = value;
    SetProperty("ABTEST_IS_USER_REINSTALL", BoolText(value));
}

// Gathers what can be known without the server. It may run more than once: subscriptions are
// renewed and a saved group replaces the list.
void ABTestConfiguration::SetLocalValues() {
    // Removing before adding keeps a single subscription however often this method runs.
    StoreLocalization::LocaleChanged().Remove(this, &ABTestConfiguration::OnStoreLocaleChanged);
    StoreLocalization::LocaleChanged().Add(this, &ABTestConfiguration::OnStoreLocaleChanged);
    // Takes the locale the store holds now, but does not set m_IsStoreLocationSet. Only a
    // LocaleChanged event does that, so this first value does not yet count as available
    // information.
    SetStoreLocation(StoreLocalization::Locale().CurrencyCode());
    // Without a localization service or a locale the language stays as it was, which is "XX" at
    // first.
    if (const auto localization = Localization::Services::ILocalizationService::Find()) {
        if (const auto& locale = localization->GetLocale()) SetLanguage(locale->GetLanguage().GetTag());
    }

    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    saves->AddEncryptedKey(kIsUserNewKey);
    // The default of -1 tells a value never saved from a saved false. With -1 the install count
    // decides, 0 gives false and 1 gives true. SetIsUserNew saves the result, so later starts no
    // longer depend on the install count.
    const int savedIsUserNew = saves->Load(kIsUserNewKey, -1);
    SetIsUserNew(savedIsUserNew < 0 ? IsFirstInstall() : savedIsUserNew > 0);
    saves->AddEncryptedKey(kIsUserEligibleKey);
    SetIsUserEligible(saves->Load(kIsUserEligibleKey, true));
    // The OR keeps an earlier true, even when the device check now says no.
    SetIsInternal(m_IsInternal || IsInternalDevice());

    if (const Engine::Ref<IConfigurationDevice> device = Device()) {
        device->FileRequestComplete().Remove(this, &ABTestConfiguration::OnDeviceReport);
        // The handler is in place before UpdateStatus is called, so a report that arrives during
        // that call is not missed.
        device->FileRequestComplete().Add(this, &ABTestConfiguration::OnDeviceReport);
        device->UpdateStatus();
    }

    // Brings back the group from an earlier session, so it is reported and described before the
    // server has answered. The keys hold one group, hence the list is cleared first.
    if (ABTestUserGroup::HasExistingData()) {
        m_UserGroups.clear();
        ABTestUserGroup group;
        group.Load();
        m_UserGroups.push_back(group);
        ReportGroup(group);
    }
    m_IsLocalValuesSet = true;
}

void ABTestConfiguration::ReportGroup(const ABTestUserGroup& group) {
    SetProperty("ABTEST_NAME", group.Name());
    SetProperty("ABTEST_VARIANT", group.Variant());
    SetProperty("ABTEST_AFFECTED_CONFIGS", group.JoinedConfigs());
}

// The device check is repeated here because the report may have changed its answer. The flag means
// that the answer is known, not that the device is internal; IsAbInformationAvailable waits for
// it.
void ABTestConfiguration::OnDeviceReport() {
    SetIsInternal(m_IsInternal || IsInternalDevice());
    m_IsInternalSet = true;
}

void ABTestConfiguration::OnStoreLocaleChanged(const StoreLocale& locale) {
    SetStoreLocation(locale.CurrencyCode());
    m_IsStoreLocationSet = true;
}

// Both events hold handlers bound to this record, so they have to be removed before it goes away.
void ABTestConfiguration::OnDestroy() {
    StoreLocalization::LocaleChanged().Remove(this, &ABTestConfiguration::OnStoreLocaleChanged);
    if (const Engine::Ref<IConfigurationDevice> device = Device()) {
        device->FileRequestComplete().Remove(this, &ABTestConfiguration::OnDeviceReport);
    }
    FilterableConfiguration::OnDestroy();
}

// Newness and eligibility are removed from the save only. Their values in memory stay until
// something sets them again.
void ABTestConfiguration::ClearSavedData() {
    for (ABTestUserGroup& group : m_UserGroups) group.ClearSavedData();
    m_UserGroups.clear();
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    saves->Remove(kIsUserNewKey);
    saves->Remove(kIsUserEligibleKey);
}

void ABTestConfiguration::OnServerResponseError(const DataServerRequest& request) {
    FilterableConfiguration::OnServerResponseError(request);
    // A failure before the first response makes the player ineligible, and the setter saves that
    // for later starts too. Once a response has been marked, errors leave the eligibility alone.
    if (!m_InitialDataServerRequestReceived) SetIsUserEligible(false);
}

// Merges the answer into the record: a key that is absent leaves its value as it was. The changed
// flag gathers whether any value really differs, so that an answer repeating known values does not
// log an update.
void ABTestConfiguration::LoadFromJsonFile(const JSONFile& document) {
    if (!document.HasValues()) return;
    const Engine::Table& values = document.Values();
    SetProperty("ABTEST_DEVICE_LOCATION", DataServerClient::Locale().CountryCode());

    bool changed = false;
    if (values.Contains("StoreLocation")) {
        const std::string location = values.Get<std::string>("StoreLocation", "XX");
        // "XX" is also the record's starting value, so it is not allowed to replace a location
        // already found.
        if (location != "XX") {
            // The comparison has to come before the setter, which would make both sides equal.
            changed |= location != m_StoreLocation;
            SetStoreLocation(location);
        }
    }
    if (values.Contains("Language")) {
        const std::string language = values.Get<std::string>("Language", "XX");
        changed |= language != m_Language;
        SetLanguage(language);
    }
    if (values.Contains("IsUserNew")) {
        const bool isNew = values.Get<bool>("IsUserNew", true);
        changed |= isNew != m_IsUserNew;
        SetIsUserNew(isNew);
    }
    // The server can only withdraw eligibility here; a true is ignored and does not undo an
    // earlier false.
    if (values.Contains("IsUserEligible") && !values.Get<bool>("IsUserEligible", true)) {
        changed |= m_IsUserEligible;
        SetIsUserEligible(false);
    }
    // This goes the other way: the server can mark the player as internal but cannot take the mark
    // back.
    if (values.Contains("IsInternal") && values.Get<bool>("IsInternal", false)) {
        changed |= !m_IsInternal;
        SetIsInternal(true);
    }

    // Any list, even an empty one, replaces the groups held so far. A missing key or a value of
    // another type leaves them in place.
    if (const Engine::List* groups = values.Get("UserGroups").TryAs<Engine::List>()) {
        const std::size_t previousCount = m_UserGroups.size();
        m_UserGroups.clear();
        for (const Engine::Value& element : *groups) {
            const Engine::Table* group = element.TryAs<Engine::Table>();
            const Engine::List* configs = group ? group->Get("Configs").TryAs<Engine::List>() : nullptr;
            // Elements that are not tables, or that list no configurations, are passed over
            // without affecting the rest.
            if (!group || !configs || configs->empty()) continue;
            std::vector<std::string> keys;
            for (const Engine::Value& key : *configs) keys.push_back(key.ToString());
            ABTestUserGroup joined(group->Get<std::string>("Name", ""), group->Get<std::string>("Variant", ""),
                                   std::move(keys));
            // The configurations are known to be there by now, so this rejects a group whose name
            // or variant is empty.
            if (!joined.IsComplete()) continue;
            joined.Save();
            m_UserGroups.push_back(joined);
            ReportGroup(joined);
            for (const std::string& key : joined.ConfigsAffected()) {
                const std::string property = "CONFIG_" + Engine::Strings::ToUpper(key);
                // A key "ads" becomes "CONFIG_ADS". The second member of emplace's result is true
                // only for a new entry, so a property is reported once per record even when later
                // answers repeat it.
                if (m_AffectedConfigsLocation.emplace(property, eLocation::ABTest).second) {
                    SetProperty(property, LocationText(eLocation::ABTest));
                }
            }
        }
        // Joining means going from no group to at least one, and it is logged even if no other
        // value changed. A group restored by SetLocalValues counts as a previous one, so a
        // returning member does not join again.
        if (previousCount == 0 && !m_UserGroups.empty()) {
            if (!m_IsUserEligible) LogEvent("ABTest_JoinedWhileNotEligible");
            LogEvent("ABTest_DetailsUpdated");
        } else if (changed && !m_UserGroups.empty()) {
            LogEvent("ABTest_DetailsUpdated");
        }
    } else if (changed && !m_UserGroups.empty()) {
        LogEvent("ABTest_DetailsUpdated");
    }

    // For a player who is not new and has no group, this overwrites the properties reported above.
    // The record keeps its own values, so the description for the server is unaffected.
    if (!m_IsUserNew && m_UserGroups.empty()) {
        for (const std::string& property : RESET_PROPERTIES_ON_REINSTALL) SetProperty(property, kNotAvailable);
    }
}

// --- ABTest

namespace ABTest {

// Later calls return at once, so the record and its subscriptions are created a single time.
void Initialize() {
    Module& module = Current();
    if (module.isInitialized) return;
    module.configuration = TavixStudios::Configurations::DynamicConfiguration::Create<ABTestConfiguration>();
    module.configuration->SetName("ABTestConfiguration");
    // Subscribed before Load, so the first response is marked even if it comes quickly; that mark
    // decides whether a later error costs the player eligibility.
    module.configuration->ServerResponseReceived.Add(
        module.configuration.Get(), [](TavixStudios::Configurations::DynamicConfiguration& record) {
            // The cast holds because the handler is attached only to the record created above.
            static_cast<ABTestConfiguration&>(record).MarkInitialDataServerRequestReceived();
        });
    // Local values go in first, so the server's answer is laid over them and not the reverse.
    module.configuration->SetLocalValues();
    module.configuration->Load();
    module.isInitialized = true;
}

bool IsInitialized() {
    return Current().isInitialized;
}

Engine::Ref<ABTestConfiguration> Configuration() {
    return Current().configuration.Get();
}

// Describes the first group only, and logs its event even when the encoding fails and "{}" is
// returned.
std::string ParameterJsonContent(bool humanReadable, bool keysAlphabetical) {
    const Engine::Ref<ABTestConfiguration> record = Configuration();
    // Before Initialize this default record is described: "XX" for location and language, new,
    // eligible and not internal.
    ABTestConfiguration fallback;
    const ABTestConfiguration& values = record ? *record : fallback;
    const ABTestUserGroup group = values.UserGroups().empty() ? ABTestUserGroup() : values.UserGroups().front();

    Engine::List groups;
    // An incomplete group leaves UserGroups as an empty list rather than sending a half-filled
    // entry.
    if (group.IsComplete()) {
        Engine::List configs;
        for (const std::string& key : group.ConfigsAffected()) configs.push_back(key);
        groups.push_back(Engine::Table{{"Name", group.Name()}, {"Variant", group.Variant()}, {"Configs", configs}});
    }
    const Engine::Table description{{"StoreLocation", values.StoreLocation()},
                                    {"Language", values.Language()},
                                    {"IsUserNew", values.IsUserNew()},
                                    {"IsUserEligible", values.IsUserEligible()},
                                    {"IsInternal", values.IsInternal()},
                                    {"IsUserReinstall", values.IsUserReinstall()},
                                    {"UserGroups", groups}};
    const std::string json =
        TavixStudios::JsonUtilities::TavixJson::jsonEncode(description, humanReadable, keysAlphabetical).value_or("{}");

    LogEvent("ABTest_DetailsSent", Engine::Table{{"StoreLocation", values.StoreLocation()},
                                                 {"Language", values.Language()},
                                                 {"IsUserNew", BoolText(values.IsUserNew())},
                                                 {"IsUserEligible", BoolText(values.IsUserEligible())},
                                                 {"IsInternal", BoolText(values.IsInternal())},
                                                 {"IsUserReinstall", BoolText(values.IsUserReinstall())},
                                                 {"UserGroupName", group.Name()},
                                                 {"UserGroupVariant", group.Variant()},
                                                 {"ConfigsAffected", group.JoinedConfigs()}});
    return json;
}

std::string ParameterURIContent(bool humanReadable, bool keysAlphabetical) {
    // Escaping lets the JSON stand inside a URI: an opening brace becomes %7B. This logs the
    // details event too, as it builds the JSON anew.
    return Engine::Uri::EscapeDataString(ParameterJsonContent(humanReadable, keysAlphabetical));
}

void SetIsUserEligible(bool value) {
    // Before Initialize there is no record, and the value is dropped.
    if (const Engine::Ref<ABTestConfiguration> record = Configuration()) record->SetIsUserEligible(value);
}

bool IsAbInformationAvailable() {
    const Engine::Ref<ABTestConfiguration> record = Configuration();
    return record && record->IsAbInformationAvailable();
}

}  // namespace ABTest
}  // namespace Tavix::ABTest

ENGINE_CLASS(Tavix::ABTest::ABTestConfiguration, TavixStudios::Configurations::Filtering::FilterableConfiguration);
ENGINE_CLASS(Tavix::ABTest::ABTestSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(Tavix::ABTest::ABTestInitializer, Tavix::Initialization::ModuleInitializer<Tavix::ABTest::ABTestSettings>);
