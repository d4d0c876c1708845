/*
 * Checks how remote creatives are downloaded, cached on disk and turned into textures, and how the
 * creative and campaign documents decide what is shown. The download tests talk to HTTP servers
 * that their fixtures start: the provider's signals append strings to a list, and the tests
 * compare that list with the cache files and the number of callbacks. The provider is used through
 * static calls, so the fixtures call Reset at both ends of a test and add their handlers after the
 * first one. The document tests load JSON text into a configuration and read the result back.
 */
#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "core/patterns/ServiceLocator.h"
#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Random.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "persistence/save/SaveManager.h"
#include "platform/native/Utils.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/creatives/TavixNetworkCreatives.h"
#include "services/network/hub/TavixNetworkHub.h"
#include "services/network/hub/TavixNetworkHubCampaign.h"
#include "services/network/hub/TavixNetworkHubMoreTavix.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"
#include "support/TemporaryFolder.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace TavixStudios::TavixNetwork;
using TavixStudios::TavixUI::TXUIImage;
using TavixStudios::TavixUI::TXUIText;
namespace fs = std::filesystem;

namespace {

/// A content server with two pictures under creatives/, made before the application that downloads them.
struct ServedCreatives {
    // Gives the pictures different widths (4, 2 and 6), so that a texture's width tells which file
    // was loaded. The paths below content/ are those the tests append to the server's address. The
    // returned value lets the function run as the initializer of a member.
    static bool Fill(const std::string& served) {
        Engine::Image(4, 2, {255, 0, 0, 255}).SavePng(fs::path(served) / "content/creatives/Red_icon.png");
        Engine::Image(2, 2, {0, 0, 255, 255}).SavePng(fs::path(served) / "content/creatives/Blue_icon.png");
        Engine::Image(6, 2, {255, 210, 63, 255})
            .SavePng(fs::path(served) / "content/hub/Localization/MoreTavixBanner/MoreTavixMagic_EN.png");
        return true;
    }
    // Members are built in the order of their declaration, and the order matters here: the folder
    // must exist before Fill writes into it, and the server comes last. On destruction the server
    // goes first and the folder last.
    TemporaryFolder folder;
    bool filled = Fill(folder.Path());  // before the server mounts the folder
    LocalServices services{folder.Path()};
};

// The order of the bases matters. ServedCreatives is complete before EngineTest is constructed, so
// the platform lambda can ask the services for their addresses at any time, and the server
// outlives the engine on the way down.
class CreativesTest : protected ServedCreatives, public EngineTest {
protected:
    CreativesTest()
        : EngineTest([this](Engine::Platform& platform) {
              platform.services = services.Addresses();
              platform.isOnline = true;
          }) {
        TavixNetworkContentProvider::Reset();
        // An event is the kind, the file's stem and, for a failure, the response code: "cached
        // Blue_icon", "downloaded Red_icon", "failed Missing_icon 404". The stem drops both folder
        // and extension, so the expected lists do not depend on where the data folder lies.
        TavixNetworkContentProvider::DownloadCompleted().Add(owner, [this](TavixNetworkContentProvider::Request r) {
            events.push_back(std::string(r->LoadedFromCache ? "cached " : "downloaded ") +
                             fs::path(r->LocalUri).stem().string());
        });
        TavixNetworkContentProvider::DownloadFailed().Add(owner, [this](TavixNetworkContentProvider::Request r) {
            events.push_back("failed " + fs::path(r->LocalUri).stem().string() + " " + std::to_string(r->ResponseCode));
        });
    }
    ~CreativesTest() override { TavixNetworkContentProvider::Reset(); }

    // The path is appended directly, so the content server's address has to end with a slash.
    std::string Address(const std::string& name) const {
        return services.Addresses().contentServer + "creatives/" + name;
    }
    // The cache mirrors the path below the server: creatives/Red_icon.png on the server is
    // creatives/Red_icon.png in the data folder. Tests put files here before a download to get a
    // cache hit, or look here afterwards.
    std::string CacheFile(const std::string& name) const { return DataFolder() + "/creatives/" + name; }

    // Passed as the owner of the handlers and batch callbacks. It is a member, so it lives as long
    // as the list that the handlers write to.
    std::shared_ptr<int> owner = std::make_shared<int>();
    std::vector<std::string> events;
};

TEST_F(CreativesTest, ABatchEndsOnceAndWritesOnlyWhatItDownloaded) {
    // One picture is already in the cache and the other only on the server, so a single batch
    // takes both ways.
    Engine::Image(1, 1).SavePng(CacheFile("Blue_icon.png"));
    int callbacks = 0;
    const std::vector<std::string> batch{Address("Blue_icon.png"), Address("Red_icon.png")};
    TavixNetworkContentProvider::Download(&batch, {owner, [&] { ++callbacks; }}, false);
    ASSERT_TRUE(WaitUntil([&] { return callbacks > 0; }));
    // A few more steps after the first callback give a wrong second one the chance to arrive;
    // without them the count of 1 would prove little.
    Step(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"cached Blue_icon", "downloaded Red_icon"}));
    ASSERT_TRUE(fs::exists(CacheFile("Red_icon.png")));
    EXPECT_EQ(TavixNetworkContentProvider::TextureCount(), 2);
    // The width of 4 shows that the texture came from the served red picture.
    const auto red = TavixNetworkContentProvider::GetTextureForRemoteURI(Address("Red_icon.png"));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Width(), 4);

    // Everything is on disk now: the next batch ends inside Download.
    events.clear();
    TavixNetworkContentProvider::Download(&batch, {owner, [&] { ++callbacks; }}, false);
    // There is no wait between Download and this check, which is the point: with nothing to fetch,
    // the callback must run before Download returns. The counter was not reset, hence 2.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"cached Blue_icon", "cached Red_icon"}));
}

// Covers three kinds of bad input. Empty addresses are skipped and their batch ends at once, a
// missing file ends its batch with a failure, and a null batch is refused with an exception.
TEST_F(CreativesTest, AFailedDownloadStillEndsItsBatchAndEmptyBatchesDoNotHoldTheQueue) {
    int callbacks = 0;
    const std::vector<std::string> empty{"", ""};
    const std::vector<std::string> batch{Address("Missing_icon.png")};
    // Two empty strings make a batch with nothing to download. Its callback has to run inside this
    // call, and the next batch must still get its turn.
    TavixNetworkContentProvider::Download(&empty, {owner, [&] { ++callbacks; }}, false);
    EXPECT_EQ(callbacks, 1);
    TavixNetworkContentProvider::Download(&batch, {owner, [&] { events.push_back("callback"); }}, false);
    // Waits for two events because the batch's callback comes before the failure signal. Waiting
    // for the callback alone could compare the list while it is still one entry short.
    ASSERT_TRUE(WaitUntil([&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "failed Missing_icon 404"}));
    ExpectError("No creative was downloaded from");
    EXPECT_FALSE(TavixNetworkContentProvider::GetTextureForRemoteURI(Address("Missing_icon.png")));
    EXPECT_THROW(TavixNetworkContentProvider::Download(nullptr, nullptr, false), Engine::ArgumentException);
}

TEST_F(CreativesTest, AFileThatIsNoPictureGivesNoTexture) {
    // What a broken server left in the cache: a screen must not take it for a picture and show a blank box.
    fs::create_directories(fs::path(CacheFile("Blue_icon.png")).parent_path());
    // The bytes start like a PNG file, so a look at the first few characters is not enough to
    // reject them. The file exists, so the provider reports a cache hit; the refusal comes later,
    // when a texture is asked for. The folder is created first because std::ofstream does not
    // create folders.
    std::ofstream(CacheFile("Blue_icon.png"), std::ios::binary) << "\x89PNG\r\n not a picture";
    int callbacks = 0;
    const std::vector<std::string> batch{Address("Blue_icon.png")};
    TavixNetworkContentProvider::Download(&batch, {owner, [&] { ++callbacks; }}, false);
    ASSERT_TRUE(WaitUntil([&] { return callbacks > 0; }));
    EXPECT_EQ(events, (std::vector<std::string>{"cached Blue_icon"}));
    EXPECT_FALSE(TavixNetworkContentProvider::GetTextureForRemoteURI(Address("Blue_icon.png")));
    ExpectError("is not a picture");
}

TEST_F(CreativesTest, WithTheStorageFullNothingIsWrittenAndNoPictureIsGiven) {
    int asked = 0;
    // Replaces the device's answer about free space and counts the questions. It reports exactly
    // MIN_REQUIRED_SPACE, the edge of the range, so the test also fixes that a device with just
    // this much left counts as full.
    Engine::NativeBridge::Override(
        Tavix::NativeUtilities::Utils::JAVA_CLASS, "GetDeviceFreeSpace", [&asked](const Engine::List&) {
            ++asked;
            return Engine::Value(std::int64_t{TavixNetworkContentProvider::MIN_REQUIRED_SPACE});
        });
    int callbacks = 0;
    for (const char* name : {"Red_icon.png", "Blue_icon.png"}) {
        const std::vector<std::string> batch{Address(name)};
        TavixNetworkContentProvider::Download(&batch, {owner, [&] { ++callbacks; }}, false);
        // The expected count is computed once, when the lambda is created after Download has
        // returned: 1 for the first picture and 2 for the second. The callback still has to come
        // although nothing is stored, otherwise a screen waiting for its batch would hang.
        ASSERT_TRUE(WaitUntil([&, expected = callbacks + 1] { return callbacks == expected; })) << name;
        EXPECT_FALSE(fs::exists(CacheFile(name))) << name;
        EXPECT_FALSE(TavixNetworkContentProvider::GetTextureForRemoteURI(Address(name))) << name;
    }
    EXPECT_EQ(TavixNetworkContentProvider::TextureCount(), 0);
    EXPECT_EQ(asked, 1);  // once full, the storage is not asked again
}

// An address decides the name of a file on the device, so the constructor must keep that name
// below the creatives folder or throw. The cases cover plain and percent-encoded dots, and
// addresses that name a folder instead of a file.
TEST_F(CreativesTest, NoAddressReachesAFileOutsideTheCreativesFolders) {
    const std::string server = services.Addresses().contentServer;
    // "creatives/%2E%2E/save.dat" would end at the save file once decoded, so the dots have to be
    // judged after decoding. "creatives/" and the empty path climb nowhere but name no file, and
    // are refused too.
    for (const std::string path : {"../outside.png", "%2e%2e/%2e%2e/outside.png", "creatives/../../outside.png",
                                   "creatives/..", "creatives/%2E%2E/save.dat", "", "creatives/", "a/../.."}) {
        EXPECT_THROW(CachedDownloadRequest(server + path), Engine::ArgumentException) << path;
    }
    // Addresses that name the game's own files only name files of the same name among the creatives.
    const fs::path creatives = fs::path(DataFolder()) / "creatives";
    // These are accepted but moved under creatives: "save.dat" becomes creatives/save.dat, next to
    // nothing the game saves itself. "Saves/x/../b.png" is allowed because its dots stay inside
    // the path, and the encoded slash at the start of "%2Fetc%2Fpasswd" must not make the path
    // absolute.
    for (const std::string path : {"save.dat", "DataServerClient/TavixNetwork.json", "Logs/a.txt", "Saves/x/../b.png",
                                   "analytics-queue.json", "%2Fetc%2Fpasswd"}) {
        const CachedDownloadRequest request(server + path);
        EXPECT_THAT(request.LocalUri, testing::StartsWith(creatives.string() + "/")) << path;
        EXPECT_TRUE(CachedDownloadRequest::IsInsideCacheFolders(request.LocalUri, DataFolder())) << path;
    }
    // No file of the device is copied in.
    EXPECT_THROW(CachedDownloadRequest("file:///etc/passwd"), Engine::ArgumentException);
    // Asks the check directly, without the constructor: a file that lies in the data folder itself
    // is outside the cache folders.
    EXPECT_FALSE(CachedDownloadRequest::IsInsideCacheFolders(DataFolder() + "/save.dat", DataFolder()));
    // The name is decoded and the query dropped, so "a%20b.png?v=2" is stored as "a b.png".
    const CachedDownloadRequest good(server + "creatives/a%20b.png?v=2");
    EXPECT_EQ(good.LocalUri, (fs::path(DataFolder()) / "creatives/a b.png").lexically_normal().string());
    // Two hosts, one path: one cache file.
    EXPECT_EQ(CachedDownloadRequest("https://one.example/creatives/x.png").LocalUri,
              CachedDownloadRequest("http://two.example/creatives/x.png").LocalUri);
}

// Two users announce a clean-up, and files are deleted when the second has handed in its list.
// What is kept is the union of both lists: Keep1.png is named only by the first, Keep2.png only by
// the second, and Old.png by neither.
TEST_F(CreativesTest, TheCleanUpWaitsForEveryUserAndKeepsWhatAnyOfThemNamed) {
    SaveManager::Instance()->Load();
    const auto service = std::make_shared<TavixNetworkService>();
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(service);
    service->LoadProfile();
    service->Initialize("VLK");
    TavixNetworkService::Configuration()->BaseURI = "creatives/{0}";
    for (const char* name : {"Keep1.png", "Keep2.png", "Old.png"}) Engine::Image(1, 1).SavePng(CacheFile(name));
    std::ofstream(DataFolder() + "/save.dat") << "progress";
    // Called twice on purpose, once for each list queued below. With a single announcement the
    // first list would not have to wait for the second.
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
    const std::vector<std::string> first{URIExtensions::BuildAssetURI("Keep1.png")};
    const std::vector<std::string> second{URIExtensions::BuildAssetURI("Keep2.png")};
    // One of the two lists is still due, so Old.png has to survive this call. Deleting now would
    // also take Keep2.png, which the first list does not name.
    TavixNetworkContentProvider::QueueCachedAssetsCleanup(&first);
    EXPECT_TRUE(fs::exists(CacheFile("Old.png")));
    TavixNetworkContentProvider::QueueCachedAssetsCleanup(&second);
    EXPECT_FALSE(fs::exists(CacheFile("Old.png")));
    EXPECT_TRUE(fs::exists(CacheFile("Keep1.png")));
    EXPECT_TRUE(fs::exists(CacheFile("Keep2.png")));
    EXPECT_TRUE(fs::exists(DataFolder() + "/save.dat"));

    // Patterns that name the data folder itself, or a folder of the saves, still clean only the creatives folder.
    for (const char* pattern : {"{0}", "Saves/{0}", "../{0}", "https://cdn.example/prod/{0}"}) {
        fs::create_directories(DataFolder() + "/Saves");
        // Written again in each round, so a pattern is judged by what its own clean-up did to the
        // file. The list passed below still holds addresses built with the earlier pattern.
        std::ofstream(DataFolder() + "/Saves/slot.dat") << "progress";
        TavixNetworkService::Configuration()->BaseURI = pattern;
        TavixNetworkContentProvider::QueueCachedAssetsCleanup(&first);
        EXPECT_TRUE(fs::exists(DataFolder() + "/save.dat")) << pattern;
        EXPECT_TRUE(fs::exists(DataFolder() + "/Saves/slot.dat")) << pattern;
    }
    // The locator is shared by the whole program, so the service is taken out again before the
    // next test runs.
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(nullptr);
}

// Follows the header from its authored, disabled picture through the request to the moment it
// shows the download. SetLocalizedHeader is called twice: before any request it must change
// nothing, and after the download it must enable the picture.
TEST_F(CreativesTest, TheHubsHeaderIsFetchedInThePlayersLanguageAndShownOnceItHasCome) {
    const auto header = Make<UIMoreTavixHeader>(R"(
UIMoreTavixHeader: {m_HeaderImage: ./Picture}
children:
  Picture: {CanvasRect: {}, TXUIImage: {enabled: false}}
)");
    const auto picture = header->GetGameObject()->GetComponentInChildren<TXUIImage>(Engine::Search::IncludeInactive);
    // Before any request the header keeps what it was authored with.
    header->SetLocalizedHeader();
    EXPECT_FALSE(picture->IsEnabled());

    // A hub path without a scheme lies on the platform's content server; with no language known it is English's.
    TavixStudios::Configurations::DynamicConfiguration::Create<TavixNetworkCreativesConfiguration>()
        ->LoadFromJsonString(R"({"HubUIAssetPath": "hub/", "Creatives": {}})");
    EXPECT_EQ(LocalizedHeaderRequest::HeaderLanguage(), "EN");
    LocalizedHeaderRequest request;
    // Starts the download; the test sees its end through the event list. The header does not
    // change by itself in this test, so SetLocalizedHeader is called again afterwards.
    request.Init();
    EXPECT_EQ(LocalizedHeaderRequest::HeaderRemoteURL(),
              services.Addresses().contentServer + "hub/Localization/MoreTavixBanner/MoreTavixMagic_EN.png");
    ASSERT_TRUE(WaitUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"downloaded MoreTavixMagic_EN"}));
    Step(2);
    header->SetLocalizedHeader();
    ASSERT_TRUE(picture->IsEnabled());
    // The served banner is 6 pixels wide, so this is the downloaded picture and not some
    // placeholder.
    EXPECT_EQ(picture->GetSprite()->GetTexture()->Width(), 6);
    header->ToggleUI(false);
    EXPECT_FALSE(picture->GetGameObject()->IsActiveSelf());
}

/// A content server that holds every creative until the test lets one go, and counts those it holds.
class CreativesQueueTest : public EngineTest {
protected:
    CreativesQueueTest() : EngineTest([](Engine::Platform& platform) { platform.isOnline = true; }) {
        // A local folder, gone when the constructor returns. The picture is read into memory first
        // and served from there.
        const TemporaryFolder folder;
        Engine::Image(1, 1).SavePng(folder.Path() + "/icon.png");
        m_Picture = Engine::Files::ReadAllBytes(folder.Path() + "/icon.png");
        // Held requests block their worker threads, so the pool needs more threads than the
        // provider's limit of three. With 16, a fourth simultaneous request would reach the
        // handler and raise m_Most; with a smaller pool it could wait unseen in the server's
        // queue. The server owns the pool it gets here.
        m_Server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        // Counts the request as held, then sleeps until a permit is there or the fixture stops.
        // The wait gives up the mutex, so other requests can be counted meanwhile. One permit lets
        // one request through; on stopping they leave without one.
        m_Server.Get(R"(/creatives/.*)", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_Mutex);
            m_Most = std::max(m_Most, ++m_Held);
            m_Changed.wait(lock, [this] { return m_Permits > 0 || m_IsStopping; });
            if (m_Permits > 0) --m_Permits;
            --m_Held;
            response.set_content(m_Picture, "image/png");
        });
        // Binding happens on this thread, so the port is known before the listening thread starts
        // and before a test builds an address.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        TavixNetworkContentProvider::Reset();
        TavixNetworkContentProvider::DownloadCompleted().Add(owner, [this](TavixNetworkContentProvider::Request r) {
            downloaded.push_back(fs::path(r->LocalUri).filename().string());
        });
    }
    // The order matters. Handlers may still be waiting for a permit, so the flag is set and they
    // are woken before the server stops; otherwise its worker threads could not finish and join
    // would block forever. The thread must be joined before its member is destroyed.
    ~CreativesQueueTest() override {
        TavixNetworkContentProvider::Reset();
        {
            const std::lock_guard lock(m_Mutex);
            m_IsStopping = true;
        }
        m_Changed.notify_all();
        m_Server.stop();
        m_Thread.join();
    }

    std::string Address(int number) const {
        return fmt::format("http://127.0.0.1:{}/creatives/Icon{}.png", m_Port, number);
    }
    // Locked because the server's threads change the count while the test reads it.
    int Held() {
        const std::lock_guard lock(m_Mutex);
        return m_Held;
    }
    int Most() {
        const std::lock_guard lock(m_Mutex);
        return m_Most;
    }
    // Adds a permit that stays until a handler takes it, so a release made before a handler starts
    // to wait is not lost. All sleepers are woken; those that find no permit left go back to
    // sleep.
    void ReleaseOne() {
        {
            const std::lock_guard lock(m_Mutex);
            ++m_Permits;
        }
        m_Changed.notify_all();
    }

    std::shared_ptr<int> owner = std::make_shared<int>();
    std::vector<std::string> downloaded;

private:
    // Picture and port are written before the listening thread starts and are only read
    // afterwards, so they need no lock.
    std::string m_Picture;
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    // Guarded by m_Mutex, as is the stop flag: requests waiting now, the most that waited at one
    // time, and releases not yet used.
    int m_Held = 0, m_Most = 0, m_Permits = 0;
    bool m_IsStopping = false;
};

// Lets seven downloads go one at a time. While 7 to 3 are left, three must be under way; then two,
// then one. The callback may come only after the last release.
TEST_F(CreativesQueueTest, ABatchHasAtMostThreeDownloadsUnderWayAndTheRestFollowAsTheyEnd) {
    constexpr int kCount = 7;
    std::vector<std::string> batch, expected;
    for (int number = 1; number <= kCount; ++number) {
        batch.push_back(Address(number));
        expected.push_back(fmt::format("Icon{}.png", number));
    }
    int callbacks = 0;
    TavixNetworkContentProvider::Download(&batch, {owner, [&] { ++callbacks; }}, false);
    for (int left = kCount; left > 0; --left) {
        // std::min needs both arguments of one type, hence the cast.
        const int underWay = std::min(left, static_cast<int>(TavixNetworkContentProvider::MAX_DOWNLOADS_UNDER_WAY));
        ASSERT_TRUE(WaitUntil([&] { return Held() == underWay; })) << left << " left, " << Held() << " held";
        EXPECT_EQ(callbacks, 0);
        ReleaseOne();
    }
    ASSERT_TRUE(WaitUntil([&] { return callbacks > 0; }));
    // The limit is written as a number here, so a changed constant fails the test instead of
    // moving the expectation with it.
    EXPECT_EQ(Most(), 3);
    // Any of the held requests may wake first, so the order of completion is not fixed. Sorting as
    // text matches the expected list as long as the numbers have one digit; Icon10 would sort
    // before Icon2.
    std::ranges::sort(downloaded);
    EXPECT_EQ(downloaded, expected);
    EXPECT_EQ(TavixNetworkContentProvider::TextureCount(), kCount);
}

class AdLabelTest : public EngineTest {};

// The plate hangs on the right edge, so widening moves its left edge and the right one must stay.
// Seven letters give 7 x 6 = 42 units; the Russian word has 14 bytes in UTF-8 and would give 84 if
// bytes were counted.
TEST_F(AdLabelTest, ThePlateWidensBySixUnitsForEachLetterOfTheWord) {
    const auto label = Make<UILocalizedAdText>(R"(
CanvasRect: {sizeDelta: [40, 20]}
UILocalizedAdText: {m_AdText: ./Text, m_AdTextColorFill: ./Plate}
children:
  Plate: {CanvasRect: {anchorMin: [1, 0], anchorMax: [1, 1], pivot: [1, 0.5], sizeDelta: [10, 0]}}
  Text: {CanvasRect: {}, TXUIText: {}}
)");
    const auto rect = label->GetTransform()->Find("Plate")->GetGameObject()->GetComponent<Engine::CanvasRect>();
    const auto text = label->GetGameObject()->GetComponentInChildren<TXUIText>();
    const float authored = rect->OffsetMin().x;
    const float right = rect->OffsetMax().x;
    // Letters, not bytes, count: the Russian and Chinese words are as wide as they read.
    const std::pair<const char*, float> words[] = {{"Ad", 12}, {"Werbung", 42}, {"Реклама", 42}, {"广告", 12}, {"", 0}};
    for (const auto& [word, widening] : words) {
        text->SetValue(word);
        label->UpdateAdText();
        // Compared with the authored edge, not with the last word's. "Werbung" after "Ad" must
        // give 42 and not 54, so widths must not add up over repeated updates.
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, authored - widening) << word;
        EXPECT_FLOAT_EQ(rect->OffsetMax().x, right) << word;
    }
}

class CreativesDocumentTest : public EngineTest {};

TEST_F(CreativesDocumentTest, WeightsTiersAndAppsReadAsTheDocumentSays) {
    auto configuration =
        TavixStudios::Configurations::DynamicConfiguration::Create<TavixNetworkCreativesConfiguration>();
    configuration->LoadFromJsonString(R"({
        "Tiers": {"Low": {"Resolution": "480", "Countries": ["CA"]}},
        "Creatives": {"ZIP": {"VideoURI": [{"URI": "Zip_video_1080.mp4"}], "IconURI": [{"URI": "a", "Weight": 1},
                      {"URI": "b", "Weight": 3}], "StoreKey": "zip.key", "AppNameLine1": "Zip", "CheckUserInterest": true}}})");
    const auto app = TavixNetworkCreativesConfiguration::GetAppMetadata("ZIP");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->Name, "ZIP");
    EXPECT_EQ(app->StoreKey, "zip.key");
    EXPECT_TRUE(app->CheckUserInterest);
    // Without a known country no tier applies.
    EXPECT_EQ(app->VideoURIInfo->Creatives[0].URI, "Zip_video_1080.mp4");
    EXPECT_FALSE(TavixNetworkCreativesConfiguration::GetAppMetadata("NOPE"));
    // Two icons are listed, yet none has been chosen just by reading the document.
    EXPECT_EQ(app->IconURI(), "");

    int second = 0;
    // Weights 1 and 3 give "b" a share of 3/4. Over 4000 draws the standard deviation is about
    // 0.007, so the tolerance of 0.03 rarely fails by chance.
    for (int i = 0; i < 4000; ++i) second += AppMetadata::SetWeightSelectedURI(app->IconURIInfo) == "b";
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);

    // With a total weight of zero there is nothing to choose from, and the earlier choice must
    // stay instead of being cleared.
    ConfigURIs zero;
    zero.Creatives = {{"x", 0.0f}};
    zero.WeightSelectedURI = "kept";
    zero.CalculateWeightedCreative();
    EXPECT_EQ(zero.WeightSelectedURI, "kept");
}

class CampaignTest : public EngineTest {
protected:
    CampaignTest() { SaveManager::Instance()->Load(); }
    // The caller owns the configuration and has to keep it while it uses the locations read from
    // it.
    Engine::Owned<TavixNetworkHubCampaignConfiguration> Read(const std::string& json) {
        auto configuration =
            TavixStudios::Configurations::DynamicConfiguration::Create<TavixNetworkHubCampaignConfiguration>();
        configuration->LoadFromJsonString(json);
        return configuration;
    }
};

TEST_F(CampaignTest, AppsAreFilteredPinnedAndCutAfterFiltering) {
    TavixNetworkService service;
    service.LoadProfile();
    service.Initialize("VLK");
    // The filter asks the registered network service for the installed apps.
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(std::shared_ptr<TavixNetworkService>(&service, [](auto*) {}));
    TavixNetworkService::User()->UserTelemetry().ListOfInstalledApps = "B,D";
    // B and D are installed and drop out, which leaves A, C, E, F; the cut to three comes after
    // that. Cutting first would leave just A and C.
    const auto hidden = Read(R"({"Campaigns": {"One": {"Apps": ["A","B","C","D","E","F"], "MaxNbIconToShow": 3}}})");
    EXPECT_EQ(*hidden->Locations()[0].Apps, (std::vector<std::string>{"A", "C", "E"}));
    // When installed apps may be shown they are kept, but move behind the others in their old
    // order.
    const auto shown = Read(R"({"ShowInstalledApps": true, "Campaigns": {"One": {"Apps": ["A","B","C","D"]}}})");
    EXPECT_EQ(*shown->Locations()[0].Apps, (std::vector<std::string>{"A", "C", "B", "D"}));
    // MRB is moved to the fifth place, or to the end when the list is shorter. A null list becomes
    // the single entry "Default".
    const auto pinned = Read(R"({"Campaigns": {"Long": {"Apps": ["MRB","A","C","E","F","G"]},
                                              "Short": {"Apps": ["MRB","A"]}, "None": {"Apps": null}}})");
    EXPECT_EQ(*pinned->Locations()[0].Apps, (std::vector<std::string>{"A", "C", "E", "F", "MRB", "G"}));
    EXPECT_EQ(*pinned->Locations()[1].Apps, (std::vector<std::string>{"A", "MRB"}));
    EXPECT_EQ(*pinned->Locations()[2].Apps, (std::vector<std::string>{"Default"}));
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(nullptr);
}

// Moves three kinds of cycle one step and reads the document again. The resuming cycle keeps its
// place, the session cycle starts over, and the one without a kind does not move at all.
// "resumecycle" in small letters must be understood too.
TEST_F(CampaignTest, CyclesAdvanceAsTheirKindSays) {
    const std::string document = R"({"Campaigns": {"R": {"Apps": ["A","B"], "CycleType": "resumecycle"},
        "S": {"Apps": ["A","B"], "CycleType": "SessionCycle"}, "N": {"Apps": ["A","B"], "CycleType": ""}}})";
    auto first = Read(document);
    for (LocationEntry& entry : first->Locations()) entry.SaveAppCyclePosition();
    EXPECT_EQ(first->GetLocationByType("R")->GetApp(), "B");
    EXPECT_EQ(first->GetLocationByType("S")->GetApp(), "B");
    EXPECT_EQ(first->GetLocationByType("N")->GetApp(), "A");
    auto next = Read(document);  // a new session
    EXPECT_EQ(next->GetLocationByType("R")->GetApp(), "B");
    EXPECT_EQ(next->GetLocationByType("S")->GetApp(), "A");
    next->GetLocationByType("R")->SaveAppCyclePosition();
    EXPECT_EQ(next->GetLocationByType("R")->GetApp(), "A");  // wrapped

    using Tavix::Advertisements::AdConfig;
    // Nothing was loaded into this object, so the answers are the fallbacks for each type of
    // advertisement.
    TavixNetworkHubLayoutConfiguration layouts;
    EXPECT_EQ(layouts.GetRandomLayout({}, AdConfig::AdType::Interstitial), eLayout::ImagePopup);
    EXPECT_EQ(layouts.GetRandomLayout({}, AdConfig::AdType::HubButton), eLayout::LargeIcons);
    EXPECT_EQ(layouts.GetRandomLayout({}, AdConfig::AdType::Reward), eLayout::VideoPopup);
    EXPECT_FALSE(TavixNetworkHubLayoutConfiguration::IsValidLayout(eLayout::ImagePopup, AdConfig::AdType::Video));
}

}  // namespace
