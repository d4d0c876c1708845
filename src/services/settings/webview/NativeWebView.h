#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Value.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::NativeUtilities::NativeWebView {

/// One option of a page to open: a callback, a script to run when it has loaded, or a switch.
class NativeWebViewOption {
public:
    enum class eType {
        CloseCallback = 0,
        TimeoutCallback = 1,
        PageLoadedCallback = 2,
        Javascript = 3,
        IsScrollable = 4,
        IsZoomable = 5
    };

    static NativeWebViewOption OnClose(Engine::Action<> action) { return {eType::CloseCallback, action}; }
    static NativeWebViewOption OnTimeout(Engine::Action<> action) { return {eType::TimeoutCallback, action}; }
    static NativeWebViewOption OnPageLoad(Engine::Action<> action) { return {eType::PageLoadedCallback, action}; }
    static NativeWebViewOption Javascript(std::string javascriptSource) {
        return {eType::Javascript, std::move(javascriptSource)};
    }
    static NativeWebViewOption SetScrollable(bool isScrollable) { return {eType::IsScrollable, isScrollable}; }
    static NativeWebViewOption SetZoomable(bool isZoomable) { return {eType::IsZoomable, isZoomable}; }

    operator eType() const { return m_Type; }
    /// Throws InvalidCast for a value of another kind.
    template <class T>
    T OptionAs() const {
        return m_Value.As<T>();
    }
    template <class T>
    bool Holds() const {
        return m_Value.Is<T>();
    }

private:
    NativeWebViewOption(eType type, Engine::Value value) : m_Type(type), m_Value(std::move(value)) {}

    eType m_Type;
    Engine::Value m_Value;
};

/// One callback under each key.
template <class TKey>
class CallbackHandler {
public:
    /// Throws ArgumentException for a key that has one already, which keeps its first.
    void Register(TKey key, Engine::Action<> callback);
    void Unregister(TKey key) { m_NativeCallbacks.erase(key); }
    void Invoke(TKey key) const;
    void Clear() { m_NativeCallbacks.clear(); }

private:
    std::map<TKey, Engine::Action<>> m_NativeCallbacks;
};

/// The two tables: the plugin's messages, and the caller's callbacks for the page being shown.
struct CallbackHandlers {
    enum class eKey { CLOSE = 0, TIMEOUT = 1, PAGE_LOAD = 2 };

    static CallbackHandler<eKey>& Native();
    static CallbackHandler<NativeWebViewOption::eType>& User();
};

/// The document "NativeWebView": the domains that pages may come from, or may not.
class NativeWebViewConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "NativeWebView"; }

    /// Joined with ",".
    std::string Whitelist() const;
    std::string Blacklist() const;
    bool HasWhitelist() const { return !m_WhiteList.empty(); }
    bool HasBlacklist() const { return !m_BlackList.empty(); }
    /// The allow list where there is one, else the deny list. A domain covers its subdomains.
    bool Allows(std::string_view url) const;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    std::vector<std::string> m_BlackList;
    std::vector<std::string> m_WhiteList;
};

/// Talks to the web-view plugin, which takes the settings of the next page before its address. The manager always
/// works through this one.
class NativeWebViewWorker {
public:
    static constexpr std::string_view JAVA_CLASS = "com.NativeUtilities.NativeWebView.NativeWebViewController";

    static void OpenURL(const std::string& url);
    static void CloseView();
    static void SetupPageLoadJavascript(const std::string& javascriptSource);
    static void SetupDomainWhitelist(const std::string& domainWhitelist);
    static void SetupDomainBlacklist(const std::string& domainBlacklist);
    static void SetupAllowScrolling(bool allowScrolling);
    static void SetupAllowZooming(bool allowZooming);
    static std::string GetCurrentURL();
    /// Puts back the multi-touch setting of before the page, if one is remembered.
    static void RestoreMultiTouch();
};

/// Stands in where a platform has no web view of its own: it opens nothing, and closing tells the manager at once.
class DefaultNativeWebViewWorker {
public:
    static void OpenURL(const std::string& url);
    static void CloseView();
    static void SetupPageLoadJavascript(const std::string& javascriptSource);
    static void SetupDomainWhitelist(const std::string& domainWhitelist);
    static void SetupDomainBlacklist(const std::string& domainBlacklist);
    static void SetupAllowScrolling(bool allowScrolling);
    static void SetupAllowZooming(bool allowZooming);
    static std::string GetCurrentURL() { return ""; }
};

class NativeWebViewTelemetry {
public:
    /// "MainMenu_PrivacyPolicy" for the privacy policy's page.
    static void LogOpenURLTelemetry(const std::string& url);
};

/// Shows outside pages (privacy policy, user agreement, help) in the platform's web view, within the domains that its
/// document allows. A refused page is logged and handled as closed at once.
class NativeWebViewManager final : public SingletonComponent<NativeWebViewManager> {
public:
    static constexpr std::string_view DEPRECATED = "Use OpenNativeWebView instead";
    static constexpr std::string_view CallbackMethodName = "HandleWebViewCallback";

    static void Describe(Engine::Fields<NativeWebViewManager>& fields);

    void OpenNativeWebView(const std::string& url, const std::vector<NativeWebViewOption>& options = {});
    [[deprecated("Use OpenNativeWebView instead")]] static void NativeWebViewShowView(const std::string& url);
    [[deprecated("Use OpenNativeWebView instead")]] static void NativeWebViewShowViewWithCallback(
        const std::string& objectName, const std::string& callbackName, const std::string& url);
    void CloseCurrentWebView(std::string_view message = {});
    bool IsWebViewOpen() const { return m_IsWebViewOpen; }
    Engine::Ref<NativeWebViewConfiguration> Configuration() const { return m_Configuration; }

    /// The plugin's messages: "CLOSE", "TIMEOUT" and "PAGE_LOAD", or their numbers.
    void HandleWebViewCallback(std::string_view callbackName);

private:
    void Initialize() override;
    void OnClose();
    void OnTimeout();
    void OnPageLoaded();

    Engine::Owned<NativeWebViewConfiguration> m_Configuration;
    bool m_IsWebViewOpen = false;
};

}  // namespace TavixStudios::NativeUtilities::NativeWebView
