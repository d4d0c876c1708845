/*
 * Opens outside pages in the platform's web view and routes the plugin's messages back to whoever
 * asked for the page. OpenNativeWebView passes the options to the static worker, checks the
 * address against the configured domains and then either opens it or plays a close message.
 * Messages arrive by name at HandleWebViewCallback, go through the native table to OnClose,
 * OnTimeout or OnPageLoaded, and from there to the caller's callbacks in the user table. Both
 * tables and the remembered multi-touch setting live in one app-wide state, outside the manager.
 * The manager has to be initialized before messages arrive, since that is when the native table is
 * filled.
 */
#include "services/settings/webview/NativeWebView.h"

#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "engine/device/NativeBridge.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "platform/deeplinks/DeepLinkHandler.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

namespace TavixStudios::NativeUtilities::NativeWebView {
namespace {

constexpr std::string_view kDefaultWorkerTag = "NativeWebViewWorker";

// Shared by the static workers and the manager, so it does not depend on one manager object.
struct Tables {
    CallbackHandler<CallbackHandlers::eKey> native;
    CallbackHandler<NativeWebViewOption::eType> user;
    // Empty means that no page has changed the setting, which is different from a remembered
    // false.
    std::optional<bool> multiTouchBeforePage;
};

Tables& State() {
    return Engine::AppState<Tables>();
}

/// Handled at once, as the plugin's own close message is.
void TellManagerClosed();

// Takes the name or the enum's number as text, so "TIMEOUT" and "1" both give TIMEOUT. The match
// is exact: "timeout" gives nothing.
std::optional<CallbackHandlers::eKey> ParseKey(std::string_view text) {
    using enum CallbackHandlers::eKey;
    for (const auto& [name, key] : {std::pair{"CLOSE", CLOSE}, {"TIMEOUT", TIMEOUT}, {"PAGE_LOAD", PAGE_LOAD}}) {
        if (text == name || text == std::to_string(static_cast<int>(key))) return key;
    }
    return std::nullopt;
}

}  // namespace

template <class TKey>
void CallbackHandler<TKey>::Register(TKey key, Engine::Action<> callback) {
    // Checked by hand because emplace would silently keep the old callback and the caller would
    // never learn that its own was dropped.
    if (m_NativeCallbacks.contains(key))
        throw Engine::ArgumentException("An item with the same key has already been added.", "key");
    m_NativeCallbacks.emplace(key, std::move(callback));
}

// A key with no entry, or with an empty action, is skipped, so callers need not check what was
// registered.
template <class TKey>
void CallbackHandler<TKey>::Invoke(TKey key) const {
    const auto found = m_NativeCallbacks.find(key);
    if (found != m_NativeCallbacks.end() && found->second) {
        const Engine::Action<> callback = found->second;  // it may clear the table
        callback();
    }
}

// The member templates are defined in this source file, so each key type needs an explicit
// instantiation here for other files to link. A new key type needs its own line.
template class CallbackHandler<CallbackHandlers::eKey>;
template class CallbackHandler<NativeWebViewOption::eType>;

CallbackHandler<CallbackHandlers::eKey>& CallbackHandlers::Native() {
    return State().native;
}

CallbackHandler<NativeWebViewOption::eType>& CallbackHandlers::User() {
    return State().user;
}

// ---- The document

std::string NativeWebViewConfiguration::Whitelist() const {
    return Engine::Strings::Join(m_WhiteList, ",");
}

std::string NativeWebViewConfiguration::Blacklist() const {
    return Engine::Strings::Join(m_BlackList, ",");
}

// Once the allow list has an entry it decides alone and the deny list is not read. With both lists
// empty no domain matches, so each address passes. An address that does not parse matches no
// domain, so an allow list refuses it.
bool NativeWebViewConfiguration::Allows(std::string_view url) const {
    const auto uri = TavixStudios::Utilities::DeepLinks::Uri::Parse(url);
    const auto covers = [&uri](const std::string& domain) { return uri && uri->IsWithin(domain); };
    if (HasWhitelist()) return std::ranges::any_of(m_WhiteList, covers);
    return !std::ranges::any_of(m_BlackList, covers);
}

// A document without values changes nothing, and a key that is absent leaves its list as it was. A
// document with only "Blacklist" therefore replaces the deny list and keeps the current allow
// list.
void NativeWebViewConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    if (!document.HasValues()) return;
    const auto read = [&document](std::string_view key, std::vector<std::string>& list) {
        if (!document.ContainsKey(key)) return;
        // Cleared only once the key is known to exist, so a reload replaces the entries instead of
        // adding to them.
        list.clear();
        for (const Engine::Value& entry : document.Values().Get(key).AsOr<Engine::List>()) {
            list.push_back(entry.ToString());
        }
        Detavix::LogFormat("NativeWebViewConfiguration", "Loading NativeWebView {0} from Config.", key);
    };
    read("Whitelist", m_WhiteList);
    read("Blacklist", m_BlackList);
}

// ---- The plugin

namespace {

// Sends the same text by the same method name as a plugin message, so a close from this side runs
// through HandleWebViewCallback to OnClose. Without a manager nothing is sent.
void TellManagerClosed() {
    if (!NativeWebViewManager::IsInstanceNull())
        NativeWebViewManager::Instance()->GetGameObject()->SendMessage(NativeWebViewManager::CallbackMethodName,
                                                                       std::string("CLOSE"));
}

}  // namespace

void NativeWebViewWorker::OpenURL(const std::string& url) {
    Engine::NativeBridge::Call(JAVA_CLASS, "ShowWebView", {url});
    // A second page before the first has closed keeps the setting of before the first.
    if (!State().multiTouchBeforePage) State().multiTouchBeforePage = Engine::Input::MultiTouchEnabled();
    // Must come after the setting has been saved. With multi-touch on, the first page stores true
    // and turns it off; a second page would read false here, but the stored true is kept and comes
    // back on closing.
    Engine::Input::SetMultiTouchEnabled(false);
}

void NativeWebViewWorker::RestoreMultiTouch() {
    // The exchange empties the memory as it reads it, so a second call does nothing. That matters
    // because CloseView restores the setting and then causes OnClose, which restores again.
    if (const std::optional<bool> before = std::exchange(State().multiTouchBeforePage, std::nullopt))
        Engine::Input::SetMultiTouchEnabled(*before);
}

void NativeWebViewWorker::CloseView() {
    // Done here as well as in OnClose, so the setting comes back even when there is no manager to
    // tell.
    RestoreMultiTouch();
    TellManagerClosed();
}

void NativeWebViewWorker::SetupPageLoadJavascript(const std::string& javascriptSource) {
    Engine::NativeBridge::Call(JAVA_CLASS, "SetupPageLoadJavascript", {javascriptSource});
}

void NativeWebViewWorker::SetupDomainWhitelist(const std::string& domainWhitelist) {
    Engine::NativeBridge::Call(JAVA_CLASS, "SetupDomainWhitelist", {domainWhitelist});
}

void NativeWebViewWorker::SetupDomainBlacklist(const std::string& domainBlacklist) {
    Engine::NativeBridge::Call(JAVA_CLASS, "SetupDomainBlacklist", {domainBlacklist});
}

void NativeWebViewWorker::SetupAllowScrolling(bool allowScrolling) {
    Engine::NativeBridge::Call(JAVA_CLASS, "SetupAllowScrolling", {allowScrolling});
}

void NativeWebViewWorker::SetupAllowZooming(bool allowZooming) {
    Engine::NativeBridge::Call(JAVA_CLASS, "SetupAllowZooming", {allowZooming});
}

std::string NativeWebViewWorker::GetCurrentURL() {
    return Engine::NativeBridge::Call(JAVA_CLASS, "GetCurrentURL").AsOr<std::string>();
}

void DefaultNativeWebViewWorker::OpenURL(const std::string&) {}

// No page was opened and no multi-touch setting was changed, so the manager's close handling is
// all that is left to run.
void DefaultNativeWebViewWorker::CloseView() {
    TellManagerClosed();
}

void DefaultNativeWebViewWorker::SetupPageLoadJavascript(const std::string&) {
    Detavix::Log(kDefaultWorkerTag, "Setting Page Load Javascript Source");
}

void DefaultNativeWebViewWorker::SetupDomainWhitelist(const std::string&) {
    Detavix::Log(kDefaultWorkerTag, "Setting Domain Whitelist");
}

void DefaultNativeWebViewWorker::SetupDomainBlacklist(const std::string&) {
    Detavix::Log(kDefaultWorkerTag, "Setting Domain Blacklist");
}

void DefaultNativeWebViewWorker::SetupAllowScrolling(bool) {
    Detavix::Log(kDefaultWorkerTag, "Setting Allow Scrolling");
}

void DefaultNativeWebViewWorker::SetupAllowZooming(bool allowZooming) {
    Detavix::LogFormat(kDefaultWorkerTag, "Setting Allow Zooming: {0}", allowZooming);
}

// Compares the whole address, so a privacy policy link with an extra parameter is not counted.
void NativeWebViewTelemetry::LogOpenURLTelemetry(const std::string& url) {
    const auto settings = TavixStudios::Settings::Initialization::SettingsInitializer::Configuration();
    if (!settings) return;
    const std::string privacyPolicy =
        settings->GetUrl(TavixStudios::Settings::Configurations::eUrlType::PRIVACY_POLICY);
    // Without the empty check, an unset policy address would match an empty url and log the event.
    if (!privacyPolicy.empty() && privacyPolicy == url) TavixTelemetry::LogEvent("MainMenu_PrivacyPolicy");
}

// ---- The manager

ENGINE_CLASS(NativeWebViewManager, Engine::Component);

void NativeWebViewManager::Describe(Engine::Fields<NativeWebViewManager>& fields) {
    // The text has to equal CallbackMethodName, which TellManagerClosed uses to reach this method.
    fields.Method("HandleWebViewCallback", &NativeWebViewManager::HandleWebViewCallback);
}

void NativeWebViewManager::Initialize() {
    SingletonComponent::Initialize();
    if (!m_Configuration) {
        m_Configuration = TavixStudios::Configurations::DynamicConfiguration::Create<NativeWebViewConfiguration>();
        m_Configuration->Load();
    }
    CallbackHandler<CallbackHandlers::eKey>& native = CallbackHandlers::Native();
    // The table outlives the manager and Register throws on a taken key, so entries of an earlier
    // manager must go first. It also drops callbacks bound to that earlier object.
    native.Clear();
    native.Register(CallbackHandlers::eKey::CLOSE, {this, &NativeWebViewManager::OnClose});
    native.Register(CallbackHandlers::eKey::TIMEOUT, {this, &NativeWebViewManager::OnTimeout});
    native.Register(CallbackHandlers::eKey::PAGE_LOAD, {this, &NativeWebViewManager::OnPageLoaded});
}

// Everything about the page is set up before OpenURL, because the plugin takes the settings ahead
// of the address. The callbacks are registered before the domain check too, so a caller whose page
// is refused still gets its close callback.
void NativeWebViewManager::OpenNativeWebView(const std::string& url, const std::vector<NativeWebViewOption>& options) {
    using enum NativeWebViewOption::eType;
    NativeWebViewTelemetry::LogOpenURLTelemetry(url);
    for (const NativeWebViewOption& option : options) {
        switch (static_cast<NativeWebViewOption::eType>(option)) {
            case CloseCallback:
            case TimeoutCallback:
            case PageLoadedCallback:
                // An option without an action is passed over. The user table holds one callback
                // for each type until OnClose clears it, and registering another of the same type
                // before then throws ArgumentException.
                if (option.Holds<Engine::Action<>>())
                    CallbackHandlers::User().Register(option, option.OptionAs<Engine::Action<>>());
                break;
            case Javascript:
                if (const std::string source = option.OptionAs<std::string>(); !source.empty())
                    NativeWebViewWorker::SetupPageLoadJavascript(source);
                break;
            case IsScrollable: NativeWebViewWorker::SetupAllowScrolling(option.OptionAs<bool>()); break;
            case IsZoomable: NativeWebViewWorker::SetupAllowZooming(option.OptionAs<bool>()); break;
        }
    }
    if (m_Configuration) {
        // Just one list is sent, with the same preference for the allow list as in Allows.
        if (m_Configuration->HasWhitelist()) {
            NativeWebViewWorker::SetupDomainWhitelist(m_Configuration->Whitelist());
        } else if (m_Configuration->HasBlacklist()) {
            NativeWebViewWorker::SetupDomainBlacklist(m_Configuration->Blacklist());
        }
    }
    // The plugin cannot be trusted to honour the lists, so a page outside them never reaches it.
    if (m_Configuration && !m_Configuration->Allows(url)) {
        Detavix::LogWarningFormat("NativeWebViewManager", "The page {0} is outside the allowed domains.", url);
        // Set although nothing is shown, so that a refused page goes through the same states as a
        // real one: open while the close callback runs, closed afterwards.
        m_IsWebViewOpen = true;
        HandleWebViewCallback("CLOSE");
        return;
    }
    NativeWebViewWorker::OpenURL(url);
    m_IsWebViewOpen = true;
}

void NativeWebViewManager::NativeWebViewShowView(const std::string& url) {
    Instance()->OpenNativeWebView(url);
}

void NativeWebViewManager::NativeWebViewShowViewWithCallback(const std::string& objectName,
                                                             const std::string& callbackName, const std::string& url) {
    // The lambda keeps its own shared copy of both names, since the caller's strings may be gone
    // by the time the page closes.
    const auto receiver = std::make_shared<std::pair<std::string, std::string>>(objectName, callbackName);
    const Engine::Action<> tell(receiver, [receiver] {
        // Looked up at closing time rather than now, so an object destroyed in the meantime is
        // simply not told.
        if (const auto target = Engine::GameObject::Find(receiver->first)) target->SendMessage(receiver->second);
    });
    Instance()->OpenNativeWebView(url, {NativeWebViewOption::OnClose(tell)});
}

void NativeWebViewManager::CloseCurrentWebView(std::string_view) {
    NativeWebViewWorker::CloseView();
}

// A message that ParseKey does not know is ignored.
void NativeWebViewManager::HandleWebViewCallback(std::string_view callbackName) {
    if (const std::optional<CallbackHandlers::eKey> key = ParseKey(callbackName))
        CallbackHandlers::Native().Invoke(*key);
}

// The close callback runs before the table is cleared, as it would be lost otherwise. While it
// runs, IsWebViewOpen still returns true.
void NativeWebViewManager::OnClose() {
    NativeWebViewWorker::RestoreMultiTouch();
    CallbackHandlers::User().Invoke(NativeWebViewOption::eType::CloseCallback);
    m_IsWebViewOpen = false;
    CallbackHandlers::User().Clear();
}

void NativeWebViewManager::OnTimeout() {
    using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
    const auto dialog = DialogBuilder::Create();
    dialog->SetIsLocalized(true);
    dialog->SetMessageText("NO_INTERNET_POPUP_MSG");
    dialog->SetConfirmButtonText("CONFIRM_BUTTON_MSG");
    dialog->SetIsCloseButtonActive(false);
    // This "CLOSE" is an action for the flow manager, not the plugin message of the same name, so
    // it does not pass through HandleWebViewCallback.
    dialog->Confirmed.Add([] { FlowManager::Instance()->TriggerAction("CLOSE"); });
    dialog->ShowDialog();
    // Not tied to the confirm button. A timeout leaves the page marked as open and the callbacks
    // registered; a close message is what ends both.
    CallbackHandlers::User().Invoke(NativeWebViewOption::eType::TimeoutCallback);
}

// The callback stays registered, so it runs again for each further load message until the page
// closes.
void NativeWebViewManager::OnPageLoaded() {
    CallbackHandlers::User().Invoke(NativeWebViewOption::eType::PageLoadedCallback);
}

}  // namespace TavixStudios::NativeUtilities::NativeWebView
