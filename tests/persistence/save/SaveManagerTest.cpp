/*
 * Drives the save manager through restarts, crashes, full disks and damaged files. Keys registered
 * with AddEncryptedKey go to a signed file with a backup and other keys to the preferences file,
 * so one save touches several files that can fail separately. Tests typically save, set a fault
 * hook or damage a file, end the store with Crash, and load again: the next call of Saves() then
 * starts a new manager that has to read from the disk. Where the signed file cannot be used,
 * secure values must survive in the backup or the preferences.
 */
#include "persistence/save/SaveManager.h"

#include <unistd.h>

#include "core/patterns/ServiceLocator.h"
#include "engine/assets/Files.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Json.h"
#include "persistence/PersistenceReports.h"
#include "persistence/cloud/ICloudSaving.h"
#include "persistence/save/SecureFileStore.h"
#include "support/EngineTest.h"
#include "support/ErrorWatch.h"

namespace {

namespace Files = Engine::Files;
namespace SecureFileStore = TavixStudios::SaveManagerModule::FileStorage::SecureFileStore;

class SaveManagerTest : public EngineTest, public Engine::Tracked {
protected:
    // The hook is global and would outlast a test that sets it, or one that an assertion ends
    // early.
    ~SaveManagerTest() override { Files::SetFaultHook(nullptr); }

    static SaveManager& Saves() { return *SaveManager::Instance(); }
    static std::string File() { return SecureFileStore::GetSignedSaveFilePath(); }
    static std::string Backup() { return Engine::Path::ChangeExtension(File(), ".ssfbackup"); }
    // Puts a 9 before the number, so "COINS":50 becomes "COINS":950. The file still parses, and
    // the signature alone gives the change away.
    static void Tamper(const std::string& path) {
        Files::Write(path, Engine::Strings::Replace(Files::ReadAllBytes(path), "\"COINS\":", "\"COINS\":9"));
    }

    static void SaveCoins(int coins) {
        // Registers on each call, because a registration does not outlive the manager and many
        // tests save again after a crash.
        Saves().AddEncryptedKey("COINS");
        Saves().Save("COINS", coins);
        Saves().Save();
    }

    /// An ordinary value as the preferences file holds it; the process keeps its own copy until it ends.
    static int StoredPreference(const std::string& key) {
        const std::string file = Engine::Preferences::FilePath();
        if (!Files::Exists(file)) return 0;
        return Engine::Json::Parse(Files::ReadAllText(file)).As<Engine::Table>().Get(key, 0);
    }

    /// Ends the store without the save of an orderly quit, as a crash would.
    static void Crash() { Engine::DestroyImmediate(Saves().GetGameObject()); }

    // Lets that many file operations pass and fails the next one: FailStep(2) fails the third. The
    // counter then goes below 0, so the operations after it succeed and the save meets a single
    // fault.
    static void FailStep(int number) {
        Files::SetFaultHook([number](Files::Step, const std::string&) mutable {
            if (number-- == 0) throw Engine::IOException("No space left on device");
        });
    }
};

TEST_F(SaveManagerTest, ValuesSurviveARestartAndAChangeOfLocale) {
    // This locale writes decimals with a comma, so -0.1 would not survive if the file followed the
    // locale.
    Engine::Platform::Current().systemLocale = "de_DE";
    EXPECT_TRUE(Saves().IsFirstLaunch());
    for (const char* key : {"b", "A", "ä"}) Saves().AddEncryptedKey(key);
    Saves().Save("b", -0.1f);
    // The byte 0xFF is not valid UTF-8 and comes back as the replacement character.
    Saves().Save("A", "é\xFF");
    Saves().Save("ä", true);
    Saves().Save("plain", 7);
    Saves().SetFTUXFirstLaunch(false);
    Restart();

    EXPECT_FALSE(Saves().IsFirstLaunch());
    EXPECT_EQ(Saves().Load("b", 0.0f), -0.1f);
    EXPECT_EQ(Saves().Load("A", ""), "é\uFFFD");
    EXPECT_TRUE(Saves().Load("ä", false));
    EXPECT_EQ(Saves().Load("plain", 0), 7);
    EXPECT_FALSE(Saves().FTUXFirstLaunch());
    EXPECT_EQ(Saves().CurrentAppVersion(), "0.0");

    // In this launch nobody has registered the key.
    Saves().Save("b", 2.0f);
    EXPECT_EQ(Saves().Load("b", 0.0f), 2.0f);
    // Remove must reach each copy of the key. If the -0.1 of the earlier launch were left in the
    // signed file, it would come back here in place of the default 1.
    Saves().Remove("b");
    EXPECT_EQ(Saves().Load("b", 1.0f), 1.0f);
}

TEST_F(SaveManagerTest, GoingToTheBackgroundWritesTheFile) {
    SaveCoins(1);
    Saves().Save("COINS", 2);
    // Crash does not save, so the 2 can reach the disk only through this pause.
    Engine::Application::SetPaused(true);
    Crash();
    EXPECT_EQ(Saves().Load("COINS", 0), 2);
}

TEST_F(SaveManagerTest, AFaultAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
    ExpectError("No space left on device");
    // A secure value and an ordinary one, each in its own file.
    const auto save = [](int value) {
        Saves().Save("STARS", value);
        SaveCoins(value);
    };
    const auto expectOldOrNew = [](const std::string& when) {
        EXPECT_THAT(Saves().Load("COINS", 0), testing::AnyOf(1, 2)) << when;
        EXPECT_THAT(StoredPreference("STARS"), testing::AnyOf(1, 2)) << when;
    };
    // Every file operation of a save, and one past the last, where the save has ended.
    int operations = 0;
    // A first save puts the files in place, so the count is taken on a save that replaces files,
    // as the ones in the loop do.
    save(1);
    Files::SetFaultHook([&](Files::Step, const std::string&) { ++operations; });
    save(2);
    Files::SetFaultHook(nullptr);
    ASSERT_GE(operations, 12) << "write, sync and rename of the file, its backup and the preferences";
    for (int step = 0; step <= operations; ++step) {
        // Returns both files to 1 with no hook set, so that each fault meets the same old state.
        save(1);
        FailStep(step);
        save(2);
        Files::SetFaultHook(nullptr);
        Crash();
        expectOldOrNew(fmt::format("failed at step {}", step));

        save(1);
        const auto dieWhileSaving = [&save, step] {
            // The hook is set inside the child process, so it does not touch the parent. _exit
            // ends the child at once, without destructors or a later save. A child whose hook
            // never strikes also ends with 0.
            Files::SetFaultHook([left = step](Files::Step, const std::string&) mutable {
                if (left-- == 0) _exit(0);
            });
            save(2);
            _exit(0);
        };
        EXPECT_EXIT(dieWhileSaving(), testing::ExitedWithCode(0), "");
        // The parent still holds 1 in memory; dropping its manager makes the checks read what the
        // child left on the disk.
        Crash();
        expectOldOrNew(fmt::format("killed at step {}", step));
    }
}

TEST_F(SaveManagerTest, ABadFileFallsBackToTheBackupEvenOnAFullDisk) {
    ExpectError("does not match its signature");
    ExpectError("is damaged");
    const std::function<void()> accidents[] = {
        [] { Tamper(File()); },
        [] { Files::Write(File(), Files::ReadAllBytes(File()).substr(0, 20)); },
        [] { Files::Delete(File()); },
        [] {
            // The backup must be read even when the lost file cannot be written anew. This
            // accident has to stay last: its hook is still set after the loop body, and another
            // SaveCoins would fail under it.
            Files::Delete(File());
            Files::SetFaultHook([](Files::Step step, const std::string&) {
                if (step == Files::Step::Write) throw Engine::IOException("No space left on device");
            });
        },
    };
    for (const auto& accident : accidents) {
        SaveCoins(50);
        Crash();
        accident();
        EXPECT_EQ(Saves().Load("COINS", 0), 50);
    }
}

TEST_F(SaveManagerTest, AFullDiskIsReportedAndTheOldSaveStays) {
    ExpectError("No space left on device");
    Saves().Save("STARS", 5);
    SaveCoins(50);
    const std::vector<std::string> files = {File(), Backup(), Engine::Preferences::FilePath()};
    std::vector<std::string> before;
    // Keeps the exact bytes, so that even a rewrite with equal values but other text would show.
    for (const std::string& file : files) before.push_back(Files::ReadAllBytes(file));
    std::vector<std::string> reports;
    PersistenceReports::Get().DebugLogged.Add(this, [&](const std::string&, const Engine::Table& parameters) {
        reports.push_back(parameters.Get("eventType", "") + " " + parameters.Get("EXCEPTION", ""));
    });

    Files::SetFaultHook([](Files::Step step, const std::string&) {
        if (step == Files::Step::Write) throw Engine::IOException("No space left on device");
    });
    Saves().Save("STARS", 6);
    Saves().Save("COINS", 60);
    Saves().Save();
    Files::SetFaultHook(nullptr);
    // The listener refers to a local vector, so it must be gone before the test body ends and the
    // fixture is taken down.
    PersistenceReports::Get().DebugLogged.Clear();
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(reports.back(), testing::AllOf(testing::StartsWith("SAVE_FILE_WRITE_EXCEPTION"),
                                               testing::HasSubstr("No space left on device")));
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(Files::ReadAllBytes(files[i]), before[i]) << files[i];
        // A failed write must not leave its temporary file behind.
        EXPECT_FALSE(Files::Exists(files[i] + ".tmp")) << files[i];
    }
    Crash();
    EXPECT_EQ(Saves().Load("COINS", 0), 50);
    EXPECT_EQ(StoredPreference("STARS"), 5);
}

TEST_F(SaveManagerTest, WithoutAUsableFileSecureKeysLiveInTheEncryptedPreferences) {
    ExpectError("does not match its signature");
    SaveCoins(50);
    Crash();
    // Without the backup, the tampered file has nothing to replace it.
    Files::Delete(Backup());
    Tamper(File());
    const std::string tampered = Files::ReadAllBytes(File());
    std::vector<std::string> reports;
    PersistenceReports::Get().DebugLogged.Add(this, [&](const std::string&, const Engine::Table& parameters) {
        reports.push_back(parameters.Get("eventType", ""));
    });

    for (const char* key : {"GEMS", "NAME"}) Saves().AddEncryptedKey(key);
    // This is 2 to the power 24. Written with seven digits it would come back as 16777220, so the
    // stored text has to keep all of them.
    Saves().Save("GEMS", 16777216.0f);
    Saves().Save("NAME", "Zoé");
    // The file is read once, at the launch, and never written.
    for (int save = 0; save < 3; ++save) EXPECT_TRUE(Saves().Save());
    PersistenceReports::Get().DebugLogged.Clear();
    EXPECT_EQ(std::ranges::count(reports, "MISMATCHED_HASH"), 1);
    EXPECT_EQ(std::ranges::count(reports, "SAVE_FILE_WRITE_EXCEPTION"), 0);
    EXPECT_EQ(Files::ReadAllBytes(File()), tampered);
    EXPECT_THAT(Files::ReadAllText(Engine::Preferences::FilePath()), testing::Not(testing::HasSubstr("GEMS")));

    // Once the bad file is gone, a further save must still leave both values readable.
    Files::Delete(File());
    Saves().Save();
    EXPECT_EQ(Saves().Load("GEMS", 0.0f), 16777216.0f);
    EXPECT_EQ(Saves().Load("NAME", ""), "Zoé");
}

TEST_F(SaveManagerTest, AFileThatCannotBeWrittenIsLoggedOnceAndItsBackupHoldsTheSaves) {
    ExpectError("each save tries again");
    Saves().Save("RUNS", 1);
    SaveCoins(10);
    ErrorWatch errors;
    Files::SetFaultHook([](Files::Step step, const std::string& path) {
        // Blocks just the temporary file of the main save; the backup and the preferences are
        // written as usual.
        if (step == Files::Step::Open && path == File() + ".tmp") throw Engine::IOException("Permission denied");
    });
    for (int run = 2; run <= 4; ++run) {
        Saves().Save("RUNS", run);
        Saves().Save("COINS", run * 10);
        EXPECT_TRUE(Saves().Save()) << "the backup holds it";
    }
    // Three saves met the fault, and one error was logged for them.
    EXPECT_EQ(errors.All().size(), 1u);
    Crash();
    EXPECT_EQ(Saves().Load("COINS", 0), 40);
    EXPECT_EQ(Saves().Load("RUNS", 0), 4);

    // Once it can be written again, the next save does.
    Files::SetFaultHook(nullptr);
    Saves().Save("COINS", 50);
    EXPECT_TRUE(Saves().Save());
    // With the backup deleted, the 50 can come only from the main file, which shows that it is
    // written again.
    Files::Delete(Backup());
    Crash();
    EXPECT_EQ(Saves().Load("COINS", 0), 50);
}

TEST_F(SaveManagerTest, AFolderInPlaceOfAFileIsSetAside) {
    ExpectError("a folder is in its place");
    SaveCoins(10);
    Crash();
    Files::Delete(File());
    Files::CreateDirectory(File());
    EXPECT_EQ(Saves().Load("COINS", 0), 10);
    Saves().Save("COINS", 20);
    EXPECT_TRUE(Saves().Save());
    // The folder is renamed rather than deleted, which frees the path for the file. The backup is
    // deleted next so that the 20 has to come from that file.
    EXPECT_TRUE(Files::DirectoryExists(File() + ".damaged"));
    Files::Delete(Backup());
    Crash();
    EXPECT_EQ(Saves().Load("COINS", 0), 20);
}

TEST_F(SaveManagerTest, AVersionOneFileIsUpgraded) {
    Files::Write(File(), R"({"Signed":{"Version":1,"Data":{"COINS":5}},"Signature":""})");
    // No Save follows: loading alone takes the old file without a signature and writes it back as
    // version 2.
    EXPECT_EQ(Saves().Load("COINS", 0), 5);
    EXPECT_THAT(Files::ReadAllText(File()), testing::HasSubstr("\"Version\":2"));
}

TEST_F(SaveManagerTest, AValueThatCannotBeReadAsItsTypeGivesTheDefault) {
    // An earlier version's file is taken unsigned, so its values may be anything.
    Files::Write(File(), R"({"Signed":{"Version":1,"Data":{"COINS":"lots","GEMS":[1],"NAME":{"a":1},)"
                         R"("BIG":1e300,"RATE":2.5,"MANY":99999999999}},"Signature":""})");
    for (const char* key : {"COINS", "GEMS", "BIG"}) ExpectError(fmt::format("\"{}\" cannot be read", key));
    // Text, a list and a number beyond the range of int give the caller's default and an error. A
    // fraction read as int loses its decimals, 2.5 giving 2, and MANY exceeds an int but is
    // readable as a float.
    EXPECT_EQ(Saves().Load("COINS", 4), 4);
    EXPECT_EQ(Saves().Load("GEMS", 1.5f), 1.5f);
    EXPECT_EQ(Saves().Load("BIG", 6), 6);
    EXPECT_EQ(Saves().Load("RATE", 0), 2);
    EXPECT_EQ(Saves().Load("MANY", 0.0f), 99999999999.0f);
}

TEST_F(SaveManagerTest, RegisteringMovesAValueByItsTypeAndNaNIsRefused) {
    Saves().Save("K", INT32_MAX);
    // The value moves as an int. By way of a float, INT32_MAX would become 2147483648, which no
    // longer fits.
    Saves().AddEncryptedKey("K");
    EXPECT_FALSE(Engine::Preferences::HasKey("K"));
    ExpectError("cannot be saved");
    // The refused NaN must leave the earlier value in place, as the load after the restart shows.
    Saves().Save("K", std::nanf(""));
    Restart();
    EXPECT_EQ(Saves().Load("K", 0), INT32_MAX);
}

TEST_F(SaveManagerTest, OverridesComeBeforeStoredValuesUnlessInvalid) {
    AddText("Configs/SaveManager_GooglePlay", R"({"SaveManagerOverrides": {"A": 3.5, "B": "abc"}})");
    Saves().Save("A", 1);
    Saves().Save("B", 2);
    // An override is rounded to the int that is asked for, 3.5 giving 4, while LoadLocal passes
    // over overrides and returns the stored 1. "abc" is no int, so B falls back to its stored 2
    // with a warning.
    EXPECT_EQ(Saves().Load("A", 0), 4);
    EXPECT_EQ(Saves().LoadLocal("A", 0), 1);
    EXPECT_EQ(Saves().Load("B", 0), 2);
    EXPECT_TRUE(HasWarned("Override B is invalid!"));
}

// Keeps the last value written under each key and ignores the flag.
struct CloudRecorder final : Engine::Tracked, ICloudSaving {
    void Save(std::string_view key, int value, bool) override { written.Set(key, value); }
    void Save(std::string_view key, float value, bool) override { written.Set(key, value); }
    void Save(std::string_view key, std::string_view value, bool) override { written.Set(key, value); }
    Engine::Table written;
};

TEST_F(SaveManagerTest, QueuedSavesArriveOneAFrameAndReachTheCloud) {
    Saves().SaveThreadSafe("first", true);
    Saves().SaveThreadSafe("second", "text");
    CloudRecorder cloud;
    Tavix::Core::CoreServices::Set<ICloudSaving>(&cloud);
    Step();
    // The queue was filled before the cloud was set, yet the first value reaches it, as the int 1
    // for true. The second waits for the next frame.
    EXPECT_EQ(cloud.written, (Engine::Table{{"first", 1}}));
    Step();
    EXPECT_EQ(Saves().Load("second", ""), "text");
}

}  // namespace
