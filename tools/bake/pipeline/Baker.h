#pragma once

#include <mutex>
#include <set>
#include <string>

#include "bake/pipeline/Ledger.h"
#include "bake/pipeline/Rule.h"

namespace Bake {

struct BakeReport {
    int baked = 0;
    int upToDate = 0;
    int removed = 0;
    /// A set, because one broken shared source fails many jobs in the same words.
    std::set<std::string> errors;
};

/// Brings the assets folder up to date with the content folder. One broken source does not hold up the others.
class Baker {
public:
    Baker(Workspace workspace, Rules rules) : m_Workspace(std::move(workspace)), m_Rules(std::move(rules)) {}

    BakeReport Run();

private:
    std::vector<Job> PlanJobs();
    LedgerEntry Update(const Job& job, const LedgerEntry& previous);
    bool IsCurrent(const Job& job, const LedgerEntry& entry) const;
    std::string Stamp(const Job& job, const std::set<Path>& alsoRead) const;
    void RemoveStaleOutputs(const Ledger& ledger);

    Workspace m_Workspace;
    Rules m_Rules;
    std::mutex m_ReportMutex;
    BakeReport m_Report;
};

}  // namespace Bake
