/*
 * Runs one script against the game from the command line and reports on standard output, with exit
 * code 0 on success and 1 on failure. Options are read first, then the served content is broken or
 * a disk fault is set up if asked for, and only then is the driver built, since it takes the
 * folders from the options. The script's lines are performed in order until one throws. At the end
 * come the state hash and the errors that were logged.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Format.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "persistence/save/SaveManager.h"
#include "play/driver/Driver.h"
#include "play/driver/Screenshots.h"
#include "support/DocumentMutator.h"
#include "support/FileFaults.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr const char* kUsage =
    "playtest SCRIPT [--data DIR] [--seed N] [--size WxH] [--shots DIR] [--offline] [--verbose] [--break-served N] "
    "[--fault KIND FILE WRITE[:BYTE]] [--unreadable FILE]";

// Set while the options are read, and used afterwards both to break a document and to relax the
// error watch.
std::optional<std::uint32_t> breakSeed;

/// A fault of the disk at a write of a file of the data folder, or a file that cannot be read.
struct FaultOption {
    FileFault fault = FileFault::NoPermission;
    std::string file;
    FaultPoint point;
    // Set by --unreadable: reads are forbidden, and neither the allowance for errors nor the
    // closing "fault struck" line applies.
    bool isUnreadable = false;
};
std::optional<FaultOption> faultOption;

Play::Options ReadOptions(const Play::Line& words) {
    Play::Options options;
    // Argument 0 is the script itself, so options begin at 1. An option's value is fetched with
    // ++i, and Text throws when it is missing.
    for (size_t i = 1; i < words.Count(); ++i) {
        const std::string& option = words.Text(i);
        if (option == "--offline") {
            options.isOffline = true;
        } else if (option == "--verbose") {
            // Overrides the level that main sets before it reads the options.
            Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
        } else if (option == "--data") {
            options.dataFolder = words.Text(++i);
        } else if (option == "--shots") {
            options.shotsFolder = words.Text(++i);
            std::filesystem::create_directories(options.shotsFolder);
        } else if (option == "--seed") {
            options.seed = Engine::Parse<std::uint32_t>(words.Text(++i));
        } else if (option == "--break-served") {
            // The seed goes to a global rather than into the options, because the driver has no
            // part in breaking the content.
            breakSeed = Engine::Parse<std::uint32_t>(words.Text(++i));
        } else if (option == "--fault" && i + 3 < words.Count()) {
            // With fewer than three values after it, --fault does not get here but falls through
            // to the last branch, which throws the usage.
            const auto fault = ParseFileFault(words.Text(++i));
            if (!fault) throw Play::StepFailed(kUsage);
            faultOption = FaultOption{*fault, words.Text(++i)};
            // The byte is optional: "3" reads one value and leaves the offset at its default,
            // "3:120" reads both.
            if (std::sscanf(words.Text(++i).c_str(), "%d:%zu", &faultOption->point.number, &faultOption->point.offset) <
                1)
                throw Play::StepFailed(kUsage);
        } else if (option == "--unreadable" && i + 1 < words.Count()) {
            faultOption = FaultOption{FileFault::NoPermission, words.Text(++i), {}, true};
        } else if (option != "--size" ||
                   std::sscanf(words.Text(++i).c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
            throw Play::StepFailed(kUsage);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw Play::StepFailed(kUsage);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    const TemporaryFolder freshData;
    // The command line is wrapped as a script line named "playtest", so a missing value is
    // reported in the same words as a missing argument of a step.
    Play::Options options = ReadOptions({"", "playtest", {argv + 1, argv + argc}});
    // The temporary folder is declared ahead of the driver and so outlives it.
    if (options.dataFolder.empty()) options.dataFolder = freshData.Path();
    // The game must log what is wrong with a broken document and go on without it: errors are expected, exceptions
    // are not.
    const TemporaryFolder brokenServed;
    if (breakSeed) {
        options.servedFolder = brokenServed.Path();
        const std::string change =
            DocumentMutator(*breakSeed)
                .BreakOneServed(CONTENT_FOLDER "/served", CONTENT_FOLDER "/Configs", options.servedFolder);
        std::printf("broken %s\n", change.c_str());
    }

    // A fault that the game must live through, logging what failed: it ends the process as a kill would if it is one.
    std::optional<FileFaults> faults;
    if (faultOption) {
        const FaultOption& chosen = *faultOption;
        faults.emplace(chosen.fault, Engine::Path::Combine(options.dataFolder, chosen.file), chosen.point, [] {
            std::printf("fault struck\n");
            // _exit runs no destructors and flushes no streams, so the line must be pushed out by
            // hand.
            std::fflush(stdout);
            _exit(0);
        });
        if (chosen.isUnreadable) faults->ForbidReads();
        // Each save that the game begins, whatever began it, tells what it holds, so that the launch after the fault
        // can be checked against the saves written before it: "saving generation=N FIGURES struck=yes|no".
        faults->WatchWrites([&faults, dataFolder = options.dataFolder, last = 0](const std::string& path) mutable {
            static constexpr const char* kProgressFiles[] = {"files/SaveManager/appSaveFile.ssf",
                                                             "files/SaveManager/appSaveFile.ssfbackup",
                                                             "preferences.json", "preferences.jsonbackup"};
            const bool isProgress = std::ranges::any_of(kProgressFiles, [&](const char* file) {
                // The name compared is that of the temporary file, with ".tmp" added to the
                // progress file's own.
                return path == Engine::Path::Combine(dataFolder, file) + ".tmp";
            });
            const int generation = Engine::Preferences::GetInt("SaveGeneration");
            // One generation may touch several of these files, but is told once. Nothing is told
            // while either manager does not exist.
            if (!isProgress || generation == last || SaveManager::IsInstanceNull() ||
                PlayerCarsDataManager::IsInstanceNull())
                return;
            // Remembered only when a line is printed, so a generation that was passed over for
            // want of a manager can still be told at a later write.
            last = generation;
            std::printf("saving generation=%d %s struck=%s\n", generation, Play::ProgressFigures().c_str(),
                        faults->IsStruck() ? "yes" : "no");
            std::fflush(stdout);
        });
    }

    // Read before the driver exists, so a malformed script fails without launching the game.
    const std::vector<Play::Line> script = Play::ReadScript(argv[1]);
    // The options are moved away here, which is why the watcher above holds its own copy of the
    // data folder.
    Play::Driver driver(std::move(options));
    if (breakSeed) driver.Errors().AllowAllButExceptions();
    if (faultOption && !faultOption->isUnreadable) driver.Errors().Allow("");
    for (const Play::Line& line : script) {
        try {
            driver.Perform(line);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s: %s: %s\n", line.place.c_str(), line.step.c_str(), failure.what());
            // The failure may have come before any launch or after a quit; this makes sure that
            // there is a game and a window to capture.
            driver.Prepare();
            Play::SaveShot(driver, "failure");
            return 1;
        }
    }
    std::printf("%s\n", driver.Finish().c_str());
    // Reached when the fault struck but the process lived on. The wording is that of the handler
    // above, so a reader of the output sees the same line either way.
    if (faults && faults->IsStruck() && !faultOption->isUnreadable) std::printf("fault struck\n");
    for (const std::string& error : driver.Errors().All()) std::printf("logged: %s\n", error.c_str());
    return 0;
} catch (const std::exception& failure) {
    // Failures outside the loop end here without a picture: wrong usage, a script that cannot be
    // read, or an error found while finishing.
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
