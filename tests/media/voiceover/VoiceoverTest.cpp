/*
 * Plays short made-up lines and the shipped voiceovers through the one VoiceoverManager, and
 * checks which callbacks run, in what order and when. The fixture holds the manager as
 * m_Scheduler; its Play passes six callbacks that append to m_Log, and TakeLog reads and empties
 * that log, so each expectation covers the events since the last one. Step and RunFor move the
 * frames on between a request and its check. Other tests work on the resources directly: how a set
 * or sequence picks its member, when two lines count as equal, which clip a language gives, and
 * when samples are released.
 */
#include "media/voiceover/VoiceoverManager.h"

#include <filesystem>
#include <fstream>

#include "core/initialization/FrameworkSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/AssetBundleVoiceover.h"
#include "media/voiceover/VoiceOverInitializer.h"
#include "media/voiceover/VoiceoverCollections.h"
#include "persistence/preferences/UserPreferences.h"
#include "platform/localization/service/LocalizationService.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

using namespace Engine;
using namespace TavixStudios::Voiceovers;
using namespace TavixStudios::Voiceovers::VoiceoverResources;
using Priority = VoiceoverResource::ePriority;

namespace {

class VoiceoverTest : public EngineTest {
protected:
    VoiceoverTest() {
        Audio::StartRecording();
        m_Scheduler = VoiceoverManager::Instance();
        Step();
    }

    /// A line of that length, with its own clip.
    Ref<Voiceover> Line(const char* name, float seconds, Priority priority = Priority::MEDIUM) {
        // Release hands the new object over to a plain Ref, so the line lives as long as a test or
        // the scheduler holds it.
        Ref<Voiceover> line = Create<Voiceover>().Release();
        line->SetName(name);
        line->SetAudioClip(SteadyClip(0.2f, seconds, name));
        line->SetPriority(priority);
        return line;
    }

    // T is the kind of collection to make, RandomVoiceover or VoiceoverSequence; the order of the
    // members is the order in which a sequence plays them.
    template <class T>
    Ref<T> Collection(const char* name, std::vector<Ref<VoiceoverResource>> members) {
        Ref<T> collection = Create<T>().Release();
        collection->SetName(name);
        collection->SetVoiceovers(std::move(members));
        return collection;
    }

    /// Records each callback as "event:Name ".
    void Play(Ref<VoiceoverResource> resource) {
        // Makes one callback owned by the scheduler. It keeps the event's name as a bare pointer,
        // which holds because the names passed below are string literals. A callback that comes
        // without a line is logged with "-" in place of the name.
        const auto note = [this](const char* event) {
            return VoiceoverManager::ResourceCallback(m_Scheduler, [this, event](Ref<VoiceoverResource> line) {
                m_Log += std::string(event) + ":" + (line ? line->ResourceName() : "-") + " ";
            });
        };
        m_Scheduler->Play(resource, note("start"), note("end"), note("pause"), note("resume"), note("interrupt"),
                          note("ignore"));
    }

    // The exchange leaves an empty log behind, so a callback that runs twice or too late shows up
    // in the next expectation instead of being lost.
    std::string TakeLog() { return std::exchange(m_Log, {}); }

    Ref<VoiceoverManager> m_Scheduler;
    std::string m_Log;
};

TEST_F(VoiceoverTest, PriorityInterruptsAndAnEqualRequestIsIgnoredWithAllItsCallbacks) {
    Play(Line("Welcome", 2.0f));
    Step();
    EXPECT_EQ(TakeLog(), "start:Welcome ");
    // Steer has the same MEDIUM priority as Welcome, which still has most of its 2 seconds to go.
    // It is turned away, but its start and end callbacks run right after ignore, so a caller
    // waiting for the end is not left waiting.
    Play(Line("Steer", 1.0f));
    Step();
    EXPECT_EQ(TakeLog(), "ignore:Steer start:Steer end:Steer ");
    // HIGH beats MEDIUM: the playing line gets interrupt and then end, both before the new line's
    // start.
    Play(Line("Praise", 1.0f, Priority::HIGH));
    Step();
    EXPECT_EQ(TakeLog(), "interrupt:Welcome end:Welcome start:Praise ");
    // 1.1 seconds outlast the 1-second Praise. Nothing follows it, because the interrupted Welcome
    // is not taken up again.
    RunFor(1.1f);
    EXPECT_EQ(TakeLog(), "end:Praise ");
    EXPECT_FALSE(m_Scheduler->CurrentVoiceover());
}

// A request for the line that plays is ignored, and the line that plays keeps its own end.
TEST_F(VoiceoverTest, RequestingThePlayingLineLeavesItPlayingToItsEnd) {
    const Ref<Voiceover> welcome = Line("Welcome", 1.0f);
    Play(welcome);
    Step();
    const auto playing = m_Scheduler->CurrentVoiceover();
    Play(welcome);
    Step();
    // The last three events belong to the second request. The first request's own end is still to
    // come, which the unchanged current voiceover confirms.
    EXPECT_EQ(TakeLog(), "start:Welcome ignore:Welcome start:Welcome end:Welcome ");
    EXPECT_EQ(m_Scheduler->CurrentVoiceover(), playing);
    EXPECT_TRUE(m_Scheduler->IsPlaying());
    RunFor(1.1f);
    // Exactly one end is left. Had the ignored request replaced the first one's callbacks, or used
    // up its end, the log would differ here.
    EXPECT_EQ(TakeLog(), "end:Welcome ");
}

TEST_F(VoiceoverTest, QueueableLinesWaitInTurnEvenWhenForced) {
    int emptied = 0;
    m_Scheduler->OnQueueEmpty.Add(m_Scheduler, [&] { ++emptied; });
    Play(Line("Welcome", 0.5f));
    Step();
    // VERY_HIGH and forced would both speak for cutting Welcome off; being queueable outweighs
    // them, so the line waits.
    const Ref<Voiceover> first = Line("Steer", 0.5f, Priority::VERY_HIGH);
    first->SetIsQueueable(true);
    first->SetIsForced(true);
    const Ref<Voiceover> second = Line("Collect", 0.5f);
    second->SetIsQueueable(true);
    Play(first);
    Play(second);
    Step();
    EXPECT_EQ(TakeLog(), "start:Welcome ");
    // Each run of 0.55 seconds covers one 0.5-second line and a little more, so the log shows that
    // line's end and the start of the next.
    RunFor(0.55f);
    EXPECT_EQ(TakeLog(), "end:Welcome start:Steer ");
    RunFor(0.55f);
    EXPECT_EQ(TakeLog(), "end:Steer start:Collect ");
    RunFor(0.55f);
    EXPECT_EQ(TakeLog(), "end:Collect ");
    // The event comes once for the whole queue, not once for each line that leaves it.
    EXPECT_EQ(emptied, 1);
}

TEST_F(VoiceoverTest, SwitchedOffALineRunsItsCallbacksAtOnceInSilence) {
    // While the manager is off, neither the 2-second delay nor the 3-second length set below is
    // waited for: start comes in the first step and end in the second.
    m_Scheduler->SetIsEnabled(false);
    const Ref<Voiceover> late = Line("Welcome", 3.0f);
    late->SetDelayDuration(2.0f);
    Play(late);
    Step();
    EXPECT_EQ(TakeLog(), "start:Welcome ");
    EXPECT_FALSE(m_Scheduler->IsPlaying());
    Step();
    EXPECT_EQ(TakeLog(), "end:Welcome ");
}

TEST_F(VoiceoverTest, ACooledDownLineIsIgnoredUntilItsTimeIsUp) {
    const Ref<Voiceover> praise = Line("Praise", 0.5f);
    // The line may not play again for 1 second. At 0.6 seconds the 0.5-second line is over but
    // still blocked; a further 1.0 second makes about 1.6, which is past the block whether it is
    // counted from the start (1.0) or from the end (1.5).
    praise->SetDisableDuration(1.0f);
    Play(praise);
    RunFor(0.6f);
    // Drops the start and end of the first playing, so that the next check sees the second request
    // alone.
    TakeLog();
    Play(praise);
    Step();
    EXPECT_EQ(TakeLog(), "ignore:Praise start:Praise end:Praise ");
    RunFor(1.0f);
    Play(praise);
    Step();
    EXPECT_EQ(TakeLog(), "start:Praise ");
}

TEST_F(VoiceoverTest, ASequencePlaysItsMembersInOrderAndStartsAgainAfterAStop) {
    const auto story =
        Collection<VoiceoverSequence>("Story", {Line("Welcome", 0.3f), Line("Steer", 0.3f), Line("Collect", 0.3f)});
    // The start callback runs once for each member and receives the sequence itself, so the member
    // that is starting has to be read from Current.
    m_Scheduler->Play(story, {m_Scheduler, [&](Ref<VoiceoverResource> line) {
                                  m_Log += line.As<VoiceoverSequence>()->Current()->ResourceName() + " ";
                              }});
    // Three members of 0.3 seconds take 0.9, so all of them fit into this second.
    RunFor(1.0f);
    EXPECT_EQ(TakeLog(), "Welcome Steer Collect ");

    m_Scheduler->Play(story, {m_Scheduler, [&](Ref<VoiceoverResource> line) {
                                  m_Log += line.As<VoiceoverSequence>()->Current()->ResourceName() + " ";
                              }});
    // 0.45 seconds lies inside the second member, which runs from 0.3 to 0.6, so the stop comes in
    // the middle of Steer.
    RunFor(0.45f);
    m_Scheduler->Stop();
    m_Scheduler->Play(story, {m_Scheduler, [&](Ref<VoiceoverResource> line) {
                                  m_Log += line.As<VoiceoverSequence>()->Current()->ResourceName() + " ";
                              }});
    Step();
    // The third name is Welcome and not Steer or Collect: a stopped sequence does not remember
    // where it was.
    EXPECT_EQ(TakeLog(), "Welcome Steer Welcome ");
}

TEST_F(VoiceoverTest, ARandomSetPlaysEachMemberOncePerCycleForItsOwnLength) {
    // A fixed seed makes the order of picks the same in each run. The checks below rest on the
    // rule of the cycles, not on one certain order.
    RandomVoiceover::SeedRandom(1);
    const auto praise =
        Collection<RandomVoiceover>("Praise", {Line("Praise_1", 0.2f), Line("Praise_2", 0.4f), Line("Praise_3", 0.6f)});
    std::vector<std::string> picks;
    std::vector<float> lengths;
    // This is passed as the start callback, so each accepted request adds one pick and the length
    // the set reports for it.
    const auto note = VoiceoverManager::ResourceCallback(m_Scheduler, [&](Ref<VoiceoverResource> set) {
        picks.push_back(set.As<RandomVoiceover>()->Current()->ResourceName());
        lengths.push_back(set->PlaybackDuration());
    });
    for (int start = 0; start < 21; ++start) {
        m_Scheduler->Play(praise, note);
        // 0.7 seconds is more than the longest member's 0.6, so a pick has ended before the next
        // request; otherwise that request would be ignored and the count below would fall short of
        // 21.
        RunFor(0.7f);
    }
    ASSERT_EQ(picks.size(), 21u);
    EXPECT_EQ(std::set(picks.begin(), picks.begin() + 3).size(), 3u);
    // Each later cycle leaves out the member that ended the one before, so it holds the other two.
    for (size_t end = 2; end + 2 < picks.size(); end += 2) {
        // Neighbouring windows share one pick: 2 to 4, then 4 to 6, and so on up to 18 to 20.
        // Three different names in each window mean that the shared pick was not repeated by the
        // two after it.
        EXPECT_EQ(std::set({picks[end], picks[end + 1], picks[end + 2]}).size(), 3u) << "cycle after pick " << end;
    }
    for (size_t i = 0; i < picks.size(); ++i) {
        // The digit at the end of the name gives the length: Praise_2 ends in '2', and 2 times 0.2
        // is the 0.4 seconds it was made with. A set reporting a fixed or an average length would
        // fail.
        EXPECT_FLOAT_EQ(lengths[i], 0.2f * static_cast<float>(picks[i].back() - '0')) << picks[i];
    }
}

TEST_F(VoiceoverTest, RandomModesAndSequenceStepping) {
    RandomVoiceover::SeedRandom(5);
    const auto pair = Collection<RandomVoiceover>("Pair", {Line("A", 1.0f), Line("B", 1.0f)});
    // With two members and the previous one left out, the picks can only alternate.
    pair->SetRandomMode(RandomVoiceover::eRandomMode::PREVIOUS_EXCLUDED);
    pair->Reset();  // as the scheduler does: it names the members
    std::string previous;
    for (int pick = 0; pick < 6; ++pick) {
        const std::string name = pair->GetNextVoiceover()->Name();
        EXPECT_NE(name, previous);
        previous = name;
    }
    // A set without members gives no clip and does not throw.
    EXPECT_FALSE(Collection<RandomVoiceover>("Empty", {})->GetAudioClip());

    const auto sequence = Collection<VoiceoverSequence>("Three", {Line("A", 1.0f), Line("B", 1.0f), Line("C", 1.0f)});
    sequence->Reset();
    EXPECT_TRUE(sequence->IsCurrentFirst());
    sequence->SetCurrent(sequence->Last());
    EXPECT_TRUE(sequence->IsCurrentLast());
    // At the last member there is no next one unless the sequence loops; then it wraps round to
    // the first.
    EXPECT_FALSE(sequence->Next());
    sequence->SetIsLooping(true);
    EXPECT_EQ(sequence->Next(), sequence->First());
}

TEST_F(VoiceoverTest, APausedLineEndsAsMuchLaterAsItWasPaused) {
    Play(Line("Welcome", 1.0f));
    // Half of the 1-second line is heard before the pause. The 3 seconds after it must not count,
    // so no end is logged there.
    RunFor(0.5f);
    m_Scheduler->Pause();
    RunFor(3.0f);
    EXPECT_EQ(TakeLog(), "start:Welcome pause:Welcome ");
    EXPECT_TRUE(m_Scheduler->IsPaused());

    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_TRUE(m_Scheduler->IsPaused());  // a caller's pause outlasts the focus
    m_Scheduler->Resume();
    // 0.5 and 0.4 make 0.9 seconds heard, so the line still plays; the further 0.2 make 1.1 and
    // bring the end.
    RunFor(0.4f);
    EXPECT_EQ(TakeLog(), "resume:Welcome ");
    RunFor(0.2f);
    EXPECT_EQ(TakeLog(), "end:Welcome ");
}

TEST_F(VoiceoverTest, ResourcesAreTheSameLineByNameAndTiming) {
    const Ref<Voiceover> line = Line("Welcome", 1.0f);
    const Ref<Voiceover> twin = Line("Welcome", 2.0f);
    // The twin differs in clip length, force and the delay after playback. None of these takes
    // part in equality, and equal lines must give equal hash codes.
    twin->SetIsForced(true);
    twin->SetPostPlaybackDelayDuration(3.0f);
    line->Reset();
    twin->Reset();
    EXPECT_TRUE(AreEqual(line.Get(), twin.Get()));
    EXPECT_EQ(line->HashCode(), twin->HashCode());
    EXPECT_TRUE(AreEqual(nullptr, nullptr));
    EXPECT_FALSE(AreEqual(line.Get(), nullptr));

    // Each entry changes a single property that does take part in equality, so one alone is enough
    // to make the lines differ.
    const std::vector<std::function<void(Voiceover&)>> changes{
        [](Voiceover& other) { other.SetName("Steer"); },
        [](Voiceover& other) { other.SetDelayDuration(1.0f); },
        [](Voiceover& other) { other.SetDisableDuration(1.0f); },
        [](Voiceover& other) { other.SetIsQueueable(true); },
        [](Voiceover& other) { other.SetPriority(Priority::LOW); },
    };
    for (const auto& change : changes) {
        const Ref<Voiceover> other = Line("Welcome", 1.0f);
        // The change comes before Reset, in the same order as for the twin above.
        change(*other);
        other->Reset();
        EXPECT_FALSE(AreEqual(line.Get(), other.Get()));
    }
}

// The shipped narrator's lines: six English, and the welcome also in German.
TEST_F(VoiceoverTest, ALineFollowsTheLanguageToItsFolderAndBack) {
    using namespace Tavix::Localization;
    // No clip is set, so the line has to find one by its name. At this point the test has
    // registered no localization service either, and the plain folder is used.
    const Ref<Voiceover> welcome = Create<Voiceover>().Release();
    welcome->SetName("Welcome");
    EXPECT_EQ(welcome->AudioClip()->ResourcePath(), "Audio/VO/Welcome");

    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("de"));
    EXPECT_EQ(welcome->AudioClip()->ResourcePath(), "Audio/VO/de/Welcome");
    // There is no French recording, so the line falls back to the plain path instead of going
    // silent.
    service->SetLocale(*Locales::Locale::Parse("fr"));
    EXPECT_EQ(welcome->AudioClip()->ResourcePath(), "Audio/VO/Welcome");
    service->SetLocale(*Locales::Locale::Parse("de"));
    EXPECT_EQ(welcome->AudioClip()->ResourcePath(), "Audio/VO/de/Welcome") << "German again after French";
    // With the service on French, German can only come from the line's own override.
    service->SetLocale(*Locales::Locale::Parse("fr"));
    welcome->SetLocaleOverride("de");
    EXPECT_EQ(welcome->AudioClip()->ResourcePath(), "Audio/VO/de/Welcome");
}

// The clip at the plain path lets go of its samples once the line is heard or gone, and the line keeps it.
TEST_F(VoiceoverTest, AHeardOrDestroyedLineLetsGoOfItsPlainClipsSamples) {
    const Ref<Voiceover> welcome = Create<Voiceover>().Release();
    welcome->SetName("Welcome");
    const Ref<AudioClip> clip = welcome->AudioClip();
    ASSERT_TRUE(clip);
    // Loads the samples by playing the clip through a source. The check at the end shows that
    // stopping the source does not release them, so what releases them later is the line.
    const auto hear = [&] {
        const Ref<AudioSource> source = Make<AudioSource>("AudioSource: {}");
        source->SetClip(clip);
        source->Play();
        Step();
        source->Stop();
        Step();
        EXPECT_TRUE(clip->IsAudioDataLoaded());
    };
    hear();
    // The samples go, yet the line must return the same clip object afterwards and not a newly
    // loaded one.
    welcome->OnEnded();
    EXPECT_FALSE(clip->IsAudioDataLoaded());
    EXPECT_EQ(welcome->AudioClip(), clip);

    hear();
    // The clip is still held by this test, so it outlives the line and can be asked about its
    // samples.
    DestroyImmediate(welcome);
    EXPECT_FALSE(clip->IsAudioDataLoaded());
}

/// A bundle record as the baker writes it, holding one folder.
void WriteBundle(const std::filesystem::path& file, const char* folder) {
    Node record(Node::Kind::Map);
    Node folders(Node::Kind::List);
    folders.Append(Node::Scalar(folder));
    record.Set("folders", folders);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the test goes on to look for it.
    std::ofstream(file, std::ios::binary) << record.Encode();
}

TEST_F(VoiceoverTest, ALanguagesBundleIsLookedForInTheSavedDataFirst) {
    using namespace Tavix::Localization;
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("de"));

    Initialization::AssetBundleSettings settings;
    // Nothing has been written yet, and a bundle that is not there gives an empty result, not an
    // exception.
    EXPECT_FALSE(AssetBundleVoiceover::FindBundlePath(&settings));
    const auto folder = std::filesystem::path(Application::PersistentDataPath()) / "Bundles" / "LinuxPlayer";
    std::filesystem::create_directories(folder);
    WriteBundle(folder / "voiceovers.de.node", "Audio/VO/de");
    EXPECT_EQ(AssetBundleVoiceover::FindBundlePath(&settings), (folder / "voiceovers.de.node").string());
    // With no extension the dot goes as well: the name is "voiceovers.de", not "voiceovers.de."
    // with a dot at the end.
    settings.m_FileExtension.clear();
    EXPECT_EQ(settings.FileName("de"), "voiceovers.de");
    EXPECT_THROW(AssetBundleVoiceover::FindBundlePath(nullptr), ArgumentNull);
    EXPECT_THROW(AssetBundleVoiceover::FileExistsInStreamingAssets(""), ArgumentNull);

    // The file found says which clips the language has; the game ships no bundle of that name.
    AddContent("Initialization/FrameworkSettings",
               "class: FrameworkSettings\nm_Settings: [{class: VoiceOverSettings}]");
    const Ref<AssetBundleVoiceover> line = Create<AssetBundleVoiceover>().Release();
    line->SetName("Welcome");
    ASSERT_TRUE(line->AudioClip());
    EXPECT_EQ(line->AudioClip()->ResourcePath(), "Audio/VO/de/Welcome");
    service->SetLocale(*Locales::Locale::Parse("fr"));
    // Unlike a plain Voiceover, which falls back to the folder without a language, this line has
    // no clip when its language has no bundle.
    EXPECT_FALSE(line->AudioClip());
    std::ofstream(folder / "voiceovers.fr.node") << "no bundle";
    // A file that exists but is no bundle is reported as an error and also leaves the line without
    // a clip.
    ExpectError("The bundle could not be read");
    EXPECT_FALSE(line->AudioClip());
}

TEST_F(VoiceoverTest, ABundleFileWithoutAnExtensionOpensAndAHeardLineLetsGoOfItsSamples) {
    using namespace Tavix::Localization;
    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("de"));
    const auto folder = std::filesystem::path(Application::PersistentDataPath()) / "Bundles" / "LinuxPlayer";
    std::filesystem::create_directories(folder);
    // The file's name must match the empty m_FileExtension in the settings below; with the default
    // extension the search would be for "voiceovers.de.node".
    WriteBundle(folder / "voiceovers.de", "Audio/VO/de");
    AddContent("Initialization/FrameworkSettings",
               "class: FrameworkSettings\n"
               "m_Settings: [{class: VoiceOverSettings, m_AssetBundleSettings: {m_FileExtension: \"\"}}]");
    const Ref<AssetBundleVoiceover> line = Create<AssetBundleVoiceover>().Release();
    line->SetName("Welcome");
    ASSERT_TRUE(line->AudioClip());
    EXPECT_EQ(line->AudioClip()->ResourcePath(), "Audio/VO/de/Welcome");

    // Once the line has been heard, its samples are let go, and the clip stays.
    const Ref<AudioSource> source = Make<AudioSource>("AudioSource: {}");
    source->SetClip(line->AudioClip());
    source->Play();
    Step();
    source->Stop();
    Step();
    EXPECT_TRUE(line->AudioClip()->IsAudioDataLoaded());
    line->OnEnded();
    EXPECT_FALSE(line->AudioClip()->IsAudioDataLoaded());
    EXPECT_EQ(line->AudioClip()->ResourcePath(), "Audio/VO/de/Welcome");
}

TEST_F(VoiceoverTest, EveryShippedLineHasItsVoiceAndTheStoryIsToldInOrder) {
    const auto records = Resources::LoadAll<VoiceoverResource>("Voiceovers");
    // Guards the loop below, which would pass without checking anything if no record were loaded.
    ASSERT_GE(records.size(), 10u);
    for (const Ref<VoiceoverResource>& record : records) {
        record->Reset();
        EXPECT_TRUE(record->AudioClip()) << record->Name();
        EXPECT_GT(record->PlaybackDuration(), 0.5f) << record->Name();
    }

    std::string told;
    m_Scheduler->Play(Resources::Load<VoiceoverResource>("Voiceovers/Story"),
                      {m_Scheduler, [&](Ref<VoiceoverResource> story) {
                           told += story.As<VoiceoverSequence>()->Current()->Name() + " ";
                       }});
    RunFor(12.0f);
    // Each part is noted once, as it starts. The empty current voiceover then shows that the whole
    // story fits into the 12 seconds.
    EXPECT_EQ(told, "Story_1 Story_2 Story_3 ");
    EXPECT_EQ(m_Scheduler->CurrentVoiceover(), nullptr);
}

TEST_F(VoiceoverTest, TheModuleFollowsThePlayersSwitch) {
    // The preference has to be stored before the initializer runs, since the new manager is
    // expected to start with it.
    TavixStudios::Settings::Configurations::UserPreferences::SetVoiceoversEnabled(false);
    // The fixture has already created a manager. It must go first, so that the one found below is
    // the initializer's work.
    DestroyImmediate(m_Scheduler->GetGameObject());
    EXPECT_TRUE(VoiceoverManager::IsInstanceNull());
    const auto initializer = Create<VoiceOverInitializer>();
    initializer->Initialize();
    Step();
    ASSERT_FALSE(VoiceoverManager::IsInstanceNull());
    EXPECT_FALSE(VoiceoverManager::Instance()->IsEnabled());
    EXPECT_EQ(VoiceoverManager::Instance()->GetGameObject()->Name(), "VoiceoverManager");
}

}  // namespace
