#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/pipeline/Files.h"

namespace Bake {

/// What a job read and wrote when it last ran.
struct LedgerEntry {
    /// Changes whenever a file that the job read does. Empty after a failure.
    std::string stamp;
    std::set<Path> alsoRead;
    std::vector<Path> outputs;
};

/// The memory of the previous bake, by job name.
using Ledger = std::map<std::string, LedgerEntry>;

/// Empty when the file is missing.
Ledger ReadLedger(const Path& file);
void WriteLedger(const Path& file, const Ledger& ledger);

}  // namespace Bake
