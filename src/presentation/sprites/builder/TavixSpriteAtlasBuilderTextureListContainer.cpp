/*
 * Keeps pictures in an ordered list and sorts them by name, with numbers counted by value. Sorting
 * runs from CompareTextureName to NaturalSort, which cuts both names into runs, pads their numbers
 * to one width and compares the joined strings. Lookups go through FindIndex, and removals end in
 * RemoveRange, which checks the bounds.
 */
#include "presentation/sprites/builder/TavixSpriteAtlasBuilderTextureListContainer.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"

using namespace Engine;

namespace {

using Container = TavixSpriteAtlasBuilderTextureListContainer;

/// Runs of digits, and runs of anything else.
std::vector<std::string_view> SplitIntoRuns(std::string_view name) {
    // Static, so that the expression is compiled once. The views returned point into the caller's
    // characters and are valid only as long as those.
    static const std::regex pattern(std::string(Container::NATURAL_SORT_PATTERN));
    std::vector<std::string_view> runs;
    for (auto run = std::cregex_iterator(name.data(), name.data() + name.size(), pattern);
         run != std::cregex_iterator(); ++run) {
        runs.push_back(name.substr(run->position(), run->length()));
    }
    return runs;
}

}  // namespace

void Container::Describe(Fields<Container>& fields) {
    fields.Optional("m_TextureInfos", &Container::m_TextureInfos);
}

int Container::CompareTextureName(const TextureInfo& a, const TextureInfo& b) {
    // Gives -1 when only a is unnamed, 1 when only b is, and 0 when both are.
    if (a.Name().empty() || b.Name().empty()) return int(b.Name().empty()) - int(a.Name().empty());
    return NaturalSort(a.Name(), b.Name());
}

int Container::NaturalSort(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> runsOfA = SplitIntoRuns(a);
    const std::vector<std::string_view> runsOfB = SplitIntoRuns(b);
    // The longest run of either name, letters included, sets the width for both, so that digits
    // line up. For frame2 and frame10 it is 5, and frame00002 is compared with frame00010.
    size_t width = 0;
    for (const std::string_view run : runsOfA) width = std::max(width, run.size());
    for (const std::string_view run : runsOfB) width = std::max(width, run.size());
    return Strings::Compare(GetNaturalString(runsOfA, width), GetNaturalString(runsOfB, width));
}

std::string Container::GetNaturalString(const std::vector<std::string_view>& runs, size_t width) {
    std::string text;
    for (const std::string_view run : runs) {
        int number = 0;
        // Fails for a run of other characters and for a number too large for int; either is copied
        // as it stands. Parsing drops leading zeros, so 7 and 007 give the same text.
        const bool isNumber = std::from_chars(run.begin(), run.end(), number).ec == std::errc();
        text += isNumber ? fmt::format("{:0{}}", number, width) : std::string(run);
    }
    return text;
}

bool Container::Contains(std::string_view path) const {
    return FindIndex([&](const TextureInfo& info) { return info.TexturePath() == path; }) >= 0;
}

int Container::FindIndex(const Match& match) const {
    const auto found = std::ranges::find_if(m_TextureInfos, match);
    return found == m_TextureInfos.end() ? -1 : static_cast<int>(found - m_TextureInfos.begin());
}

void Container::RemoveRange(int index, int count) {
    // Subtracting avoids an overflow of index + count. With 5 entries, index 3 allows a count of 2
    // but not 3.
    if (index < 0 || count < 0 || count > Count() - index) throw ArgumentOutOfRange("index");
    m_TextureInfos.erase(m_TextureInfos.begin() + index, m_TextureInfos.begin() + index + count);
}

void Container::Remove(const Match& match) {
    if (const int index = FindIndex(match); index >= 0) RemoveAt(index);
}

void Container::SortByName() {
    // Stable, so entries that compare equal, such as unnamed ones, keep their order.
    std::ranges::stable_sort(m_TextureInfos, [](const auto& a, const auto& b) { return CompareTextureName(a, b) < 0; });
}

void Container::SetOverlapForAll(bool overlaps) {
    for (TextureInfo& info : m_TextureInfos) info.SetOverlapVertices(overlaps);
}
