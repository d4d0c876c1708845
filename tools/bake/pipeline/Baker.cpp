/*
 * Turns the content folder into jobs, runs those whose recorded stamp no longer matches, and
 * deletes assets that no job accounts for. Run reads the old ledger, hands every job its previous
 * entry, and collects the new entries into the next ledger. Update runs on several threads at
 * once, so it touches m_Report only under m_ReportMutex. Planning and cleanup write to the report
 * without the lock, because they run before the workers start and after they have ended.
 */
#include "bake/pipeline/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "bake/pipeline/BakeError.h"
#include "bake/pipeline/Parallel.h"

namespace Bake {

namespace fs = std::filesystem;

namespace {

/// Hidden, so that it is not taken for an asset.
constexpr const char* kLedgerFile = ".ledger";

// Uses size and modification time, so no contents are read. A missing file does not throw but
// yields fixed error values, so deleting or restoring a source changes the stamp too.
std::string Fingerprint(const Path& file) {
    std::error_code missing;
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file, missing),
                       fs::last_write_time(file, missing).time_since_epoch().count());
}

}  // namespace

BakeReport Baker::Run() {
    const std::vector<Job> jobs = PlanJobs();
    Ledger previous = ReadLedger(m_Workspace.assets / kLedgerFile);

    std::vector<LedgerEntry> entries;
    // A new job gets an empty entry, whose empty stamp equals no digest, so it runs. Entries of
    // vanished jobs stay behind, which later makes their outputs stale.
    for (const Job& job : jobs) entries.push_back(std::move(previous[job.name]));
    // Each call writes only its own slot of a vector that no longer grows, so the entries need no
    // lock.
    ParallelFor(jobs.size(), [&](size_t i) { entries[i] = Update(jobs[i], entries[i]); });

    Ledger ledger;
    for (size_t i = 0; i < jobs.size(); ++i) ledger[jobs[i].name] = std::move(entries[i]);
    RemoveStaleOutputs(ledger);
    // Written last: if a bake stops earlier, the old stamps remain and the changed jobs run again.
    WriteLedger(m_Workspace.assets / kLedgerFile, ledger);
    return std::exchange(m_Report, {});
}

std::vector<Job> Baker::PlanJobs() {
    std::vector<std::vector<Path>> claimed(m_Rules.size());
    for (const Path& file : ListFiles(m_Workspace.content)) {
        const Path source = file.lexically_relative(m_Workspace.content);
        // What the local content server hands out as it is: pictures and videos that the game downloads.
        if (source.native().starts_with("served/content/")) continue;
        const auto rule = std::ranges::find_if(m_Rules, [&](const auto& each) { return each->Claims(source); });
        if (rule != m_Rules.end()) {
            claimed[rule - m_Rules.begin()].push_back(source);
        } else if (source.extension() != ".md") {
            m_Report.errors.insert(file.string() + ": no rule bakes this kind of file");
        }
    }

    std::vector<Job> jobs;
    for (size_t i = 0; i < m_Rules.size(); ++i) {
        // Sources arrive here still sorted, because ListFiles sorts them and the loop above keeps
        // their order.
        std::ranges::move(m_Rules[i]->Plan(m_Workspace, claimed[i]), std::back_inserter(jobs));
    }
    return jobs;
}

LedgerEntry Baker::Update(const Job& job, const LedgerEntry& previous) {
    if (IsCurrent(job, previous)) {
        const std::scoped_lock lock(m_ReportMutex);
        ++m_Report.upToDate;
        return previous;
    }

    std::string error;
    try {
        // Taken before the job runs, so that a source saved meanwhile is baked again.
        const std::string stampBefore = Stamp(job, previous.alsoRead);
        const Products products = job.run();

        LedgerEntry entry{.alsoRead = products.alsoRead};
        // On a first bake, previous.alsoRead is empty. If the job then reports one shared file,
        // stampBefore does not cover it and the stamp must be taken anew.
        entry.stamp = entry.alsoRead == previous.alsoRead ? stampBefore : Stamp(job, entry.alsoRead);
        for (const auto& [output, bytes] : products.files) {
            WriteFile(m_Workspace.assets / output, bytes);
            entry.outputs.push_back(output);
        }
        const std::scoped_lock lock(m_ReportMutex);
        ++m_Report.baked;
        return entry;
    } catch (const BakeError& fault) {
        error = fault.what();
    } catch (const std::exception& fault) {
        error = BakeError(m_Workspace.content / job.name, fault.what()).what();
    }
    const std::scoped_lock lock(m_ReportMutex);
    m_Report.errors.insert(error);
    // The empty stamp forces another try next time, while the old outputs stay listed so that
    // cleanup keeps the last good files.
    return {.outputs = previous.outputs};
}

bool Baker::IsCurrent(const Job& job, const LedgerEntry& entry) const {
    const auto exists = [&](const Path& output) { return fs::exists(m_Workspace.assets / output); };
    return entry.stamp == Stamp(job, entry.alsoRead) && std::ranges::all_of(entry.outputs, exists);
}

std::string Baker::Stamp(const Job& job, const std::set<Path>& alsoRead) const {
    // Part of every stamp, so a rebuilt baker makes all jobs run again.
    static const std::string program = Fingerprint("/proc/self/exe");

    std::string fingerprints = program;
    for (const Path& source : job.inputs) fingerprints += Fingerprint(m_Workspace.content / source);
    for (const Path& source : alsoRead) fingerprints += Fingerprint(m_Workspace.content / source);
    return Digest(fingerprints);
}

void Baker::RemoveStaleOutputs(const Ledger& ledger) {
    std::map<Path, std::string> makers;
    for (const auto& [name, entry] : ledger) {
        for (const Path& output : entry.outputs) {
            // Ledger order is by name, so if jobs "a" and "b" both list x.png, "a" counts as the
            // maker and the error is reported against "b".
            const auto [maker, isFirst] = makers.emplace(m_Workspace.assets / output, name);
            if (isFirst) continue;
            m_Report.errors.insert(fmt::format("{}: {} is also made from {}", (m_Workspace.content / name).string(),
                                               output.string(), maker->second));
        }
    }
    for (const Path& file : ListFiles(m_Workspace.assets)) {
        if (!makers.contains(file) && fs::remove(file)) ++m_Report.removed;
    }
}

}  // namespace Bake
