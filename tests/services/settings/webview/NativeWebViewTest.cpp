/*
 * Checks how pages are opened, refused, reported and closed, from the manager that callers use
 * down to the worker that stands for the plugin. A case installs a configuration text, opens an
 * address and compares the pages handed to the browser, the open state, the multi-touch setting
 * and the counted callbacks. Closing takes engine steps when the browser takes the page, so cases
 * look at the open state first and call Step before they expect the close.
 */
#include "engine/device/Browser.h"
#include "engine/device/NativeBridge.h"
#include "engine/input/Input.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "services/settings/webview/NativeWebView.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace TavixStudios::NativeUtilities::NativeWebView;

namespace {

class NativeWebViewTest : public EngineTest {
protected:
    // The text is put in place before the manager is asked for, so that its configuration comes
    // from the document of this case. An empty object gives neither an allow list nor a deny list.
    Engine::Ref<NativeWebViewManager> Manager(const char* document) {
        AddText("Configs/NativeWebView", document);
        return NativeWebViewManager::Instance();
    }
    /// Counts the calls of the caller's callbacks.
    std::vector<NativeWebViewOption> Options() {
        // Each callback is paired with m_Owner, and the lambdas count in the fixture, so a case
        // can tell how often each one ran.
        return {NativeWebViewOption::OnClose({m_Owner, [this] { ++m_Closed; }}),
                NativeWebViewOption::OnTimeout({m_Owner, [this] { ++m_TimedOut; }})};
    }

    // Serves only as the owner handed over with callbacks; the number it points to is not read.
    std::shared_ptr<int> m_Owner = std::make_shared<int>();
    int m_Closed = 0;
    int m_TimedOut = 0;
};

TEST_F(NativeWebViewTest, OpensOnlyPagesOfTheAllowedDomainsInTheBrowser) {
    // example.com stands in both lists on purpose: the pages below open all the same, so the allow
    // list wins.
    const auto manager = Manager(R"({"Whitelist": ["example.com", "help.example.org"], "Blacklist": ["example.com"]})");
    // The list is joined with commas, the same form that SetupDomainWhitelist takes.
    EXPECT_EQ(manager->Configuration()->Whitelist(), "example.com,help.example.org");

    manager->OpenNativeWebView("https://www.example.com/privacy", Options());
    EXPECT_TRUE(manager->IsWebViewOpen());
    EXPECT_EQ(NativeWebViewWorker::GetCurrentURL(), "https://www.example.com/privacy");
    // Multi-touch is off while a page is open and comes back when it closes.
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    ASSERT_FALSE(Engine::Browser::Opened().empty());
    EXPECT_EQ(Engine::Browser::Opened().back(), "https://www.example.com/privacy");

    // The browser has the page: the view closes, and the touches are as they were.
    Step(2);
    EXPECT_FALSE(manager->IsWebViewOpen());
    EXPECT_EQ(m_Closed, 1);
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(NativeWebViewWorker::GetCurrentURL(), "");

    const size_t opened = Engine::Browser::Opened().size();
    // Only help.example.org is allowed, and a subdomain does not admit its parent, so example.org
    // is refused.
    manager->OpenNativeWebView("https://example.org/", Options());
    EXPECT_EQ(Engine::Browser::Opened().size(), opened);
    EXPECT_FALSE(manager->IsWebViewOpen());
    // The caller hears OnClose for a refused page too, at once and without a step, so code that
    // waits for the close is not left waiting.
    EXPECT_EQ(m_Closed, 2);
    EXPECT_TRUE(HasWarned("outside the allowed domains"));
}

/// Hears that a page has closed, as the older callers' screens did.
class CloseRecorder final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CloseRecorder>& fields) {
        // Makes the method reachable by its name as text, which is how the older opener refers to
        // it.
        fields.Method("PageClosed", &CloseRecorder::PageClosed);
    }
    void PageClosed() { ++closed; }
    int closed = 0;
};

ENGINE_CLASS(CloseRecorder, Engine::Component);

TEST_F(NativeWebViewTest, TheOlderOpenerTellsTheNamedObjectOnceThePageCloses) {
    const auto manager = Manager("{}");
    const auto recorder = Engine::GameObject::Create("Legal")->AddComponent<CloseRecorder>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The first argument is the name of the object and the second the name of its method; they
    // match the object and the registration made above.
    NativeWebViewManager::NativeWebViewShowViewWithCallback("Legal", "PageClosed", "https://example.com/terms");
    EXPECT_TRUE(manager->IsWebViewOpen());
    EXPECT_EQ(recorder->closed, 0);
    Step(2);  // the browser has the page, and the view closes
    EXPECT_EQ(recorder->closed, 1);
    // No object is called Nobody, so this close reaches no one. The next call names no receiver at
    // all, and the count therefore stays at 1.
    NativeWebViewManager::NativeWebViewShowViewWithCallback("Nobody", "PageClosed", "https://example.com/terms");
    NativeWebViewManager::NativeWebViewShowView("https://example.com/help");
#pragma GCC diagnostic pop
    Step(2);
    EXPECT_EQ(recorder->closed, 1);
    EXPECT_EQ(Engine::Browser::Opened().back(), "https://example.com/help");
}

TEST_F(NativeWebViewTest, OnlyTheConfiguredPrivacyPolicyIsReported) {
    std::vector<std::string> events;
    // Listens before telemetry and settings start, so an event reported by either of them would
    // also land in the list and fail the match.
    TavixTelemetry::EventReported().Add(
        m_Owner, [&events](const std::string& name, std::string_view) { events.push_back(name); });
    TavixTelemetry::Initialize();
    TavixStudios::Settings::Initialization::SettingsInitializer::OnApplicationLaunch();
    // The configuration is fetched after the launch step and changed in place later, so the
    // manager sees the new address without being made again.
    const auto settings = TavixStudios::Settings::Initialization::SettingsInitializer::Configuration();
    ASSERT_TRUE(settings);
    const auto manager = Manager("{}");
    manager->OpenNativeWebView("https://example.com/privacy");  // before any address is configured
    settings->LoadFromJsonString(R"({"PrivacyPolicyUrl": {"DEFAULT": "https://example.com/privacy"}})");
    // Only the first address equals the configured one. The second differs by its final slash and
    // the third by its path, so four openings in all give a single event.
    for (const char* url : {"https://example.com/privacy", "https://example.com/privacy/", "https://example.com/"})
        manager->OpenNativeWebView(url);
    EXPECT_THAT(events, testing::ElementsAre("MainMenu_PrivacyPolicy"));
}

// The plugin takes the settings of one page, and hands the browser only pages within its lists.
TEST_F(NativeWebViewTest, ThePluginKeepsToTheListsItIsGivenForThePage) {
    Manager("{}");
    const size_t opened = Engine::Browser::Opened().size();
    // From here the worker is called directly, and the lists come from these calls, since the
    // manager's document is empty.
    NativeWebViewWorker::SetupDomainWhitelist("example.org,help.example.com");
    NativeWebViewWorker::SetupDomainBlacklist("help.example.com");
    // example.com is neither example.org nor below help.example.com, so it is refused with a
    // warning and never becomes the current address.
    NativeWebViewWorker::OpenURL("https://example.com/");
    EXPECT_EQ(Engine::Browser::Opened().size(), opened);
    EXPECT_TRUE(HasWarned("The page https://example.com/ is outside the web view's domains."));
    EXPECT_EQ(NativeWebViewWorker::GetCurrentURL(), "");
    Step(2);

    // Denies another subdomain for the next page, which help.example.com does not fall under.
    NativeWebViewWorker::SetupDomainBlacklist("ads.example.com");
    NativeWebViewWorker::OpenURL("https://HELP.example.com/faq");
    EXPECT_EQ(Engine::Browser::Opened().size(), opened + 1);
    Step(2);
    NativeWebViewWorker::OpenURL("https://x.ads.example.com/");  // the lists went with the page before
    // This address lies below ads.example.com, denied for the previous page; it opens because no
    // list was set for this one.
    EXPECT_EQ(Engine::Browser::Opened().size(), opened + 2);
    EXPECT_FALSE(HasWarned("not implemented"));
}

TEST_F(NativeWebViewTest, TheDenyListCountsOnlyWithoutAnAllowList) {
    const auto manager = Manager(R"({"Blacklist": ["ads.example.com"]})");
    EXPECT_TRUE(manager->Configuration()->Allows("https://example.com/"));
    // A denied domain takes its subdomains with it, and the next line shows that capitals in the
    // host make no difference.
    EXPECT_FALSE(manager->Configuration()->Allows("https://x.ads.example.com/a"));
    EXPECT_FALSE(manager->Configuration()->Allows("https://ADS.example.com"));
    // The match goes by whole labels: badads.example.com merely ends in the same letters and is
    // not a subdomain.
    EXPECT_TRUE(manager->Configuration()->Allows("https://badads.example.com"));
}

TEST_F(NativeWebViewTest, TheTimeoutKeepsThePageOpenUntilItCloses) {
    const auto manager = Manager("{}");
    // Fixes the setting to be restored, so that the check after the close has a known value to
    // find.
    Engine::Input::SetMultiTouchEnabled(true);
    NativeWebViewWorker::OpenURL("https://example.com");  // as a page that the plugin keeps showing
    manager->OpenNativeWebView("https://example.com", Options());
    // A timeout only informs the caller; the page still counts as open until a close arrives.
    manager->HandleWebViewCallback("TIMEOUT");
    EXPECT_EQ(m_TimedOut, 1);
    EXPECT_TRUE(manager->IsWebViewOpen());
    // Messages must match exactly. A longer word, another case, an unknown number and an empty
    // text change nothing.
    for (const char* ignored : {"CLOSEx", "close", "7", ""}) manager->HandleWebViewCallback(ignored);
    EXPECT_TRUE(manager->IsWebViewOpen());

    // Closes on the spot: OnClose has run and the touches are back before the call returns, with
    // no step.
    manager->CloseCurrentWebView();
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(manager->IsWebViewOpen());
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
    manager->HandleWebViewCallback("0");  // the plugin's own close comes later, and finds no callback of the caller
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(NativeWebViewTest, TheDefaultWorkerShowsNothingAndClosesAtOnce) {
    const auto manager = Manager("{}");
    manager->OpenNativeWebView("https://example.com", Options());
    // Taken after the manager's own page has reached the browser, so the comparison covers the
    // default worker's calls alone.
    const size_t opened = Engine::Browser::Opened().size();
    DefaultNativeWebViewWorker::OpenURL("https://example.com/other");
    DefaultNativeWebViewWorker::SetupDomainWhitelist("example.com");
    EXPECT_EQ(Engine::Browser::Opened().size(), opened);
    EXPECT_EQ(DefaultNativeWebViewWorker::GetCurrentURL(), "");
    EXPECT_FALSE(HasWarned("not implemented on this platform"));

    // The close goes through to the manager, which ends the page it opened and calls OnClose at
    // once.
    DefaultNativeWebViewWorker::CloseView();
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(manager->IsWebViewOpen());
}

// A page that the plugin fails to show is not counted as open, and the touches stay as they were.
TEST_F(NativeWebViewTest, APageThePluginFailsToShowIsNotOpen) {
    const auto manager = Manager("{}");
    Engine::Input::SetMultiTouchEnabled(true);
    // Replaces the call that shows the page with one that fails. The return type is spelled out
    // because a body that only throws would otherwise give a lambda returning void.
    Engine::NativeBridge::Override(
        NativeWebViewWorker::JAVA_CLASS, "ShowWebView",
        [](const Engine::List&) -> Engine::Value { throw Engine::NativeException("no web view"); });
    // The exception reaches the caller, yet the manager must first undo what it had set for the
    // opening.
    EXPECT_THROW(manager->OpenNativeWebView("https://example.com", Options()), Engine::NativeException);
    EXPECT_FALSE(manager->IsWebViewOpen());
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
}

TEST_F(NativeWebViewTest, ASecondCallbackOfOneKindStopsTheOpening) {
    const auto manager = Manager("{}");
    const size_t opened = Engine::Browser::Opened().size();
    std::vector<NativeWebViewOption> options = Options();
    // Options already holds one OnClose, and an empty second one counts as well. The options are
    // checked before the browser gets anything.
    options.push_back(NativeWebViewOption::OnClose({}));
    EXPECT_THROW(manager->OpenNativeWebView("https://example.com", options), Engine::ArgumentException);
    EXPECT_EQ(Engine::Browser::Opened().size(), opened);
    // An option gives its value back only as the type it holds; the script option does not hold a
    // bool.
    EXPECT_THROW(NativeWebViewOption::Javascript("x").OptionAs<bool>(), Engine::InvalidCast);
}

}  // namespace
