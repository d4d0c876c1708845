// Each fault in turn at each write of a sitting, in each file that holds progress: after it, the next launch must find
// the progress of the last save or of the one before it, and all of it from that one save.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/assets/Preferences.h"
#include "persistence/save/SaveManager.h"
#include "persistence/save/SecureFileStore.h"
#include "support/EngineTest.h"
#include "support/FileFaults.h"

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

/// The saves of the sitting, after the two of the folder it starts from.
constexpr int kFirstSave = 3;
constexpr int kLastSave = 5;
/// A sitting's exit status: the last save that it was told was written, and whether the fault struck.
constexpr int kStruck = 64;

class SaveFaultsTest : public EngineTest, public testing::WithParamInterface<FileFault> {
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
    bool Try(FileFault fault, const std::string& file, const FaultPoint& point) {
        fs::remove_all(DataFolder());
        fs::copy(m_Start.Path(), DataFolder(), fs::copy_options::recursive);
        const int status = Sitting([&] {
            int lastSaved = kFirstSave - 1;
            const FileFaults faults(fault, file, point, [&] { _exit(kStruck + lastSaved); });
            for (int save = kFirstSave; save <= kLastSave; ++save) {
                Play(save);
                if (Saves().Save()) lastSaved = save;
            }
            _exit((faults.IsStruck() ? kStruck : 0) + lastSaved);
        });
        if (!(status & kStruck)) return false;
        const int lastSaved = status & ~kStruck;

        // The next launch, which cannot read the file either when it has no permission.
        std::optional<FileFaults> reads;
        if (fault == FileFault::NoPermission) reads.emplace(fault, file, FaultPoint{}, [] {}).ForbidReads();
        const Progress loaded = Loaded();
        reads.reset();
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

    TemporaryFolder m_Start;
    int m_Cases = 0;
};

TEST_P(SaveFaultsTest, TheNextLaunchHasTheLastSaveOrTheOneBefore) {
    const FileFault fault = GetParam();
    const bool isAtBytes = IsAtBytes(fault);
    for (const std::string& file : ProgressFiles()) {
        int points = 0;
        for (int number = 1;; ++number) {
            if (!isAtBytes) {
                if (!Try(fault, file, {number})) break;
                ++points;
                continue;
            }
            std::size_t offset = fault == FileFault::Truncation ? 64 : 0;
            for (; Try(fault, file, {number, offset}); offset += 64) ++points;
            if (offset == (fault == FileFault::Truncation ? 64u : 0u)) break;
        }
        EXPECT_GE(points, 3) << Describe(fault) << " never struck " << file;
    }
    std::printf("%s: %d points in 4 files\n", Describe(fault).c_str(), m_Cases);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultsTest,
                         testing::Values(FileFault::Kill, FileFault::FullDisk, FileFault::Folder,
                                         FileFault::NoPermission, FileFault::Truncation, FileFault::Flip,
                                         FileFault::Empty),
                         [](const auto& info) {
                             std::string name = Describe(info.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
