/*
 * Checks the path of the time from an NTP reply to the clock the game reads: NtpClient asks,
 * InternetTime reports a time or an error, and ValidatedTime keeps the answer and says whether it
 * can be trusted. ValidatedTimeTest plays the server itself on a loopback socket, taking its
 * answers from m_Replies and counting the questions. ServedTimeTest uses the local services
 * instead, and the remaining tests cover the JSON configuration and the coloured overlay. Test
 * time is driven by Clock(), so time-outs and ageing happen only when a test moves it.
 */
#include "persistence/clock/ValidatedTime.h"

#include <chrono>

#include <netinet/in.h>
#include <unistd.h>

#include "core/clock/InternetTime.h"
#include "core/clock/NtpClient.h"
#include "core/time/UpdateRunner.h"
#include "engine/device/Screen.h"
#include "persistence/clock/ValidatedTimeConfiguration.h"
#include "persistence/clock/ValidatedTimeDebugGUI.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"

using Engine::DateTime;

namespace {

const DateTime kServerTime(2040, 5, 6, 7, 8, 9);  // after the protocol's seconds have wrapped

/// A time server on loopback, which answers from the frame loop.
class ValidatedTimeTest : public EngineTest, public Engine::Tracked {
protected:
    ValidatedTimeTest() {
        // The port is left at zero, so the system chooses a free one; getsockname then reads it
        // back for the client's settings. This way test runs side by side do not compete for a
        // port.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        Engine::Platform::Current().services.timeHost = "127.0.0.1";
        Engine::Platform::Current().services.timePort = ntohs(address.sin_port);

        Clock().SetFrameSeconds(0.0);  // no attempt times out until a test lets time pass
        UpdateRunner::CreateInstance();
        UpdateRunner::UpdateCallback().Add(this, &ValidatedTimeTest::Serve);
    }
    ~ValidatedTimeTest() override { close(m_Socket); }

    static std::string Reply(DateTime time) {
        // The protocol counts seconds since 1900 in 32 bits, which run over in 2036. Going through
        // 64 bits first makes the cast to 32 bits wrap in a defined way, while casting a double
        // that is too large would not.
        const std::uint32_t seconds =
            htonl(static_cast<std::uint32_t>(static_cast<std::int64_t>((time - DateTime(1900, 1, 1)).TotalSeconds())));
        // The transmit time stands at byte 40 of the 48: four bytes of seconds, then four of
        // fraction. The fraction's top bit alone is half a second, hence the 0.5 added in the
        // expectations. The length is given because the text holds zero bytes.
        return std::string(40, '\0') + std::string(reinterpret_cast<const char*>(&seconds), 4) +
               std::string("\x80\0\0\0", 4);
    }

    std::deque<std::string> m_Replies;  // silence once they are used up
    int m_QuestionCount = 0;

private:
    void Serve() {
        std::string question(64, '?');
        sockaddr peer{};
        socklen_t size = sizeof peer;
        // MSG_DONTWAIT keeps the frame loop from blocking; a negative length means that no
        // question is waiting in this frame.
        const ssize_t length = recvfrom(m_Socket, question.data(), question.size(), MSG_DONTWAIT, &peer, &size);
        if (length < 0) return;
        EXPECT_EQ(question.substr(0, length), "\x23" + std::string(47, '\0'));
        // Counted before looking for a reply, so questions that meet silence are counted too.
        ++m_QuestionCount;
        if (m_Replies.empty()) return;
        sendto(m_Socket, m_Replies.front().data(), m_Replies.front().size(), 0, &peer, size);
        m_Replies.pop_front();
    }

    int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
};

TEST_F(ValidatedTimeTest, MalformedRepliesAreRetriedAndAHandlerMayAskAgain) {
    // The first two replies are refused, one for its length and one for its empty time, and each
    // costs a new question.
    m_Replies = {"short", std::string(48, '\0'), Reply(kServerTime), Reply(kServerTime.AddDays(1))};
    NtpClient client;
    std::vector<DateTime> times;
    const Engine::Action<DateTime> record(this, [&](DateTime time) { times.push_back(time); });
    client.RequestInternetTime(record, nullptr, 1);
    client.RequestInternetTime(record, nullptr, 1);
    // The first two requests carry the same callback, which is told the time once. This third
    // handler asks again from inside the answer, and that new request takes the fourth reply. Four
    // questions in all show that the first three requests shared theirs.
    client.RequestInternetTime({this, [&](DateTime) { client.RequestInternetTime(record, nullptr, 1); }}, nullptr, 1);

    ASSERT_TRUE(WaitUntil([&] { return times.size() == 2; }));
    EXPECT_EQ(times, (std::vector{kServerTime.AddSeconds(0.5), kServerTime.AddDays(1).AddSeconds(0.5)}));
    EXPECT_EQ(m_QuestionCount, 4);
}

TEST_F(ValidatedTimeTest, SilenceEndsInATimeOutAfterFiveAttempts) {
    std::string error;
    InternetTime::AsyncGetInternetTime(
        {this, [&](DateTime, const Engine::Exception* fault) { error = fault->Message(); }});
    ASSERT_TRUE(WaitUntil([&] { return m_QuestionCount == 1; }));
    // Frames took no time until the first question had arrived. From here each lasts 0.1 seconds,
    // so the attempts run out one after another.
    Clock().SetFrameSeconds(0.1);
    ASSERT_TRUE(RunUntil([&] { return !error.empty(); }, 16));
    EXPECT_THAT(error, testing::StartsWith("Internet Time Request has timed out."));
    EXPECT_EQ(m_QuestionCount, 5);
}

TEST_F(ValidatedTimeTest, FollowsTheDeviceUntilAServerTimeComesAndThenIgnoresIt) {
    Engine::Platform::Current().isOnline = false;
    SaveManager::PrewarmInstance();
    ValidatedTime::PrewarmInstance();
    std::vector<bool> changes;
    ValidatedTime::TrustChanged().Add(this, [&](bool isTrusted) { changes.push_back(isTrusted); });
    Step(3);
    EXPECT_EQ(ValidatedTime::UtcTime(), DateTime::UtcNow());
    EXPECT_FALSE(ValidatedTime::IsTrusted());

    m_Replies = {Reply(kServerTime), Reply(kServerTime.AddDays(-1))};
    Engine::Platform::Current().isOnline = true;
    ASSERT_TRUE(WaitUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes, std::vector{true});

    // Once a server time is held, setting the device clock back to 1970 must not move the
    // validated time.
    Clock().SetUnixSeconds(0);
    Clock().Advance(59.5);
    ValidatedTime::Refresh();
    ASSERT_TRUE(WaitUntil([&] { return m_Replies.empty(); }));
    Step(3);
    // The first reply gave half a second past kServerTime, and 59.5 seconds have gone by since:
    // one minute exactly. The second reply, a day earlier, has not pulled the time back.
    EXPECT_EQ(ValidatedTime::UtcTime(), kServerTime.AddMinutes(1));

    // Seven hours without a newer answer end the trust; the default ErrorMargin, as the
    // configuration test below finds it, is six.
    Clock().Advance(7 * 3600);
    EXPECT_FALSE(ValidatedTime::IsTrusted());
}

/// The game's own services, whose time server tells the real time.
class ServedTimeTest : public EngineTest {
protected:
    // Shared by the suite's tests and made before the first fixture, whose constructor already
    // reads the addresses.
    static void SetUpTestSuite() { s_Services = new LocalServices(); }
    static void TearDownTestSuite() { delete std::exchange(s_Services, nullptr); }

    ServedTimeTest()
        : EngineTest([](Engine::Platform& platform) {
              platform.services = s_Services->Addresses();
              platform.isOnline.reset();  // found out by trying the data server, as on the desktop
          }) {}

    static LocalServices* s_Services;
};

LocalServices* ServedTimeTest::s_Services = nullptr;

TEST_F(ServedTimeTest, TheClockTakesTheServersTimeAndTrustsIt) {
    Clock().SetUnixSeconds(0);  // so that only the server can bring the clock to the present
    SaveManager::PrewarmInstance();
    ValidatedTime::PrewarmInstance();
    std::vector<bool> changes;
    // This fixture is not Tracked, so a shared pointer serves as the owner of the subscription.
    const auto owner = std::make_shared<int>();
    ValidatedTime::TrustChanged().Add({owner, [&changes](bool isTrusted) { changes.push_back(isTrusted); }});
    ASSERT_TRUE(WaitUntil([&] { return !changes.empty(); }));

    EXPECT_EQ(changes, std::vector{true});
    // Read from the system and not from the test's Clock(), which was set to 1970.
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(ValidatedTime::UtcTime().ToUnixSeconds(), wallSeconds, 60.0);
    EXPECT_TRUE(ValidatedTime::IsTrusted());
}

class ValidatedTimeConfigurationTest : public EngineTest {};

TEST_F(ValidatedTimeConfigurationTest, AMarginObjectReplacesTheWholeDefault) {
    using Engine::TimeSpan;
    // Fields missing from a margin object count as zero: one day and 5 seconds is just that, with
    // nothing left of the six-hour default. A missing ErrorMargin keeps the six hours, and a
    // missing RefreshInterval keeps 300.
    const std::tuple<const char*, TimeSpan, int> cases[] = {
        {R"({"ErrorMargin": {"Hours": 1, "Minutes": 30}})", TimeSpan(0, 1, 30, 0), 300},
        {R"({"ErrorMargin": {}, "RefreshInterval": 0})", TimeSpan(0, 0, 0, 0), 0},
        {R"({"ErrorMargin": {"Days": 1, "Seconds": 5}, "RefreshInterval": 60})", TimeSpan(1, 0, 0, 5), 60},
        {R"({"RefreshInterval": 120})", TimeSpan(0, 6, 0, 0), 120},
    };
    for (const auto& [json, margin, interval] : cases) {
        const auto configuration =
            TavixStudios::Configurations::DynamicConfiguration::Create<ValidatedTimeConfiguration>();
        configuration->LoadFromJsonString(json);
        EXPECT_EQ(configuration->ErrorMargin(), margin) << json;
        EXPECT_EQ(configuration->RefreshInterval(), interval) << json;
    }
}

class ValidatedTimeOverlayTest : public EngineTest {
protected:
    // The overlay is judged by its pixels, so this fixture needs a display that draws, if only off
    // screen.
    ValidatedTimeOverlayTest()
        : EngineTest([](Engine::Platform& platform) { platform.display = Engine::DisplayMode::Offscreen; }) {}

    static bool Shows(bool (*isOfColour)(Engine::Color32)) {
        return std::ranges::any_of(Engine::Screen::Capture().Pixels(), isOfColour);
    }
    // The limits leave a gap between the two colours, so one pixel cannot count as both, and
    // blended edges count as neither.
    static bool IsRed(Engine::Color32 pixel) { return pixel.r > 200 && pixel.g < 60 && pixel.b < 60; }
    static bool IsGreen(Engine::Color32 pixel) { return pixel.g > 200 && pixel.r < 60 && pixel.b < 60; }
};

TEST_F(ValidatedTimeOverlayTest, ShowsTheClockInTheColourOfItsTrust) {
    SaveManager::PrewarmInstance();
    ValidatedTime::PrewarmInstance();
    Make("ValidatedTimeDebugGUI: {}");
    Step();
    EXPECT_TRUE(Shows(&IsRed));
    EXPECT_FALSE(Shows(&IsGreen));

    // As an accepted server time leaves it.
    SaveManager::Instance()->Save("UtcServerTime", ValidatedTime::UtcTime().ToString());
    SaveManager::Instance()->Save("SecondsSinceServerResponse", "0");
    // The two saved values alone must bring trust, with no new instance; otherwise the colour
    // check below would mean nothing.
    ASSERT_TRUE(ValidatedTime::IsTrusted());
    Step();
    EXPECT_TRUE(Shows(&IsGreen));
    EXPECT_FALSE(Shows(&IsRed));
}

}  // namespace
