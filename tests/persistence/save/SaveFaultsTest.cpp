// Each fault in turn at each write of a sitting, in each file that holds progress: after it, the next launch must find
// the progress of the last save or of the one before it, and all of it from that one save.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Files.h"
#include "engine/assets/Preferences.h"
#include "persistence/save/SaveManager.h"
#include "persistence/save/SecureFileStore.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;
namespace SecureFileStore = TavixStudios::SaveManagerModule::FileStorage::SecureFileStore;

/// What the player holds after a save. All of it follows from the save's number, so that a mix of two saves shows.
struct Progress {
    int launches, runs, bosses, heroes, levels, coins, gems;

    static Progress After(int save) {
        return {1 + save / 4, save, save / 2, 1 + save / 3, 2 * save + 1, 100 * save + 7, 3 * save};
    }
    bool operator==(const Progress&) const = default;
};

// Launches, runs and bosses are ordinary keys; heroes, levels and the balances are secure ones, as in the game.
constexpr std::string_view kOrdinaryKeys[] = {"NUM_APP_LAUNCHES", "GAME_LOOPS_COMPLETED", "LastDefeatedBossIndex"};
constexpr std::string_view kSecureKeys[] = {"HEROES_UNLOCKED", "HERO_LEVELS", "SOFT_CURRENCY_COUNT.SoftCurrency",
                                            "HARD_CURRENCY_COUNT.HardCurrency"};

SaveManager& Saves() {
    const auto saves = SaveManager::Instance();
    for (const std::string_view key : kSecureKeys) saves->AddEncryptedKey(key);
    return *saves;
}

int* Fields(Progress& progress) {
    return &progress.launches;
}

void Play(int save) {
    Progress progress = Progress::After(save);
    for (int i = 0; i < 3; ++i) Saves().Save(kOrdinaryKeys[i], Fields(progress)[i]);
    for (int i = 0; i < 4; ++i) Saves().Save(kSecureKeys[i], Fields(progress)[3 + i]);
}

Progress Loaded() {
    Progress progress{};
    for (int i = 0; i < 3; ++i) Fields(progress)[i] = Saves().Load(kOrdinaryKeys[i], -1);
    for (int i = 0; i < 4; ++i) Fields(progress)[3 + i] = Saves().Load(kSecureKeys[i], -1);
    return progress;
}

enum class Fault { Kill, FullDisk, Folder, NoPermission, Truncation, Flip, Empty };

std::string Describe(Fault fault) {
    constexpr const char* names[] = {"kill", "full disk", "folder", "no permission", "truncation", "flip", "empty"};
    return names[static_cast<int>(fault)];
}

/// Where a fault strikes: at the step or the write of that number among those of one file, and for damage at that byte.
struct Point {
    int number = 1;
    std::size_t offset = 0;
};

/// The saves of the sitting, after the two of the folder it starts from.
constexpr int kFirstSave = 3;
constexpr int kLastSave = 5;
/// A sitting's exit status: the last save that it was told was written, and whether the fault struck.
constexpr int kStruck = 64;

class SaveFaultsTest : public EngineTest, public testing::WithParamInterface<Fault> {
protected:
    SaveFaultsTest() {
        for (const char* text : {"is damaged", "does not match its signature", "are damaged", "Permission denied",
                                 "set aside", "different saves", "No space left", "Is a directory", "were not saved"})
            AllowError(text);
        Sitting([] {
            for (int save = 1; save < kFirstSave; ++save) {
                Play(save);
                Saves().Save();
            }
        });
        fs::copy(DataFolder(), m_Start.Path(), fs::copy_options::recursive);
    }
    ~SaveFaultsTest() override { Files::SetFaultHook(nullptr); }

    static std::vector<std::string> ProgressFiles() {
        const std::string preferences =
            Engine::Path::Combine(Engine::Platform::Current().dataFolder, "preferences.json");
        return {SecureFileStore::GetSignedSaveFilePath(), SecureFileStore::GetSignedSaveFileBackupPath(), preferences,
                Engine::Path::ChangeExtension(preferences, ".jsonbackup")};
    }

    /// Runs the sitting in a process of its own, which ends as a kill would, and returns its exit status.
    int Sitting(const std::function<void()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            play();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status);
    }

    /// Plays the sitting with the fault at that point of the file, and checks the next launch. False when the fault
    /// found no such point.
    bool Try(Fault fault, const std::string& file, const Point& point) {
        fs::remove_all(DataFolder());
        fs::copy(m_Start.Path(), DataFolder(), fs::copy_options::recursive);
        const std::string draft = file + ".tmp";
        const int status = Sitting([&] {
            int lastSaved = kFirstSave - 1;
            int steps = 0;
            int writes = 0;
            bool isStruck = false;
            bool isFull = false;
            Files::SetFaultHook([&](Files::Step step, const std::string& path) {
                const bool isOfFile = path == draft || (step == Files::Step::Rename && path == file);
                if (step == Files::Step::Open && path == draft) ++writes;
                const bool isHere = writes == point.number && path == draft;
                if (isOfFile && ++steps == point.number && fault == Fault::Kill) _exit(kStruck + lastSaved);
                if (fault == Fault::FullDisk && isHere && step == Files::Step::Open) isStruck = isFull = true;
                if (isFull && step == Files::Step::Write) throw Engine::IOException("No space left on device");
                if (fault == Fault::Folder && isHere && step == Files::Step::Open) {
                    isStruck = true;
                    fs::remove(file);
                    fs::create_directories(file);
                }
                if (fault == Fault::NoPermission && writes >= point.number && path == draft &&
                    step == Files::Step::Open) {
                    isStruck = true;
                    throw Engine::IOException(fmt::format("Could not open \"{}\": Permission denied.", path));
                }
                if (step == Files::Step::Rename && path == file && writes == point.number)
                    Damage(fault, draft, point, isStruck);
            });
            for (int save = kFirstSave; save <= kLastSave; ++save) {
                Play(save);
                if (Saves().Save()) lastSaved = save;
            }
            Files::SetFaultHook(nullptr);
            _exit((isStruck ? kStruck : 0) + lastSaved);
        });
        if (!(status & kStruck)) return false;
        const int lastSaved = status & ~kStruck;

        // The next launch, which cannot read the file either when it has no permission.
        if (fault == Fault::NoPermission) {
            Files::SetFaultHook([&](Files::Step step, const std::string& path) {
                if (step == Files::Step::Read && path == file)
                    throw Engine::IOException(fmt::format("Could not open \"{}\": Permission denied.", path));
            });
        }
        const Progress loaded = Loaded();
        Files::SetFaultHook(nullptr);
        std::optional<int> found;
        for (int save = 1; save <= kLastSave; ++save) {
            if (Progress::After(save) == loaded) found = save;
        }
        const std::string where = fmt::format("{} in {} at write or step {}, byte {}", Describe(fault),
                                              Engine::Path::FileName(file), point.number, point.offset);
        EXPECT_TRUE(found) << where << ": the launch found a mix, " << loaded.runs << " runs and " << loaded.coins
                           << " coins";
        EXPECT_GE(found.value_or(0), lastSaved - 1) << where << ": the last save written was " << lastSaved;
        ++m_Cases;
        Restart();
        return true;
    }

    /// A write that seemed to succeed, and left the file cut short, with a byte changed, or empty.
    static void Damage(Fault fault, const std::string& draft, const Point& point, bool& isStruck) {
        if (fault != Fault::Truncation && fault != Fault::Flip && fault != Fault::Empty) return;
        std::string bytes = Files::ReadAllBytes(draft);
        if (point.offset >= bytes.size() && fault != Fault::Empty) return;
        isStruck = true;
        if (fault == Fault::Flip) bytes[point.offset] ^= 0x01;
        bytes.resize(fault == Fault::Flip ? bytes.size() : point.offset);
        std::ofstream(draft, std::ios::binary | std::ios::trunc) << bytes;
    }

    TemporaryFolder m_Start;
    int m_Cases = 0;
};

TEST_P(SaveFaultsTest, TheNextLaunchHasTheLastSaveOrTheOneBefore) {
    const Fault fault = GetParam();
    const bool isAtBytes = fault == Fault::Truncation || fault == Fault::Flip;
    for (const std::string& file : ProgressFiles()) {
        int points = 0;
        for (int number = 1;; ++number) {
            if (!isAtBytes) {
                if (!Try(fault, file, {number})) break;
                ++points;
                continue;
            }
            std::size_t offset = fault == Fault::Truncation ? 64 : 0;
            for (; Try(fault, file, {number, offset}); offset += 64) ++points;
            if (offset == (fault == Fault::Truncation ? 64u : 0u)) break;
        }
        EXPECT_GE(points, 3) << Describe(fault) << " never struck " << file;
    }
    std::printf("%s: %d points in 4 files\n", Describe(fault).c_str(), m_Cases);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultsTest,
                         testing::Values(Fault::Kill, Fault::FullDisk, Fault::Folder, Fault::NoPermission,
                                         Fault::Truncation, Fault::Flip, Fault::Empty),
                         [](const auto& info) {
                             std::string name = Describe(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
