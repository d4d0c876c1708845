/*
 * Deals entries from the front of m_Available, and swaps m_Shown in as the next shuffled pass once
 * that list runs out. A change of level goes through KeepOnly first, which sends the spacing
 * entries back to m_SpacingPool, and then InsertSpacingSegments, which draws from that pool again.
 * m_SpacingInUse keeps the names that tell spacing entries from the others.
 */
#include "game/run/road/SegmentBag.h"

#include <algorithm>

#include "core/random/Random.h"
#include "engine/base/Math.h"
#include "game/run/road/SegmentDataManager.h"

using namespace Engine;

namespace {

constexpr float MIN_LIST_SIZE_TO_INSERT = SegmentDataManager::MIN_LIST_SIZE_TO_INSERT;
constexpr float SPACING_SEGMENT_INTERVAL = SegmentDataManager::SPACING_SEGMENT_INTERVAL;

bool Holds(const SegmentBag::Entries& entries, const std::string& name) {
    return std::ranges::count(entries, name, &sSegmentDifficulty::SegmentName) > 0;
}

}  // namespace

void SegmentBag::Add(const Entries& entries) {
    for (const sSegmentDifficulty& entry : entries) {
        if (!Holds(m_Available, entry.SegmentName) && !Holds(m_Shown, entry.SegmentName)) m_Available.push_back(entry);
    }
}

void SegmentBag::Remove(const std::string& segmentName) {
    for (Entries* list : {&m_Available, &m_Shown}) {
        std::erase_if(*list, [&](const sSegmentDifficulty& entry) { return entry.SegmentName == segmentName; });
    }
}

void SegmentBag::Shuffle(SeededRandom::Random& random) {
    // Fisher-Yates from the back: slot `last` swaps with one from 0 to itself, since Range leaves
    // out its upper end. A list of none or one draws no number.
    for (int last = static_cast<int>(m_Available.size()) - 1; last > 0; --last) {
        std::swap(m_Available[last], m_Available[random.Range(0, last + 1)]);
    }
}

void SegmentBag::KeepOnly(int difficulty) {
    for (Entries* list : {&m_Available, &m_Shown}) {
        // The list is emptied first and refilled from its old content, so what stays keeps its
        // order.
        for (const sSegmentDifficulty& entry : std::exchange(*list, {})) {
            // Tested before the difficulty, so a spacing entry goes back to the pool whatever its
            // rating.
            if (m_SpacingInUse.contains(entry.SegmentName)) {
                if (!Holds(m_SpacingPool, entry.SegmentName)) m_SpacingPool.push_back(entry);
            } else if (entry.Difficulty.Min <= difficulty && difficulty <= entry.Difficulty.Max) {
                list->push_back(entry);
            }
        }
    }
}

void SegmentBag::InsertSpacingSegments(int perTen, SeededRandom::Random& random) {
    if (!m_HasSpacingPool) return;
    const int total = static_cast<int>(m_Available.size() + m_Shown.size());
    // With 20 entries and `perTen` 2, count is 40 / 10 = 4 and gap is 5.
    const int count = Mathf::RoundToInt(static_cast<float>(total * perTen) / SPACING_SEGMENT_INTERVAL);
    if (static_cast<float>(total) < MIN_LIST_SIZE_TO_INSERT || count <= 0) return;

    const int gap = std::max(total / count, 1);
    for (int inserted = 0; inserted < count; ++inserted) {
        // The stride is gap + 1 because each entry put in pushes the later ones back by one.
        const int position = inserted * (gap + 1) + random.Range(1, gap);
        if (m_SpacingPool.empty()) break;
        const auto spacing = m_SpacingPool.begin() + random.Range(0, static_cast<int>(m_SpacingPool.size()));
        if (position < static_cast<int>(m_Available.size()) - 1) {
            m_Available.insert(m_Available.begin() + position, *spacing);
        } else {
            // Past the end of what is left of this pass, it waits among the shown for the next
            // one.
            m_Shown.push_back(*spacing);
        }
        // The name is read before the erase, which invalidates the iterator.
        m_SpacingInUse.insert(spacing->SegmentName);
        m_SpacingPool.erase(spacing);
    }
}

std::optional<sSegmentDifficulty> SegmentBag::Deal(SeededRandom::Random& random) {
    // A change of level or a removal may have taken all that was left while the shown ones still fit: they start the
    // next pass now, or the road would go a request without a segment.
    RefillIfEmpty(random);
    if (m_Available.empty()) return std::nullopt;

    sSegmentDifficulty entry = m_Available.front();
    m_Available.erase(m_Available.begin());
    // Before what was dealt is put back, so that it waits for the pass after.
    RefillIfEmpty(random);
    return entry;
}

void SegmentBag::RefillIfEmpty(SeededRandom::Random& random) {
    if (!m_Available.empty()) return;
    std::swap(m_Available, m_Shown);
    Shuffle(random);
}
