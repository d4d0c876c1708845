/*
 * Stores the ledger as text lines of a kind, a space and a value, where a "job" line opens an
 * entry and the lines after it fill that entry.
 */
#include "bake/pipeline/Ledger.h"

#include <fstream>

namespace Bake {

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    LedgerEntry* entry = nullptr;
    std::ifstream stream(file);
    // Only the first space splits a line, so names and paths may contain spaces. An empty stamp is
    // written as "stamp " and reads back empty.
    for (std::string kind, value; std::getline(stream, kind, ' ') && std::getline(stream, value);) {
        if (kind == "job") entry = &ledger[value];
        if (!entry) continue;
        if (kind == "stamp") entry->stamp = value;
        if (kind == "read") entry->alsoRead.insert(value);
        if (kind == "wrote") entry->outputs.emplace_back(value);
    }
    return ledger;
}

void WriteLedger(const Path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, entry] : ledger) {
        text += "job " + name + "\nstamp " + entry.stamp + "\n";
        for (const Path& source : entry.alsoRead) text += "read " + source.string() + "\n";
        for (const Path& output : entry.outputs) text += "wrote " + output.string() + "\n";
    }
    WriteFile(file, text);
}

}  // namespace Bake
