/*
 * Times named telemetry events against the test clock and checks what becomes of them: the ended
 * events that the manager announces, the lines in its log file and the timers it saves. Managers
 * made by the fixture carry one name, so a later one finds in the save what an earlier one left.
 * Ended events gather in the fixture as pairs of name and seconds, and the tests compare these
 * with the log and the save. The last test leaves the manager out and drives the logger by itself.
 */
#include "core/time/UpdateRunner.h"
#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/timed/TimedEvents.h"

namespace {

class TimedEventsTest : public EngineTest {
protected:
    TimedEventsTest() { UpdateRunner::CreateInstance(); }

    // The name is also the save key, as LoadTimers("TimedTest") shows below, so two managers from
    // here share one save. The listener is added only once the constructor has returned, so
    // whatever the constructor flushes never reaches m_Ended.
    std::unique_ptr<TimedEventsManager> MakeManager() {
        auto manager = std::make_unique<TimedEventsManager>("TimedTest");
        manager->OnEventEnded.Add(m_Owner, [this](const TelemetryTimer& timer) {
            m_Ended.emplace_back(timer.EventName(), timer.AccumulatedTime());
        });
        return manager;
    }

    // Stands as owner of the subscriptions that the tests add; the number it holds is not read.
    std::shared_ptr<int> m_Owner = std::make_shared<int>();
    std::vector<std::pair<std::string, float>> m_Ended;
};

TEST_F(TimedEventsTest, CountsRunningFramesAndSkipsOneLongerThanASecond) {
    auto manager = MakeManager();
    std::vector<std::string> reported;
    TavixTelemetry::EventReported().Add(m_Owner,
                                        [&](const std::string& name, std::string_view) { reported.push_back(name); });
    manager->StartTimedEvent("Menu", {{"tab", "heroes"}});
    RunFor(1.0f);
    // Raised above the 1.5 second frame, so that the long frame reaches the manager uncut and it
    // is the manager that has to skip it.
    Engine::Time::SetMaximumDeltaTime(5.0f);
    Clock().SetFrameSeconds(1.5);
    Step();
    Clock().SetFrameSeconds(1.0 / 60.0);
    // The second of normal frames gives about 1.0. Had the long frame been counted, the sum would
    // be near 2.5; it is reported once under the debug name instead.
    EXPECT_NEAR(manager->Timer("Menu")->AccumulatedTime(), 1.0f, 0.05f);
    EXPECT_EQ(std::ranges::count(reported, "DEBUG.Timer.DeltaTime"), 1);
    EXPECT_EQ(manager->Timer("Menu")->ParametersString(), "tab: heroes");

    manager->EndTimedEvent("Menu");
    ASSERT_EQ(m_Ended.size(), 1u);
    EXPECT_EQ(m_Ended[0].first, "Menu");
    EXPECT_FALSE(manager->Timer("Menu"));
}

TEST_F(TimedEventsTest, AnEventBelowTheThresholdWaitsStoppedAndResumes) {
    auto manager = MakeManager();
    // The 0.2 seconds gathered below stay under this, so ending the event only stops its timer and
    // announces nothing.
    manager->FlushThreshold = 1.0f;
    manager->StartTimedEvent("Store");
    RunFor(0.2f);
    manager->EndTimedEvent("Store");
    EXPECT_TRUE(m_Ended.empty());
    RunFor(1.0f);  // stopped: no time passes for it
    manager->StartTimedEvent("Store");
    EXPECT_NEAR(manager->Timer("Store")->AccumulatedTime(), 0.2f, 0.02f);
    RunFor(1.0f);  // beyond the threshold while it runs: flushed, and it runs on from 0
    ASSERT_EQ(m_Ended.size(), 1u);
    EXPECT_GT(m_Ended[0].second, 1.0f);
    EXPECT_TRUE(manager->Timer("Store")->IsStarted());
    // The timer had 0.2 seconds and needed about 0.8 more to pass the threshold, so roughly 0.2 of
    // the last second is left on the new count.
    EXPECT_LT(manager->Timer("Store")->AccumulatedTime(), 0.5f);
}

TEST_F(TimedEventsTest, SavedTimersAreFlushedAtTheNextStartUnlessTheirDigestFails) {
    {
        auto manager = MakeManager();
        manager->StartTimedEvent("Run");
        manager->StartTimedEvent("Menu");
        // One save falls inside the six seconds, so the last second is lost with the manager at
        // the end of the scope.
        RunFor(6.0f);  // saved after five seconds
    }
    auto next = MakeManager();  // the constructor flushes what it finds, before this test can listen
    std::vector<std::string> lines = Engine::Strings::Split(Engine::Files::ReadAllText(next->Logger().LogFilePath()),
                                                            '\n', Engine::Strings::Empty::Remove);
    ASSERT_EQ(lines.size(), 2u);                                   // in the order they started
    EXPECT_THAT(lines[0], testing::HasSubstr(",\"Run\",\"4.98"));  // as saved at five seconds
    EXPECT_THAT(lines[1], testing::HasSubstr(",\"Menu\","));

    next->StartTimedEvent("Run");
    RunFor(6.0f);
    // Puts a digest in the save that cannot match the timers' text. Loading then gives no timers
    // at all and raises the failure once.
    SaveManager::Instance()->Save(next->TimerValidationHashKey(), "0123");
    int failures = 0;
    next->OnLoadValidationFailed.Add(m_Owner, [&] { ++failures; });
    EXPECT_TRUE(next->LoadTimers("TimedTest").empty());
    EXPECT_EQ(failures, 1);
}

// A timer is known in the save by its key, but keeps the name that was saved with it; one saved without a name takes
// the key's.
TEST_F(TimedEventsTest, ALoadedTimerKeepsTheNameSavedWithIt) {
    auto manager = MakeManager();
    const std::string text = R"({"A":{"EVENT_NAME":"B","ACCUMULATED_TIME":2.5},"C":{"ACCUMULATED_TIME":1}})";
    const auto saves = SaveManager::Instance();
    saves->Save("TimedTest", std::string_view(text));
    // The digest is the MD5, in upper-case hex, of the salt followed by the saved text.
    // Handwritten JSON therefore has to be hashed byte for byte as it was saved, or the load would
    // refuse it.
    saves->Save(manager->TimerValidationHashKey(),
                std::string_view(Engine::Crypto::ToUpperHex(
                    Engine::Crypto::Md5(std::string(TimedEventsManager::TimerValidationHashSalt) + text))));
    const auto timers = manager->LoadTimers("TimedTest");
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers.At("A")->EventName(), "B");
    EXPECT_EQ(timers.At("A")->AccumulatedTime(), 2.5f);
    EXPECT_EQ(timers.At("C")->EventName(), "C");
}

TEST_F(TimedEventsTest, TheLogQuotesEveryFieldAndKeepsItsLimit) {
    TelemetryTimer timer("Say \"hi\", then go", R"({"who": "the \"boss\"", "EVENT_ID": "x"})");
    timer.SetEventId("id,1");
    // An hour of 13 shows that the log writes a twelve-hour clock: it comes out as 01.
    const Engine::DateTime when(2027, 1, 15, 13, 5, 9);
    // Quotes inside a field are doubled. EVENT_ID is left out of the parameter column, and the id
    // column holds what SetEventId was given.
    EXPECT_EQ(TimedEventsLogger::FormatLine(timer, when),
              R"("2027/01/15","01:05:09","Say ""hi"", then go","0","id,1","who: the ""boss""")");

    TimedEventsLogger logger("Limited.log");
    EXPECT_THAT(logger.LogFilePath(), testing::EndsWith("Limited.csv"));
    logger.SetMaxLogLineCount(3);
    // Five old lines and the new one make six; with a limit of 3 the oldest three go, and 4, 5 and
    // the new line stay.
    Engine::Files::Write(logger.LogFilePath(), "1\n2\n3\n4\n5\n");
    logger.LogEvent(timer);
    const std::vector<std::string> lines =
        Engine::Strings::Split(Engine::Files::ReadAllText(logger.LogFilePath()), '\n', Engine::Strings::Empty::Remove);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "4");
    EXPECT_EQ(lines[1], "5");
    EXPECT_THAT(lines[2], testing::HasSubstr("Say \"\"hi\"\""));
}

}  // namespace
