/*
 * Checks the native utilities from both sides of the bridge to the device. Overrides stand in for
 * the plugin: they count calls, keep the arguments and give chosen answers, and must be in place
 * before the call they answer. Opened links and waiting popups are read from the host instead. The
 * later fixtures extend the first, one making popup proxies and the other starting the module with
 * a chosen amount of free storage. A popup waits in the host's list until a test presses one of
 * its buttons.
 */
#include "core/touch/TouchManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Application.h"
#include "engine/device/Browser.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "host/native/NativePopups.h"
#include "platform/device/Device.h"
#include "platform/native/NativeFronts.h"
#include "platform/native/NativePopupProxy.h"
#include "platform/native/NativeUtilitiesInitializer.h"
#include "platform/native/Utils.h"
#include "support/EngineTest.h"

using namespace Tavix::NativeUtilities;
using Engine::List;
using Engine::Value;
using Engine::NativeBridge::Override;

namespace {

class NativeUtilitiesTest : public EngineTest {
protected:
    /// Counts the plugin's calls of that method, answering with `answer`.
    int& Count(std::string_view method, Value answer = {}) {
        // The returned reference is live: a test takes it first and reads it after the calls.
        // Asking again for the same method installs the new answer but goes on with the same
        // count, since the counter is not reset.
        int& calls = m_Calls[std::string(method)];
        Override(Utils::JAVA_CLASS, method, [&calls, answer](const List&) {
            ++calls;
            return answer;
        });
        return calls;
    }

    // Handlers and tests hold references to these counters. A std::map keeps its elements in place
    // when others are added; a container that moves them would break the counting.
    std::map<std::string, int> m_Calls;
};

TEST_F(NativeUtilitiesTest, ConvertsStorageSizesToWholeMebibytes) {
    // A mebibyte is 1,048,576 bytes, and parts of one are dropped. One byte less than a mebibyte
    // gives 0, and 3,145,727, one byte short of three, gives 2. The precise variant returns a
    // double but rounds down in the same way.
    const std::pair<std::int64_t, double> cases[] = {{1'048'575, 0.0}, {3'145'728, 3.0}, {3'145'727, 2.0}};
    for (const auto& [bytes, mebibytes] : cases) {
        Count("GetDeviceFreeSpace", bytes);
        EXPECT_EQ(Utils::GetPreciseDeviceFreeSpace(), mebibytes) << bytes;
        EXPECT_EQ(Utils::GetDeviceFreeSpace(), static_cast<int>(mebibytes)) << bytes;
    }
    EXPECT_EQ(Utils::ConvertBytesToMegabytes(1'048'576), 1.0);
}

TEST_F(NativeUtilitiesTest, RefusesEmptyArgumentsBeforeThePlugin) {
    const int& installed = Count("IsAppInstalled", true);
    const int& store = Count("OpenGoogleStoreWithURL");
    const int& wipe = Count("clearAllData");
    EXPECT_FALSE(Utils::IsAppInstalled(""));
    Utils::OpenGoogleStore("");
    Utils::ClearData();  // the desktop's name carries no studio word, and it holds no marker file
    // The zero shows that the empty arguments were stopped before the bridge.
    EXPECT_EQ(installed + store + wipe, 0);
    EXPECT_TRUE(Utils::IsAppInstalled("com.example.game"));
    // A real name does reach the plugin, so the zero above was not due to an override that never
    // answers.
    EXPECT_EQ(installed, 1);
}

TEST_F(NativeUtilitiesTest, OpensTheStoreOnlyWhileTheInternetIsReachable) {
    const int& opened = Count("OpenStore");
    // The state is set directly through the plugin's callback, which takes it as text, so the test
    // need not wait for a connection to be tried.
    TavixInternetReachability::Instance()->InternetIsReachableCallback("false");
    Utils::OpenStore("com.example.game", "https://play.example.com/game");
    EXPECT_EQ(opened, 0);
    TavixInternetReachability::Instance()->InternetIsReachableCallback("true");
    // Being online is not enough: an empty link is refused as well.
    Utils::OpenStore("com.example.game", "");
    EXPECT_EQ(opened, 0);
    Utils::OpenStore("com.example.game", "https://play.example.com/game");
    EXPECT_EQ(opened, 1);
}

TEST_F(NativeUtilitiesTest, JoinsTheVersionNameAndCode) {
    Count("GetApplicationVersion", "1.4.2");
    Count("GetApplicationVersionCode", "142");
    EXPECT_EQ(Utils::GetVersionLabelString(), "1.4.2 142");
}

TEST_F(NativeUtilitiesTest, TheDesktopAnswersWithItsOwnFacts) {
    EXPECT_GT(Utils::GetTotalDeviceSpace(), 0);
    EXPECT_GE(Utils::GetTotalDeviceSpace(), Utils::GetAvailableFreeSpace());
    // Uptime is given in whole milliseconds, cut off from the clock's seconds. The test owns the
    // clock, so the values can be compared exactly.
    EXPECT_EQ(Utils::GetDeviceUptime(), static_cast<std::int64_t>(Clock().Uptime() * 1000.0));
    Clock().Advance(3600.0);  // asleep for an hour: the uptime counts it
    EXPECT_EQ(Utils::GetDeviceUptime(), static_cast<std::int64_t>(Clock().Uptime() * 1000.0));
    EXPECT_EQ(Utils::GetUserCountry(), "US");
    EXPECT_FALSE(Utils::GetNativeApplicationVersion().empty());

    EXPECT_TRUE(Utils::CreateLocalFile(".notes", "a.txt", "kept"));
    EXPECT_TRUE(Utils::HasInternalFile(".notes", "a.txt"));
    EXPECT_EQ(Utils::RetrieveLocalFile(".notes", "a.txt"), "kept");
    // A path that climbs out of the data folder names nothing.
    EXPECT_FALSE(Utils::HasInternalFile("../..", "etc/passwd"));
    // The message names the folder and file already joined, and the error must be announced before
    // the call that logs it.
    ExpectError("Failed to create file (\"../../x.txt\")");
    EXPECT_FALSE(Utils::CreateLocalFile("../..", "x.txt", "lost"));
}

TEST_F(NativeUtilitiesTest, TouchesWaitWhileTheSpinnerShows) {
    const int& shown = Count("ShowSpinner");
    // The spinner also switches touch handling: showing it stops the touches and hiding it lets
    // them through again. A caller that never hides it would leave the game without input.
    Utils::ShowSpinner(true, true, "Spinner");
    EXPECT_FALSE(TouchManager::Instance()->IsHandlingTouches());
    Utils::ShowSpinner(false, true, "Spinner");
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
    // Hiding goes through the same plugin method as showing, hence two calls.
    EXPECT_EQ(shown, 2);
}

TEST_F(NativeUtilitiesTest, AnAssetListKeepsThePluginsOrderAndAStreamedNameIsJoinedToItsFolder) {
    // The names are deliberately out of alphabetical order, so a sorted result would fail.
    Count("getAssetList", List{"b.png", "a.png"});
    EXPECT_THAT(*Utils::GetAndroidAssets("Art"), testing::ElementsAre("b.png", "a.png"));
    Count("getAssetList");
    // Without an answer from the plugin there is no list at all, which callers can tell from an
    // empty one.
    EXPECT_FALSE(Utils::GetAndroidAssets("Art"));

    std::vector<std::string> asked;
    Override(Utils::JAVA_CLASS, "fileExistsInStreamingAssets", [&asked](const List& arguments) {
        asked.push_back(arguments.at(0).ToString());
        return Value(true);
    });
    EXPECT_TRUE(Utils::FileExistsInStreamingAssets("a/b.bin"));
    EXPECT_TRUE(Utils::FileExistsInStreamingAssets("a/b.bin", true));
    // By default the name is passed on as it is; with the second argument true it is joined to the
    // streaming folder first.
    EXPECT_THAT(asked, testing::ElementsAre("a/b.bin", Engine::Application::StreamingAssetsPath() + "/a/b.bin"));
}

// Recording is not built in: each call says so and gives the neutral answer.
TEST_F(NativeUtilitiesTest, TheMicrophoneAnswersNothingAndSaysWhy) {
    AllowError("Missing REQUIRES_MICROPHONE define for TavixMicrophone");
    // Both start outside the expected results, so the check fails if GetDeviceCaps leaves either
    // of them unwritten.
    int lowest = -5, highest = -5;
    EXPECT_THAT(TavixMicrophone::devices(), testing::ElementsAre(""));
    EXPECT_FALSE(TavixMicrophone::Start("", true, 1, 44100));
    TavixMicrophone::End("");
    EXPECT_FALSE(TavixMicrophone::IsRecording(""));
    EXPECT_EQ(TavixMicrophone::GetPosition(""), -1);
    TavixMicrophone::GetDeviceCaps("", lowest, highest);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 1);
    // One error for each of the six TavixMicrophone calls above; the two calls below add none to
    // this count.
    EXPECT_EQ(LoggedErrors().size(), 6u);
    EXPECT_EQ(NativeApp::GetCameraAuthorizationStatus(), NativeApp::AuthorizationStatus::NotDetermined);
    EXPECT_FALSE(NativeAudio::AreHeadphonesPluggedIn());
}

TEST_F(NativeUtilitiesTest, HandsALinkOverAsOneArgumentAndOnlyRecordsItUnderTest) {
    // The link holds a space, a semicolon, an ampersand and a $( ), which a shell would act on.
    // Here they must arrive unchanged.
    const std::string url = "https://example.com/help?q=a b;rm -rf ~&x=$(id)";
    Utils::OpenUrl(url);
    Utils::OpenUrl("");
    ASSERT_FALSE(Engine::Browser::Opened().empty());
    // The last recorded link is still the first one, so the empty link left no record.
    EXPECT_EQ(Engine::Browser::Opened().back(), url);
    // The command is a list of program and argument, so the link is never split at its space.
    EXPECT_THAT(Engine::Browser::CommandFor(url), testing::ElementsAre("xdg-open", url));

    // The scheme is compared without regard to case, and mailto is accepted beside the web
    // schemes. A leading dash is refused, as a command could take it for an option; so are a
    // scheme with nothing after it and a link with a line break.
    const std::pair<const char*, bool> cases[] = {{"https://a.example", true},       {"HTTP://a.example", true},
                                                  {"mailto:help@example.com", true}, {"file:///etc/passwd", false},
                                                  {"-a https://x", false},           {"https:", false},
                                                  {"https://a.example\nb", false},   {"javascript:alert(1)", false}};
    for (const auto& [link, isOpenable] : cases) EXPECT_EQ(Engine::Browser::IsOpenable(link), isOpenable) << link;
    const size_t before = Engine::Browser::Opened().size();
    ExpectError("not one for the browser");
    Utils::OpenUrl("file:///etc/passwd");
    // The refused link is reported as an error and not recorded, so the count stays as it was.
    EXPECT_EQ(Engine::Browser::Opened().size(), before);
}

// ---- Native popups

class NativePopupTest : public NativeUtilitiesTest {
protected:
    // The object's name matters: the plugin is told the listener by name, and tests look for
    // "Popup" to see whether it still exists.
    Engine::Ref<NativePopup::NativePopupProxy> MakeProxy() {
        return Engine::GameObject::Create("Popup")->AddComponent<NativePopup::NativePopupProxy>();
    }
};

TEST_F(NativePopupTest, SendsTheKeptTitlesAndTheListenerByName) {
    List sent;
    Override(Utils::POPUP_JAVA_CLASS, "ShowPopup", [&sent](const List& arguments) {
        sent = arguments;
        return Value();
    });
    const auto listener = MakeProxy()->GetGameObject();
    const auto plain = Engine::GameObject::Create("Plain");
    // Each row gives the other titles, the delegate, and the joined titles and listener name
    // expected. Empty titles are left out before joining, so "A", "", "C" becomes A__-__C with no
    // doubled separator. The plain object has no proxy component and so gives an empty name, as a
    // null delegate does.
    const std::tuple<std::vector<std::string>, Engine::Ref<Engine::GameObject>, const char*, const char*> cases[] = {
        {{"A", "", "C"}, listener, "A__-__C", "Popup"},
        {{"", "B"}, listener, "B", "Popup"},
        {{}, plain, "", ""},
        {{"A"}, nullptr, "A", ""}};
    for (const auto& [others, delegate, joined, name] : cases) {
        Utils::ShowNativePopup("", "Message", "Cancel", others, delegate, true);
        // The plugin reads its arguments by position, so their number and order are fixed: the
        // title first, the joined titles fourth, then their separator, the listener's name and the
        // last flag.
        ASSERT_EQ(sent.size(), 7u);
        // An empty title is accepted here because there is a message.
        EXPECT_EQ(sent[0].ToString(), "");
        EXPECT_EQ(sent[3].ToString(), joined);
        EXPECT_EQ(sent[4].ToString(), "__-__");
        EXPECT_EQ(sent[5].ToString(), name);
        EXPECT_TRUE(sent[6].ToBool());
    }

    // Cleared so that the check at the end shows that neither refused popup reached the plugin.
    sent.clear();
    ExpectError("A Native Popup must have a cancel button.");
    Utils::ShowNativePopup("Title", "Message", "", {}, nullptr, false);
    ExpectError("A Native Popup must have a title or a message.");
    Utils::ShowNativePopup("", "", "Cancel", {}, nullptr, false);
    EXPECT_TRUE(sent.empty());
}

TEST_F(NativePopupTest, ThePressedButtonIsReportedAndRunsItsAction) {
    const auto proxy = MakeProxy();
    std::vector<int> pressed;
    proxy->Title = "Storage";
    proxy->SetButton(0, "Later", {proxy, [&pressed] { pressed.push_back(0); }});
    proxy->SetButton(1, "Same", {proxy, [&pressed] { pressed.push_back(1); }});
    // Setting an index again replaces both title and action, so the press below records 11 and not
    // 1.
    proxy->SetButton(1, "Same", {proxy, [&pressed] { pressed.push_back(11); }});  // replaces the first
    proxy->Show();

    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    EXPECT_THAT(Host::NativePopups::Waiting().front().buttons, testing::ElementsAre("Later", "Same"));
    // There is no third button: the press is refused and the popup goes on waiting, as the next
    // press shows.
    EXPECT_FALSE(Host::NativePopups::Press(2));
    EXPECT_TRUE(Host::NativePopups::Press(1));
    EXPECT_THAT(pressed, testing::ElementsAre(11));
    Step();
    // The proxy's object lives only as long as its popup and is gone after the Step that follows
    // the press.
    EXPECT_FALSE(Engine::GameObject::Find("Popup"));
}

TEST_F(NativePopupTest, ReadsTheIndexTextAsTheInvariantCultureDoes) {
    const auto proxy = MakeProxy();
    int pressed = -1;
    // Both buttons have actions, so a text wrongly read as 0 or 1 would show up in pressed.
    for (int index : {0, 1}) proxy->SetButton(index, "B", {proxy, [&pressed, index] { pressed = index; }});
    // Most of these are not whole numbers in the accepted form: a fraction, two signs, a space
    // after the sign, a no-break space in front. "7" is a number, but no button has that index.
    // All are ignored without an exception.
    for (const char* ignored : {"one", "", "7", "1.0", "+-1", "- 1", "\u00A01"})
        proxy->OnNativePopupOtherButton(ignored);
    EXPECT_EQ(pressed, -1);
    // A negative index is a proper number out of range, and it throws instead of being ignored.
    EXPECT_THROW(proxy->OnNativePopupOtherButton("-1"), Engine::ArgumentOutOfRange);
    EXPECT_THROW(proxy->SetButton(-1, "B", {}), Engine::ArgumentOutOfRange);
    // Tabs, spaces and line ends around the number are allowed, and so is a plus sign.
    proxy->OnNativePopupOtherButton("\t +1 \r\n");
    EXPECT_EQ(pressed, 1);
}

TEST_F(NativePopupTest, AProxyWithoutACancelButtonShowsNothing) {
    const auto proxy = MakeProxy();
    // Index 0 is the cancel button, and it is left unset here.
    proxy->SetButton(1, "Other", {});
    proxy->Show();
    EXPECT_TRUE(Host::NativePopups::Waiting().empty());
}

// ---- Module start

/// The shipped settings ask for 32 MiB.
class StorageCheckTest : public NativeUtilitiesTest {
protected:
    // 32 × 1,048,576 = 33,554,432 bytes, the unit in which the plugin reports free space.
    static constexpr std::int64_t kRequired = 32 << 20;

    // Starts the module with that many bytes free. The plugin's answer and both listeners come
    // before Initialize, which may report its outcome before it returns.
    void Start(std::int64_t available) {
        Count("GetDeviceFreeSpace", available);
        AddContent("Test/NativeUtilities", "class: NativeUtilitiesInitializer\n");
        m_Initializer = Engine::Resources::Load<NativeUtilitiesInitializer>("Test/NativeUtilities");
        m_Initializer->Failed.Add(m_Initializer, [this](auto) { ++m_Failures; });
        m_Initializer->Succeeded.Add(m_Initializer, [this](auto) { ++m_Successes; });
        m_Initializer->Initialize();
    }

    Engine::Ref<NativeUtilitiesInitializer> m_Initializer;
    int m_Failures = 0;
    int m_Successes = 0;
};

TEST_F(StorageCheckTest, EnoughStorageStartsTheModuleWithItsAttributionListener) {
    // Exactly the required amount is enough; the limit itself counts as sufficient.
    Start(kRequired);
    EXPECT_EQ(m_Successes, 1);
    EXPECT_TRUE(Host::NativePopups::Waiting().empty());
    EXPECT_TRUE(m_Initializer->IsInitialized());
}

TEST_F(StorageCheckTest, TooLittleStorageWaitsForThePlayerAndThenFails) {
    Start(kRequired - 1);
    // Several steps pass without an answer from the player, and the module must report neither
    // success nor failure meanwhile.
    Step(5);
    EXPECT_EQ(m_Successes + m_Failures, 0);
    ASSERT_EQ(Host::NativePopups::Waiting().size(), 1u);
    // This refers into the list of waiting popups, so it is read only before the press below.
    const Host::NativePopups::Popup& popup = Host::NativePopups::Waiting().front();
    EXPECT_EQ(popup.title, "Error");
    EXPECT_EQ(popup.message, "NO_MEMORY_POPUP_MSG");  // no localization service runs here: the keys stand
    EXPECT_THAT(popup.buttons, testing::ElementsAre("OK"));
    EXPECT_FALSE(popup.isCancellable);

    // The only button is OK at index 0. Pressing it ends the wait: the module fails once, and the
    // proxy's object is gone after the Step.
    Host::NativePopups::Press(0);
    Step();
    EXPECT_EQ(m_Failures, 1);
    EXPECT_FALSE(Engine::GameObject::Find("NativePopupProxy"));
}

}  // namespace
