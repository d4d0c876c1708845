/*
 * Decides at startup whether the game may go on, by comparing the free storage with the required
 * amount. With enough space it starts the optional services and reports success; otherwise it
 * builds a popup on a new scene object and reports failure from that popup's button. The
 * attribution service is reached through function pointers given beforehand by
 * SetAttributionListener.
 */
#include "platform/native/NativeUtilitiesInitializer.h"

#include "engine/base/TypeName.h"
#include "engine/scene/GameObject.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/native/NativeFronts.h"
#include "platform/native/NativePopupProxy.h"
#include "platform/native/Utils.h"

namespace Tavix::NativeUtilities {
namespace {

// A function-local static exists from its first use, so the listener can register during static
// initialization, whatever the order of the files.
NativeUtilitiesInitializer::AttributionListener& Attribution() {
    static NativeUtilitiesInitializer::AttributionListener listener;
    return listener;
}

bool AttributionListenerExists() {
    return Attribution().exists && Attribution().exists();
}

}  // namespace

ENGINE_CLASS(NativeUtilitiesSettings, Initialization::ModuleSettings);
ENGINE_CLASS(NativeUtilitiesInitializer, Initialization::ModuleInitializer<NativeUtilitiesSettings>);

void NativeUtilitiesSettings::Describe(Engine::Fields<NativeUtilitiesSettings>& fields) {
    fields.Optional("m_IsNativeAudioEnabled", &NativeUtilitiesSettings::m_IsNativeAudioEnabled);
    fields.Optional("m_IsSearchAdAttributionEnabled", &NativeUtilitiesSettings::m_IsSearchAdAttributionEnabled);
    fields.Optional("m_RequiredFreeSpace", &NativeUtilitiesSettings::m_RequiredFreeSpace);
    fields.Optional("m_StorageErrorButtonKey", &NativeUtilitiesSettings::m_StorageErrorButtonKey);
    fields.Optional("m_StorageErrorMessageKey", &NativeUtilitiesSettings::m_StorageErrorMessageKey);
    fields.Optional("m_StorageErrorTitleKey", &NativeUtilitiesSettings::m_StorageErrorTitleKey);
}

void NativeUtilitiesInitializer::SetAttributionListener(AttributionListener listener) {
    Attribution() = listener;
}

std::string NativeUtilitiesInitializer::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto localization = Localization::Services::ILocalizationService::Find();
    return localization ? localization->GetText(key, defaultValue) : std::string(defaultValue);
}

void NativeUtilitiesInitializer::ShowInsufficientFreeSpaceDialog(Engine::Ref<NativeUtilitiesSettings> settings,
                                                                 Engine::Action<> onConfirm) {
    // Checked before the object is created, so a null argument leaves no stray object in the
    // scene.
    if (!settings) throw Engine::ArgumentNull("settings");
    const auto proxy = Engine::GameObject::Create(Engine::TypeName<NativePopup::NativePopupProxy>())
                           ->AddComponent<NativePopup::NativePopupProxy>();
    // Each key is also its own default, so without a localization service the player sees the key
    // itself, such as "Error" or "OK".
    proxy->Message = GetLocalizedText(settings->m_StorageErrorMessageKey, settings->m_StorageErrorMessageKey);
    proxy->Title = GetLocalizedText(settings->m_StorageErrorTitleKey, settings->m_StorageErrorTitleKey);
    // Index 0 is needed: Show does nothing without a button 0. Its text must not be empty either,
    // since Utils::ShowNativePopup refuses such a popup and onConfirm would then not run.
    proxy->SetButton(0, GetLocalizedText(settings->m_StorageErrorButtonKey, settings->m_StorageErrorButtonKey),
                     std::move(onConfirm));
    proxy->Show();
}

void NativeUtilitiesInitializer::InitializeModule() {
    // Exactly the required amount is enough: with 100 required, 100 free passes and 99 shows the
    // popup.
    if (Utils::GetAvailableFreeSpace() < m_Settings->m_RequiredFreeSpace) {
        ShowInsufficientFreeSpaceDialog(m_Settings, {this, [this] { OnFailure(); }});
        // At this return neither success nor failure has been reported; OnFailure comes with the
        // button press. No service has been started.
        return;
    }
    if (m_Settings->m_IsNativeAudioEnabled) NativeAudio::Init();
    // An existing listener is kept, so a second one is not made. Without a make function the step
    // is skipped and the module still succeeds.
    if (m_Settings->m_IsSearchAdAttributionEnabled && !AttributionListenerExists() && Attribution().make)
        Attribution().make();
    OnSuccess();
}

bool NativeUtilitiesInitializer::IsModuleInitialized() const {
    return AttributionListenerExists();
}

}  // namespace Tavix::NativeUtilities
