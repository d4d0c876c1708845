/*
 * Checks what the game learns about the device it runs on: whether it belongs to the studio, its
 * system version, locale, memory, screen size and safe area. Calls to Java are replaced through
 * Override, and the platform's values are set by a function given to the EngineTest constructor,
 * so that they are in place before a test body asks for them. The network check runs against a
 * local HTTPS server and ends in the FileRequestComplete event. Screens and phones are tables of
 * parameters, run through the same tests.
 */
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/patterns/ServiceLocator.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Window.h"
#include "persistence/cloud/PersistentData.h"
#include "persistence/config/IConfigurationDevice.h"
#include "platform/device/Device.h"
#include "platform/device/HardwareManager.h"
#include "platform/device/ScreenSafeArea.h"
#include "platform/native/Utils.h"
#include "support/EngineTest.h"
#include "support/SelfSignedIdentity.h"

using namespace Tavix::Hardware;
using Engine::List;
using Engine::Value;
using Engine::NativeBridge::Override;
using Tavix::NativeUtilities::Utils;

namespace {

class DeviceTest : public EngineTest {
protected:
    // The lambda holds its own copy of the answer, since it is called long after this method has
    // returned. A later Answer for the same method takes the place of the earlier one.
    void Answer(std::string_view method, Value answer) {
        Override(Utils::JAVA_CLASS, method, [answer](const List&) { return answer; });
    }
    int m_Completions = 0;
};

TEST_F(DeviceTest, TheStudiosDevicesAreKnownByNameOrMarkerFile) {
    // The name is enough by itself: the marker file is reported absent and the device still counts
    // as internal.
    Answer("GetDeviceName", "QA-TAVIX-07");
    Answer("HasInternalFile", false);
    EXPECT_TRUE(Device::IsInternal());
    Answer("GetDeviceName", "Pixel 7");
    EXPECT_FALSE(Device::IsInternal());
    // The folder and file name are compared, so a query for another path would answer false and
    // fail the test.
    Override(Utils::JAVA_CLASS, "HasInternalFile", [](const List& arguments) {
        return Value(arguments.at(0).ToString() == ".TavixGameFiles" &&
                     arguments.at(1).ToString() == "internaldevice.json");
    });
    EXPECT_TRUE(Device::IsInternal());
    EXPECT_EQ(AndroidDevice().ToString(), "AndroidDevice (Name=\"Pixel 7\", IsInternal=True, InternalFile=True)");
    // On this model the flag is derived from the name and the file, so setting it by hand is
    // refused.
    EXPECT_THROW(Device::SetIsInternal(true), Engine::InvalidOperation);
    EXPECT_THROW(AndroidDevice::HasTavixGameFile(""), Engine::ArgumentNull);
}

TEST_F(DeviceTest, OffTheLocalNetworkTheCheckCompletesAtOnce) {
    const auto counter = std::make_shared<int>(0);
    // The callback holds a copy of the shared pointer, so the counter stays alive as long as the
    // callback can be called.
    Device::FileRequestComplete().Add({counter, [counter] { ++*counter; }});
    // The configuration is complete and enabled, so it is the missing network that ends the check
    // and not a lack of hosts.
    NetworkFileRequest::Configuration()->LoadFromJsonString(
        R"({"PublicKey": "AB", "HostUrls": ["https://127.0.0.1:9/internaldevice.json"]})");
    ASSERT_TRUE(NetworkFileRequest::Configuration()->Enabled());
    Device::UpdateStatus();
    Device::UpdateStatus();
    // Nothing is awaited between the calls and this line: both updates announced completion before
    // they returned.
    EXPECT_EQ(*counter, 2);
    EXPECT_FALSE(Device::IsInternal());
}

// The other models know the studio's devices by name only and never check the network; the editor's has no flag.
TEST_F(DeviceTest, TheOtherModelsNeverCheckTheNetwork) {
    const auto counter = std::make_shared<int>(0);
    Device::FileRequestComplete().Add({counter, [counter] { ++*counter; }});
    // SetModel takes ownership of the new model, and the static methods of Device answer through
    // it from here on.
    Device::SetModel(std::make_unique<iOSDevice>());
    Answer("GetDeviceName", "Tavix iPad");
    EXPECT_TRUE(Device::IsInternal());
    EXPECT_EQ(Device::Model()->ToString(), "iOSDevice (Name=\"Tavix iPad\", IsInternal=True)");
    Answer("GetDeviceName", "iPad");
    // The marker file is reported present, yet this model goes by the name alone, and "iPad" is
    // not one of the studio's.
    Answer("HasInternalFile", true);
    EXPECT_FALSE(Device::IsInternal());
    EXPECT_THROW(Device::SetIsInternal(true), Engine::InvalidOperation);
    EXPECT_FALSE(Device::Model()->UseNetworkValidation());
    Device::UpdateStatus();
    // A model without network validation still announces completion, so whoever waits for the
    // event is not left hanging.
    EXPECT_EQ(*counter, 1);

    Device::SetModel(std::make_unique<EditorDevice>());
    EXPECT_THROW(Device::IsInternal(), Engine::InvalidOperation);
    EXPECT_EQ(Device::Model()->Name(), Engine::SystemInfo::DeviceName());
}

// The studio's network is proved by the first of its hosts that gives the file over a connection that shows the pinned
// key; a host that answers otherwise hands on to the next.
class InternalNetworkTest : public EngineTest {
protected:
    // Starts the platform online; without this the check would end before any host is asked.
    InternalNetworkTest() : EngineTest([](Engine::Platform& platform) { platform.isOnline = true; }) {}
};

TEST_F(InternalNetworkTest, IsProvedByAHostThatGivesTheFile) {
    std::signal(SIGPIPE, SIG_IGN);  // the server writes to connections that were refused
    const SelfSignedIdentity identity;
    const std::string pinned = identity.PublicKeyText();

    httplib::SSLServer server(identity.certificate.get(), identity.key.get());
    // The server's thread raises this count while the test's thread reads it, so it has to be
    // atomic.
    std::atomic<int> asked = 0;
    // The pattern matches all paths, so requests that end in 404 are counted as well.
    server.Get("/.*", [&](const httplib::Request& request, httplib::Response& response) {
        ++asked;
        response.status = request.path == "/internaldevice.json" ? 200 : 404;
    });
    // Binding comes before listening because it picks the free port that the URLs below need.
    const std::string host = fmt::format("https://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    Override(Utils::JAVA_CLASS, "GetDeviceName", [](const List&) { return Value("Pixel 7"); });
    Override(Utils::JAVA_CLASS, "HasInternalFile", [](const List&) { return Value(false); });
    // Reachability turns true some time after the start. A check made earlier would take the
    // device for offline and end at once.
    ASSERT_TRUE(WaitUntil([] { return TavixInternetReachability::Instance()->IsInternetReachable(); }));
    const auto counter = std::make_shared<int>(0);
    Device::FileRequestComplete().Add({counter, [counter] { ++*counter; }});
    // Asked twice, a check that is under way is announced once, when it ends; one that is not needed, each time.
    const auto check = [&](const std::string& document, int announced = 1) {
        *counter = 0;
        // The two updates follow each other directly, so the second finds the first still under
        // way if hosts have to be asked.
        NetworkFileRequest::Configuration()->LoadFromJsonString(document);
        Device::UpdateStatus();
        Device::UpdateStatus();
        EXPECT_TRUE(WaitUntil([&] { return *counter > 0; })) << document;
        // Runs on a little after the first announcement, so that a surplus second one would be
        // counted.
        Step(3);
        EXPECT_EQ(*counter, announced) << document;
        return Device::IsInternal();
    };
    // Without the server's document there is no host to try, so the check ends at once and asks nobody.
    const Engine::Ref<NetworkConfiguration> configuration = NetworkFileRequest::Configuration();
    // An untouched configuration is enabled but names no host and no key, so being enabled is not
    // enough to start a request.
    EXPECT_TRUE(configuration->Enabled());
    EXPECT_TRUE(configuration->HostUrls().empty());
    EXPECT_TRUE(configuration->PublicKey().empty());
    Device::UpdateStatus();
    EXPECT_EQ(*counter, 1);
    EXPECT_FALSE(Device::IsInternal());
    EXPECT_EQ(asked, 0);

    // A document that names hosts and a key runs the check unless it switches it off.
    const auto hosts = [&](std::string_view a, std::string_view b, std::string_view key) {
        // Doubled braces come out of the formatter as single ones. With "/a" and "/b" the document
        // lists two URLs on the same server, to be tried in that order.
        return fmt::format(R"({{"PublicKey": "{}", "HostUrls": ["{}{}", "{}{}"]}})", key, host, a, host, b);
    };
    // Switched off, the check ends inside each update, hence two announcements instead of one.
    EXPECT_FALSE(check(R"({"Enabled": false, "HostUrls": [")" + host + R"(/internaldevice.json"]})", 2));
    EXPECT_EQ(asked, 0);
    // Dropping the first character makes the pinned key differ from the server's. The connection
    // is refused before a request is sent, so the count stays at 0 although the path is right.
    EXPECT_FALSE(check(hosts("/internaldevice.json", "/internaldevice.json", pinned.substr(1))));
    EXPECT_EQ(asked, 0) << "a certificate with another key is refused";
    // Both URLs answer 404, so the second is tried after the first and the count goes from 0 to 2.
    EXPECT_FALSE(check(hosts("/a", "/b", pinned)));
    EXPECT_EQ(asked, 2);
    // The first host's 404 does not decide the matter; the second gives the file and proves the
    // network.
    EXPECT_TRUE(check(hosts("/a", "/internaldevice.json", pinned)));
    // Neither URL gives the file now, but the earlier proof stands. No check is needed any more,
    // so each update announces at once.
    EXPECT_TRUE(check(hosts("/a", "/b", pinned), 2)) << "once proved, for the rest of the process";

    // Stopping has to come before the join, because the thread stays in listen_after_bind until
    // the server stops.
    server.stop();
    serving.join();
}

TEST_F(DeviceTest, TheConfigurationsSeeTheDevicesVersionAndFlag) {
    // Registers the service that the next line looks up.
    RegisterConfigurationDevice();
    const auto device = Tavix::Core::CoreServices::Get<TavixStudios::Configurations::IConfigurationDevice>();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->GetOSVersion(), "Linux 6.1.0");  // only an Android text loses its prefix
    EXPECT_FALSE(device->IsInternalDevice());
}

TEST_F(DeviceTest, ACertificateMustCarryThePinnedKeyExactly) {
    CertificateHandler handler("ABC");
    // Bytes that do not parse as a certificate are rejected with false, while empty input counts
    // as a caller's mistake and throws.
    const std::uint8_t notACertificate[] = {1, 2, 3};
    EXPECT_FALSE(handler.ValidateCertificate(notACertificate));
    EXPECT_THROW(handler.ValidateCertificate({}), Engine::ArgumentNull);
}

TEST_F(DeviceTest, ReadsTheOperatingSystemsVersionFromItsText) {
    // The version is cut out from between the "Android OS" prefix and the slash, if there is one.
    // Other texts come back whole, even where a number ends them, as in "Plan 9".
    const std::pair<const char*, const char*> cases[] = {{"Android OS 8.0.0 / API-26 (OPR6)", "8.0.0"},
                                                         {"Android OS 9", "9"},
                                                         {"Linux 6.1.0-18-amd64", "Linux 6.1.0-18-amd64"},
                                                         {"Plan 9", "Plan 9"}};
    for (const auto& [text, version] : cases) EXPECT_EQ(HardwareManager::OSVersionFrom(text), version) << text;
    // Yields the major number alone, for either spelling of the prefix, and 0 for a system that is
    // not iOS.
    EXPECT_EQ(HardwareManager::iOSVersionFrom("iOS 12.1.4"), 12);
    EXPECT_EQ(HardwareManager::iOSVersionFrom("iPhone OS 9.3"), 9);
    EXPECT_EQ(HardwareManager::iOSVersionFrom("Linux 6.1.0"), 0);

    // The old Java code "in" for Indonesian becomes "id", and a script after the # moves between
    // language and country: zh_TW_#Hant gives zh_Hant_TW. Other locales pass unchanged.
    const std::pair<const char*, const char*> locales[] = {
        {"in_ID", "id_ID"}, {"zh_TW_#Hant", "zh_Hant_TW"}, {"zh_CN_#Hans", "zh_Hans_CN"}, {"en_GB", "en_GB"}};
    for (const auto& [text, locale] : locales) EXPECT_EQ(HardwareManager::NormalizeLocale(text), locale) << text;
}

TEST_F(DeviceTest, TheDesktopIsNoAndroidDevice) {
    // Android is the one system told from its text here; an iOS text gives Other just like Linux.
    const std::pair<const char*, DeviceType> systems[] = {{"Android OS 9 / API-28", DeviceType::Android},
                                                          {"Linux 6.1.0", DeviceType::Other},
                                                          {"iOS 12.1.4", DeviceType::Other}};
    for (const auto& [text, type] : systems) EXPECT_EQ(HardwareManager::DeviceTypeFrom(text), type) << text;

    const auto hardware = HardwareManager::Instance();
    EXPECT_EQ(hardware->HardwareDeviceType(), DeviceType::Other);
    EXPECT_FALSE(hardware->IsLowEndDevice());  // an Other device has 1024 MB
    // Compares the memory of this device's type with that of the named one: Other ranks no higher
    // than iPhoneX but above iPhone4S.
    EXPECT_TRUE(hardware->IsWorstOrEqualtInMemoryThen(DeviceType::iPhoneX));
    EXPECT_FALSE(hardware->IsWorstOrEqualtInMemoryThen(DeviceType::iPhone4S));
    EXPECT_FALSE(hardware->DeviceHasCamera());
    EXPECT_EQ(hardware->HardwareLanguage(), "EN");
    // The id that reports carry is the device's, never the private id that proves the cloud account.
    EXPECT_EQ(hardware->UUID(), Engine::DeviceIdentity::UniqueIdentifier());
    bool loaded = false;
    com::tavix::saving::cloud::PersistentData::LoadData({hardware, [&loaded] { loaded = true; }});
    // The callback has run by the time LoadData returns, and the private id is compared after
    // that.
    ASSERT_TRUE(loaded);
    EXPECT_NE(hardware->UUID(), com::tavix::saving::cloud::PersistentData::PrivateId());
    EXPECT_EQ(hardware->GetDeviceInfo().at("Country Code"), "US");
    EXPECT_EQ(hardware->GetDeviceInfo().at("Approximate Memory (MB)"), "4096");
}

// One case for the classification. The ratio is the longer side over the shorter, so it does not
// depend on how the screen is held.
struct Screen {
    int width, height;
    eScreenResolutionType type;
    float ratio;
};

class ScreenFactsTest : public EngineTest, public testing::WithParamInterface<Screen> {
protected:
    // GetParam is static, so it can be used while the EngineTest base is being constructed, ahead
    // of the parameter interface.
    ScreenFactsTest()
        : EngineTest([](Engine::Platform& platform) {
              platform.screenWidth = GetParam().width;
              platform.screenHeight = GetParam().height;
          }) {}
};

TEST_P(ScreenFactsTest, ClassifiesTheScreen) {
    const auto hardware = HardwareManager::Instance();
    EXPECT_EQ(hardware->ScreenResolutionType(), GetParam().type);
    EXPECT_NEAR(hardware->ScreenRatio(), GetParam().ratio, 1e-6);
    // The desktop's screen is a 5.5 inch phone at any size, so no screen is a tablet.
    EXPECT_NEAR(hardware->GetDeviceScreenSize(), 5.5f, 1e-4);
    EXPECT_FALSE(hardware->IsTablet());
}

// A window that grows keeps the density of its phone, which play depends on, and a large one is still no tablet.
TEST_P(ScreenFactsTest, KeepsThePhonesDensityInAResizedWindow) {
    // Taken before the first resize, so both sizes are held against the density of the original
    // window.
    const float dpi = Engine::Screen::Dpi();
    // The second size is 2160 by 3840. At a constant density a diagonal worked out from the new
    // pixels would change, but the reported size has to stay at 5.5 inches.
    for (const Engine::Vector2Int& size : {Engine::Vector2Int(2560, 1080), Engine::Vector2Int(1080, 1920) * 2}) {
        Engine::Window::Current().ResizeOffscreen(size);
        EXPECT_EQ(Engine::Screen::Dpi(), dpi);
        EXPECT_NEAR(HardwareManager::Instance()->GetDeviceScreenSize(), 5.5f, 1e-4);
        EXPECT_FALSE(HardwareManager::Instance()->IsTablet());
    }
}

// An Android phone's screen is its pixels over its own density, and its memory is the system's.
struct Phone {
    int width, height;
    float dpi;
    int megabytes;
    // The expected diagonal, which the test compares to within 0.01.
    float inches;
    bool isTablet, isLowEnd;
};

class PhoneFactsTest : public EngineTest, public testing::WithParamInterface<Phone> {
protected:
    PhoneFactsTest()
        : EngineTest([](Engine::Platform& platform) {
              platform.screenWidth = GetParam().width;
              platform.screenHeight = GetParam().height;
              platform.dpi = GetParam().dpi;
              platform.memoryMegabytes = GetParam().megabytes;
              // The device type is read from this text, and being Android is what makes the screen
              // size follow from pixels and density.
              platform.operatingSystem = "Android OS 8.0.0 / API-26 (OPR6)";
          }) {}
};

TEST_P(PhoneFactsTest, MeasuresTheScreenByItsDensity) {
    const auto hardware = HardwareManager::Instance();
    // Stops here if the type is wrong, since the sizes below hold for Android phones and not for
    // the desktop's fixed screen.
    ASSERT_EQ(hardware->HardwareDeviceType(), DeviceType::Android);
    EXPECT_NEAR(hardware->GetDeviceScreenSize(), GetParam().inches, 0.01f);
    EXPECT_EQ(hardware->IsTablet(), GetParam().isTablet);
    EXPECT_EQ(hardware->IsLowEndDevice(), GetParam().isLowEnd);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneFactsTest,
                         testing::Values(Phone{1080, 1920, 480.0f, 512, 4.59f, false, true},
                                         Phone{1536, 2048, 320.0f, 513, 8.0f, true, false}));

// A phone with a notch at the top and a bar at the bottom.
class SafeAreaTest : public EngineTest {
protected:
    SafeAreaTest()
        : EngineTest([](Engine::Platform& platform) {
              platform.screenWidth = 1080;
              platform.screenHeight = 2340;
              // Gives 80 pixels to the top and to the bottom and none to the sides.
              std::ranges::copy(std::array{0, 80, 0, 80}, platform.safeAreaInsets);
          }) {}
};

TEST_F(SafeAreaTest, GivesInsetsAndSizesOfTheUncoveredScreen) {
    // The height is 2340 less 80 at each end, which is 2180, and y starts below the first inset.
    EXPECT_EQ(ScreenSafeArea::SafeArea(), (Engine::Rect{0, 80, 1080, 2180}));
    EXPECT_EQ(ScreenSafeArea::Insets(), Engine::Vector2Int(0, 80));
    EXPECT_EQ(ScreenSafeArea::SymmetricInsets(), Engine::Vector2Int(0, 80));
    // 80 of 2340 pixels is 0.0341880, and the remaining 2180 of 2340 is 0.9316239.
    EXPECT_NEAR(ScreenSafeArea::NormalizedSymmetricInsets().y, 0.0341880f, 1e-6);
    EXPECT_NEAR(ScreenSafeArea::NormalizedSymmetricSize().y, 0.9316239f, 1e-6);
    EXPECT_EQ(ScreenSafeArea::NormalizedSymmetricSize().x, 1.0f);
    // Holds for this notched screen although nothing in the fixture names an iPhone.
    EXPECT_TRUE(HardwareUtilities::IsIphoneX());
}

// Turning the screen does not change its class, as the first two cases show. The shorter side
// alone does not decide it either: 1536 by 1152 is REZ_2X, while 1920 by 1080, whose shorter side
// is smaller, is REZ_4X.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFactsTest,
                         testing::Values(Screen{1920, 1080, eScreenResolutionType::REZ_4X, 1.7777778f},
                                         Screen{1080, 1920, eScreenResolutionType::REZ_4X, 1.7777778f},
                                         Screen{800, 480, eScreenResolutionType::REZ_2X, 800.0f / 480.0f},
                                         Screen{480, 320, eScreenResolutionType::REZ_1X, 1.5f},
                                         Screen{1536, 1152, eScreenResolutionType::REZ_2X, 1536.0f / 1152.0f},
                                         Screen{2048, 1536, eScreenResolutionType::REZ_4X, 2048.0f / 1536.0f}));

}  // namespace
