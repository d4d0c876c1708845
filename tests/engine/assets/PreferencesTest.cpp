/*
 * Saves preferences, harms the file or the writing of it, restarts, and checks what can still be
 * read. Restart() is the turning point of most tests: values set before it must come back from
 * disk. A file that cannot be read as a whole gives way to its backup or is set aside as
 * ".damaged", while a single bad entry loses only its own key. Errors are announced with
 * ExpectError() before the step that logs them.
 */
#include "engine/assets/Preferences.h"

#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "support/EngineTest.h"
#include "support/ErrorWatch.h"

namespace Engine {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", 7);
    // A whole number above a million tests two things: that the float is written with all its
    // digits, and that it does not come back as an int. GetInt() on it therefore yields the
    // fallback -1.
    Preferences::SetFloat("float", 16777216.0f);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 'a', the zero and the two bytes of é make 4.
    Preferences::SetString("text", std::string("a\0é", 4));
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 7);
    EXPECT_EQ(Preferences::GetFloat("float"), 16777216.0f);
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("text"), std::string("a\0é", 4));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    const std::string path = Preferences::FilePath();
    ExpectError("damaged");
    Preferences::Save();
    // The closing brace is missing, so the text as a whole is no valid JSON, and the same bytes
    // must turn up again in the ".damaged" file.
    Files::Write(path, R"({"coins": 12)");
    Restart();
    Preferences::SetInt("coins", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::ReadAllText(path + ".damaged"), R"({"coins": 12)");
}

TEST_F(PreferencesTest, ADamagedOrUnreadableFileGivesWayToItsBackup) {
    ExpectError("are read from their backup");
    const std::string path = Preferences::FilePath();
    Preferences::SetInt("bossesDefeated", 4);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("tutorial", "done");
    ASSERT_TRUE(Preferences::Save());
    const std::string good = Files::ReadAllBytes(path);
    // Returns a function that does the cutting later, when the loop calls it. The size is captured
    // by copy because the parameter is gone by then; path and good live on to the end of the test.
    const auto cut = [&](size_t size) { return [&, size] { Files::Write(path, good.substr(0, size)); }; };
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"cut after 1 byte", cut(1)},
        {"cut at a third", cut(good.size() / 3)},
        {"cut in half", cut(good.size() / 2)},
        {"cut before the last byte", cut(good.size() - 1)},
        {"a flipped bit",
         [&] {
             std::string flipped = good;
             // Turns the first colon, 0x3A, into '>', 0x3E: one bit differs and the length stays
             // the same, so the size alone would not give the damage away.
             flipped[good.find(':')] ^= 0x04;
             Files::Write(path, flipped);
         }},
        {"empty", [&] { Files::Write(path, ""); }},
        {"garbage", [&] { Files::Write(path, std::string("\x89PNG\r\n\x1a\n\0\xff", 10)); }},
        {"a folder in its place",
         [&] {
             // The file has to go first, since a folder cannot be created under a name that a file
             // holds.
             Files::Delete(path);
             Files::CreateDirectory(path);
         }},
    };
    for (const auto& [name, damage] : damages) {
        // The rounds share one path. Each ends with a save that restores the good bytes, so the
        // next damage is again done to an intact file with a good backup.
        damage();
        Restart();
        EXPECT_EQ(Preferences::GetInt("bossesDefeated"), 4) << name;
        EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f) << name;
        EXPECT_EQ(Preferences::GetString("tutorial"), "done") << name;
        // The next save puts the file back in its place, with nothing else changed.
        EXPECT_TRUE(Preferences::Save()) << name;
        EXPECT_EQ(Files::ReadAllBytes(path), good) << name;
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgainAtTheNextSave) {
    ExpectError("The preferences were not saved");
    ErrorWatch errors;
    const std::string path = Preferences::FilePath();
    Preferences::SetInt("runs", 1);
    ASSERT_TRUE(Preferences::Save());
    // Every write step now throws as a full disk would, until the hook is taken out again below.
    Files::SetFaultHook([](Files::Step step, const std::string&) {
        if (step == Files::Step::Write) throw IOException("No space left on device");
    });
    for (int run = 2; run <= 4; ++run) {
        Preferences::SetInt("runs", run);
        EXPECT_FALSE(Preferences::Save());
    }
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(errors.All().size(), 1u);
    // Nothing was set since the last failure, so this save succeeds only in writing 4 if the
    // failed ones left the change pending.
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("runs"), 4);
}

TEST_F(PreferencesTest, AnEntryOfTheWrongKindCostsOnlyItsOwnKey) {
    const std::string path = Preferences::FilePath();
    // One error is expected for each entry that cannot be used. There is none for "tiny": 1e-50 is
    // too small for a float, not too large.
    ExpectError("The preference \"huge\"");
    ExpectError("The preference \"list\"");
    ExpectError("The preference \"word\"");
    ExpectError("The preference \"null\"");
    ExpectError("The preference \"far\"");
    ExpectError("The preference \"farFloat\"");
    Preferences::SetInt("kept", 3);
    Preferences::Save();
    // The file is valid JSON with unusable entries: 99999999999 is beyond an int's 2147483647, and
    // 1e400 is beyond even a double.
    Files::Write(path, R"({"kept": 3, "huge": 99999999999, "list": [1], "word": {"float": "many"}, "null": null,
                           "far": -1e400, "farFloat": {"float": "1e400"}, "tiny": {"float": "1e-50"}, "text": "x"})");
    Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "x");
    EXPECT_FALSE(Preferences::HasKey("huge"));
    EXPECT_EQ(Preferences::GetInt("huge", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("list"));
    // The good keys were read from this very file, so it must not have been set aside.
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
}

}  // namespace
}  // namespace Engine
