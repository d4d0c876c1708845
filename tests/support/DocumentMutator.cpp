/*
 * Damages one document in a copy of the served content, with the seed fixing both the document and
 * the damage. BreakOneServed copies the folder, lists and sorts the candidates, picks one and
 * passes its text to BreakJson or, for other files, to BreakBytes. BreakJson changes the parsed
 * tree and falls back to BreakBytes for part of the draws and for texts without members. All
 * random choices come from the one generator, so their order is part of what a seed means: an
 * added draw changes the outcome of every later one.
 */
#include "support/DocumentMutator.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Reads in binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void Write(const fs::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the file can be
    // read as soon as the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Every member and element below the top, as pointers.
void Collect(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& into) {
    // Parents come before their children: {"Prices": [1, 2]} gives /Prices, /Prices/0 and
    // /Prices/1. A plain value or an empty container at the top gives nothing.
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            into.push_back(at / key);
            Collect(value, at / key, into);
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) {
            into.push_back(at / i);
            Collect(node[i], at / i, into);
        }
    }
}

// Values of every kind, each of which is of another type than most that it replaces.
const std::vector<Json>& Others() {
    static const std::vector<Json> values{"",
                                          "text",
                                          0,
                                          -1,
                                          1.5,
                                          true,
                                          nullptr,
                                          Json::array(),
                                          Json::object(),
                                          Json::array({1, 2}),
                                          Json::object({{"A", 1}})};
    return values;
}

const std::vector<Json>& HugeNumbers() {
    // Each lies beyond some common number type: 1e300 beyond a float, 2147483648 and -2147483649
    // one step outside 32 signed bits, and 4294967296 one step outside 32 unsigned bits, where
    // cutting it down leaves 0.
    static const std::vector<Json> values{1e300,
                                          -1e300,
                                          std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::uint64_t>::max(),
                                          4294967296LL,
                                          2147483648LL,
                                          -2147483649LL};
    return values;
}

}  // namespace

std::string DocumentMutator::BreakOneServed(const fs::path& served, const fs::path& defaults, const fs::path& folder) {
    // Files of the same name are overwritten, but others already in the folder stay and count as
    // candidates below.
    fs::copy(served, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Each candidate by its place in the copy.
    std::vector<fs::path> candidates;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Names that begin with an underscore are copied but never chosen.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("_"))
            candidates.push_back(entry.path());
    }
    // Looks at the top level of the defaults only. The path noted is the one in the copy, where no
    // such file exists yet.
    for (const auto& entry : fs::directory_iterator(defaults)) {
        const fs::path copy = folder / entry.path().filename();
        if (entry.is_regular_file() && entry.path().extension() == ".json" && !fs::exists(copy)) {
            candidates.push_back(copy);
        }
    }
    // Directory order is unspecified, so without sorting the same seed could pick another
    // document. The remainder below needs at least one candidate.
    std::ranges::sort(candidates);
    // By the seed, so that any run of as many seeds as there are documents breaks each of them once.
    const size_t index = m_Seed % candidates.size();
    // With 80 candidates, seed 91 gives index 11, reported as "12 of 80".
    const fs::path chosen = candidates[index];
    // A candidate missing from the copy is one of the defaults, so its text is read there and its
    // broken form written into the copy.
    const fs::path original = fs::exists(chosen) ? chosen : defaults / chosen.filename();

    std::string change;
    // Read in full before writing, as both paths may name the same file.
    const std::string bytes = Read(original);
    Write(chosen, chosen.extension() == ".json" ? BreakJson(bytes, change) : BreakBytes(bytes, change));
    return fmt::format("{} of {}, {}: {}", index + 1, candidates.size(), fs::relative(chosen, folder).string(), change);
}

std::string DocumentMutator::BreakJson(const std::string& text, std::string& change) {
    // Parsing without exceptions yields a discarded value for invalid text; members then stays
    // empty and the bytes are broken instead.
    Json document = Json::parse(text, nullptr, false);
    std::vector<Json::json_pointer> members;
    if (!document.is_discarded()) Collect(document, Json::json_pointer(), members);
    // Of the six kinds, 0 and 1 break bytes, 2 removes, 3 replaces, 4 puts in a huge number and 5
    // replaces the whole text.
    const size_t kind = Below(6);
    if (kind < 2 || members.empty()) return BreakBytes(text, change);

    const Json::json_pointer at = members[Below(members.size())];
    if (kind == 2) {
        change = "removed " + at.to_string();
        Json& parent = document[at.parent_pointer()];
        // For /Prices/2 the parent is the array /Prices and "2" becomes the index. The cast gives
        // both branches the type void, since erasing by key returns a count.
        parent.is_object() ? static_cast<void>(parent.erase(at.back())) : parent.erase(std::stoul(at.back()));
    } else if (kind == 3) {
        const Json& other = Others()[Below(Others().size())];
        // Described before the assignment, while the old value is still there; it is cut to 40
        // characters because it may be a whole subtree.
        change = fmt::format("{} is {} instead of {}", at.to_string(), other.dump(), document[at].dump().substr(0, 40));
        document[at] = other;
    } else if (kind == 4) {
        std::vector<Json::json_pointer> numbers;
        for (const auto& member : members)
            if (document[member].is_number()) numbers.push_back(member);
        // A document without numbers gets the huge one in place of the member drawn above.
        const Json::json_pointer target = numbers.empty() ? at : numbers[Below(numbers.size())];
        const Json& huge = HugeNumbers()[Below(HugeNumbers().size())];
        change = fmt::format("{} is {} instead of {}", target.to_string(), huge.dump(), document[target].dump());
        document[target] = huge;
    } else {
        static const std::vector<std::string> empties{"", "{}", "[]", "null"};
        const std::string& empty = empties[Below(empties.size())];
        change = fmt::format("the whole is '{}'", empty);
        return empty;
    }
    return document.dump(2);
}

std::string DocumentMutator::BreakBytes(const std::string& bytes, std::string& change) {
    std::string broken = bytes;
    const size_t kind = Below(3);
    // Empty input skips this branch and the next, because Below needs a count of at least 1.
    if (kind == 0 && !broken.empty()) {
        const size_t count = 1 + Below(8);
        // The mask runs from 1 to 255 and is never 0, so each flip changes its byte. One byte may
        // be drawn more than once.
        for (size_t i = 0; i < count; ++i) broken[Below(broken.size())] ^= static_cast<char>(1 + Below(255));
        change = fmt::format("{} bytes flipped", count);
    } else if (kind == 1 && !broken.empty()) {
        // The new length is at most one less than the old, so something is always cut; it may be
        // 0.
        broken.resize(Below(broken.size()));
        change = fmt::format("cut to {} of {} bytes", broken.size(), bytes.size());
    } else {
        broken.clear();
        change = "emptied";
    }
    return broken;
}
