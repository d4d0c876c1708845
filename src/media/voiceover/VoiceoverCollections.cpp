/*
 * Collections stand in for a single line: one that is asked for its clip gives that of its current
 * member. A random set draws this member from a pool that refills itself, while a sequence keeps
 * an index that moves through SetCurrent, not when the next member is asked for. The comparisons
 * and hashes here cover members and authored settings but not the current member, index or pool,
 * so a collection in mid-play still matches a fresh request for it.
 */
#include "media/voiceover/VoiceoverCollections.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"

using namespace Engine;

namespace TavixStudios::Voiceovers::VoiceoverResources {

ENGINE_CLASS(VoiceoverResourceCollection, VoiceoverResource);
ENGINE_CLASS(RandomVoiceover, VoiceoverResourceCollection);
ENGINE_CLASS(VoiceoverSequence, VoiceoverResourceCollection);

namespace {

struct Generator {
    std::mt19937 engine{std::random_device{}()};
};

int Mix(int hash, int value) {
    // Signed overflow is undefined in C++, so the sum is formed in unsigned arithmetic, where it
    // wraps.
    return static_cast<int>(static_cast<unsigned>(hash) * VoiceoverResource::ARBITRARY_PRIME_2 +
                            static_cast<unsigned>(value));
}

}  // namespace

// Collections

void VoiceoverResourceCollection::Describe(Fields<VoiceoverResourceCollection>& fields) {
    fields.Optional("m_Voiceovers", &VoiceoverResourceCollection::m_Voiceovers);
}

void VoiceoverResourceCollection::Reset() {
    VoiceoverResource::Reset();
    m_CurrentVoiceover = nullptr;
    for (const Ref<VoiceoverResource>& member : m_Voiceovers) {
        if (member) member->Reset();
    }
}

bool VoiceoverResourceCollection::Equals(const VoiceoverResource& other) const {
    const auto* collection = dynamic_cast<const VoiceoverResourceCollection*>(&other);
    if (!collection || !VoiceoverResource::Equals(other)) return false;
    const auto& mine = Voiceovers();
    const auto& theirs = collection->Voiceovers();
    // The order of members counts, and the size check keeps the index below inside both lists.
    if (mine.size() != theirs.size()) return false;
    for (size_t i = 0; i < mine.size(); ++i) {
        if (!AreEqual(mine[i].Get(), theirs[i].Get())) return false;
    }
    return true;
}

int VoiceoverResourceCollection::HashCode() const {
    int hash = static_cast<int>(static_cast<unsigned>(VoiceoverResource::HashCode()) + 391u);
    for (const Ref<VoiceoverResource>& member : m_Voiceovers) {
        hash = static_cast<int>(static_cast<unsigned>(hash) * ARBITRARY_PRIME_2);
        if (member) hash = static_cast<int>(static_cast<unsigned>(hash) + static_cast<unsigned>(member->HashCode()));
    }
    return hash;
}

// Random sets

void RandomVoiceover::Describe(Fields<RandomVoiceover>& fields) {
    fields.Optional("m_DisableMode", &RandomVoiceover::m_DisableMode);
    fields.Optional("m_RandomMode", &RandomVoiceover::m_RandomMode);
}

void RandomVoiceover::SeedRandom(unsigned seed) {
    AppState<Generator>().engine.seed(seed);
}

// Removes one equal entry at most per call, and does nothing for a null member or one no longer in
// the pool.
void RandomVoiceover::RemoveFromPool(const Ref<VoiceoverResource>& member) {
    if (!member) return;
    const auto found = std::ranges::find_if(
        m_RandomPool, [&](const Ref<VoiceoverResource>& entry) { return AreEqual(entry.Get(), member.Get()); });
    if (found != m_RandomPool.end()) m_RandomPool.erase(found);
}

Ref<VoiceoverResource> RandomVoiceover::GetNextVoiceover() {
    m_PreviousVoiceover = m_CurrentVoiceover;
    Ref<VoiceoverResource> pick;
    // A lone member bypasses the pool: with the previous one excluded, nothing would be left to
    // draw from after the first pick.
    if (m_Voiceovers.size() == 1) {
        pick = m_Voiceovers.front();
    } else {
        const bool isExhaustive = m_RandomMode == eRandomMode::EXHAUSTIVE;
        const bool excludesPrevious = isExhaustive || m_RandomMode == eRandomMode::PREVIOUS_EXCLUDED;
        // EXHAUSTIVE shrinks the pool by the member last picked. With A, B and C, after B is
        // picked the next call is left with A and C, after A with C alone, and after C with
        // nothing, so it refills. The second removal then takes C out again, so a new cycle does
        // not open with the member that closed the old one. PREVIOUS_EXCLUDED refills on each
        // call, and PREVIOUS_INCLUDED keeps its full pool.
        if (isExhaustive) RemoveFromPool(m_PreviousVoiceover);
        if (m_RandomPool.empty() || m_RandomMode == eRandomMode::PREVIOUS_EXCLUDED) m_RandomPool = m_Voiceovers;
        if (excludesPrevious) RemoveFromPool(m_PreviousVoiceover);
        if (m_RandomPool.empty()) return nullptr;
        // The upper bound is inclusive, and size minus one would wrap around for an empty pool,
        // hence the return above.
        std::uniform_int_distribution<size_t> draw(0, m_RandomPool.size() - 1);
        pick = m_RandomPool[draw(AppState<Generator>().engine)];
    }
    m_CurrentVoiceover = pick;
    return pick;
}

Ref<AudioClip> RandomVoiceover::GetAudioClip() {
    // Asking for the clip of a set without a pick draws one, and the pick stays, so a length asked
    // for afterwards belongs to the same member.
    if (!m_CurrentVoiceover) GetNextVoiceover();
    return m_CurrentVoiceover ? m_CurrentVoiceover->AudioClip() : nullptr;
}

float RandomVoiceover::GetPlaybackDuration() {
    if (m_PlaybackDuration != 0.0f) return m_PlaybackDuration;
    if (!m_CurrentVoiceover) GetNextVoiceover();
    return m_CurrentVoiceover ? m_CurrentVoiceover->PlaybackDuration() : 0.0f;
}

void RandomVoiceover::OnStarted() {
    if (m_CurrentVoiceover) m_CurrentVoiceover->OnStarted();
}

void RandomVoiceover::OnEnded() {
    if (m_CurrentVoiceover) m_CurrentVoiceover->OnEnded();
}

void RandomVoiceover::Reset() {
    VoiceoverResourceCollection::Reset();
    m_PreviousVoiceover = nullptr;
    // Without the pool and the previous member, the next draw is again open to the whole set.
    m_RandomPool.clear();
}

bool RandomVoiceover::Equals(const VoiceoverResource& other) const {
    const auto* set = dynamic_cast<const RandomVoiceover*>(&other);
    return set && VoiceoverResourceCollection::Equals(other) && m_DisableMode == set->m_DisableMode &&
           m_RandomMode == set->m_RandomMode;
}

int RandomVoiceover::HashCode() const {
    return Mix(Mix(VoiceoverResourceCollection::HashCode(), static_cast<int>(m_DisableMode)),
               static_cast<int>(m_RandomMode));
}

// Sequences

void VoiceoverSequence::Describe(Fields<VoiceoverSequence>& fields) {
    fields.Optional("m_IsLooping", &VoiceoverSequence::m_IsLooping);
}

Ref<VoiceoverResource> VoiceoverSequence::MemberAt(int index) const {
    // Positions out of range, such as -1 or the count, give null; the stepping methods rely on
    // this at their ends.
    return index >= 0 && index < static_cast<int>(m_Voiceovers.size()) ? m_Voiceovers[index] : nullptr;
}

Ref<VoiceoverResource> VoiceoverSequence::Current() const {
    return MemberAt(m_CurrentIndex);
}

void VoiceoverSequence::SetCurrent(Ref<VoiceoverResource> member) {
    for (int i = 0; i < static_cast<int>(m_Voiceovers.size()); ++i) {
        if (AreEqual(m_Voiceovers[i].Get(), member.Get())) {
            // Index and member move together, since Current reads the index and GetAudioClip the
            // member.
            m_CurrentIndex = i;
            m_CurrentVoiceover = m_Voiceovers[i];
            return;
        }
    }
}

Ref<VoiceoverResource> VoiceoverSequence::First() const {
    return m_Voiceovers.empty() ? nullptr : m_Voiceovers.front();
}

Ref<VoiceoverResource> VoiceoverSequence::Last() const {
    return m_Voiceovers.empty() ? nullptr : m_Voiceovers.back();
}

Ref<VoiceoverResource> VoiceoverSequence::GetNextVoiceover() {
    const int count = static_cast<int>(m_Voiceovers.size());
    if (count == 0 || m_CurrentIndex >= count) return nullptr;
    // Looks ahead without moving. In a sequence of three at index 2 the next index is 3, which
    // gives null, or 0 when looping.
    int index = m_CurrentIndex + 1;
    if (m_IsLooping) index %= count;
    return MemberAt(index);
}

Ref<VoiceoverResource> VoiceoverSequence::GetPreviousVoiceover() {
    const int count = static_cast<int>(m_Voiceovers.size());
    if (count == 0 || m_CurrentIndex < 0) return nullptr;
    int index = m_CurrentIndex - 1;
    if (index < 0 && m_IsLooping) index = count - 1;
    return MemberAt(index);
}

Ref<AudioClip> VoiceoverSequence::GetAudioClip() {
    if (!m_CurrentVoiceover) m_CurrentVoiceover = MemberAt(m_CurrentIndex);
    return m_CurrentVoiceover ? m_CurrentVoiceover->AudioClip() : nullptr;
}

float VoiceoverSequence::GetPlaybackDuration() {
    if (!m_CurrentVoiceover) m_CurrentVoiceover = MemberAt(m_CurrentIndex);
    return m_CurrentVoiceover ? m_CurrentVoiceover->PlaybackDuration() : 0.0f;
}

void VoiceoverSequence::Reset() {
    VoiceoverResourceCollection::Reset();
    // The base has dropped the current member, so the next clip or length asked for comes from
    // index 0.
    m_CurrentIndex = 0;
}

bool VoiceoverSequence::Equals(const VoiceoverResource& other) const {
    const auto* sequence = dynamic_cast<const VoiceoverSequence*>(&other);
    return sequence && VoiceoverResourceCollection::Equals(other) && m_IsLooping == sequence->m_IsLooping;
}

int VoiceoverSequence::HashCode() const {
    return Mix(VoiceoverResourceCollection::HashCode(), m_IsLooping ? 1 : 0);
}

}  // namespace TavixStudios::Voiceovers::VoiceoverResources
