/*
 * Decides whether the legal notice is due and records that it was shown. The initializer creates
 * the configuration in application state, and the manager's static methods read it through
 * Configuration. ShouldShowCurrentPopup compares two saved values with the present version and
 * message key; SaveLastShown writes the same two, so the notice then counts as new only once one
 * of them changes.
 */
#include "services/settings/legal/LegalRequirementsManager.h"

#include "engine/base/AppState.h"
#include "engine/device/Application.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/settings/legal/LegalPopupConfiguration.h"

namespace Tavix::LegalRequirements::Popup {

using namespace Engine;

ENGINE_CLASS(LegalRequirementsInitializer, Initialization::ModuleInitializer<>);

namespace {

Owned<LegalPopupConfiguration>& Record() {
    return AppState<Owned<LegalPopupConfiguration>>();
}

}  // namespace

bool LegalRequirementsManager::ShouldShowPopup() {
    const Ref<LegalPopupConfiguration> config = LegalRequirementsInitializer::Configuration();
    // All are asked, whatever decides.
    const bool exists = static_cast<bool>(config);
    const bool isEnabled = exists && config->Enabled();
    const bool isTranslated = exists && HasLocalizedString(config->MessageKey());
    const bool isNew = ShouldShowCurrentPopup();
    // A forced notice skips the other three results but shows only on an internal device;
    // elsewhere it stays hidden even if all three hold.
    if (exists && config->InternalForceShow()) return IsInternalDevice();
    return exists && isEnabled && isTranslated && isNew;
}

bool LegalRequirementsManager::ShouldShowCurrentPopup() {
    const Ref<LegalPopupConfiguration> config = LegalRequirementsInitializer::Configuration();
    const Ref<SaveManager> saves = SaveManager::Instance();
    const std::string messageKey = config ? config->MessageKey() : std::string();
    // Either difference is enough. With 1.2 and KEY_A saved, 1.3 with KEY_A is new and so is 1.2
    // with KEY_B, but 1.2 with KEY_A is not.
    return saves->Load(SaveKeys::LAST_SHOWN_APP_VERSION, "") != Application::Version() ||
           saves->Load(SaveKeys::LAST_SHOWN_CONFIG_KEY, "") != messageKey;
}

bool LegalRequirementsManager::HasLocalizedString(std::string_view key) {
    if (key.empty()) return false;
    const std::string text = GetLocalizedText(key, "");
    // Getting the key itself back counts as untranslated, as does the empty default.
    return !text.empty() && text != key;
}

void LegalRequirementsManager::SaveLastShown() {
    const Ref<LegalPopupConfiguration> config = LegalRequirementsInitializer::Configuration();
    const Ref<SaveManager> saves = SaveManager::Instance();
    saves->Save(SaveKeys::LAST_SHOWN_APP_VERSION, Application::Version());
    // A missing configuration is saved as an empty key, the same form that ShouldShowCurrentPopup
    // compares with.
    saves->Save(SaveKeys::LAST_SHOWN_CONFIG_KEY, config ? config->MessageKey() : std::string());
}

std::string LegalRequirementsManager::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto service = Localization::Services::ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

bool LegalRequirementsManager::IsInternalDevice() {
    return TavixStudios::Configurations::DynamicConfiguration::IsInternalDevice();
}

Ref<LegalPopupConfiguration> LegalRequirementsInitializer::Configuration() {
    return Record();
}

void LegalRequirementsInitializer::InitializeModule() {
    Record() = Create<LegalPopupConfiguration>();
    Record()->Load();
    OnSuccess();
}

}  // namespace Tavix::LegalRequirements::Popup
