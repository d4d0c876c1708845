/*
 * Reads animation clips from document nodes and raises their timed cues. Read takes the settings
 * and passes the remaining keys to ReadTrack, which makes them field tracks or, for events, sounds
 * and particles, cues. Once all are read, the cues are sorted and the length is worked out.
 * RaiseCues relies on that sorting for its order.
 */
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

#include "engine/animation/clips/AnimatedField.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

std::optional<Cue::Kind> CueKindOf(std::string_view field) {
    if (field == "event") return Cue::Kind::Event;
    if (field == "sound") return Cue::Kind::Sound;
    if (field == "particles") return Cue::Kind::Particles;
    return std::nullopt;
}

}  // namespace

ENGINE_CLASS(AnimationClip, Asset);

// Text names a clip among the resources; a map is a clip written in place. The latter is owned by
// the given list, so the returned reference lasts no longer than its entry there.
Ref<AnimationClip> AnimationClip::FromNode(const Node& node, std::vector<Owned<AnimationClip>>& owner) {
    if (node.IsScalar()) {
        const auto clip = Resources::Load<AnimationClip>(node.AsText());
        if (!clip) node.Fail(fmt::format("there is no clip \"{}\"", node.AsText()));
        return clip;
    }
    const Ref<AnimationClip> clip = owner.emplace_back(Create<AnimationClip>());
    clip->Read(node.ExpectMap());
    return clip;
}

void AnimationClip::Read(const Node& node) {
    const Node* ease = node.Find("ease");
    // Looked up before the loop, so that it applies to every track wherever it stands in the map.
    const Ease defaultEase = ease ? FieldTrack::ReadEase(*ease) : Ease::Linear;
    for (size_t i = 0; i < node.Size(); ++i) {
        const std::string& key = node.KeyAt(i);
        if (key == "loop") {
            m_IsLooping = node[i].AsBool();
        } else if (key == "speed") {
            m_Speed = node[i].AsFloat();
            if (m_Speed <= 0.0f) node[i].Fail("a clip's speed must be above 0");
        } else if (key != "ease" && key != "length") {
            ReadTrack(key, node[i], defaultEase);
        }
    }
    // Stable, so that cues at the same time are raised in the order in which they were read.
    std::ranges::stable_sort(m_Cues, {}, &Cue::Time);

    if (!m_Cues.empty()) m_Length = m_Cues.back().Time();
    for (const FieldTrack& track : m_Tracks) m_Length = std::max(m_Length, track.EndTime());
    if (const Node* length = node.Find("length")) {
        // A length can add a hold after the last key but not cut keys off: with the last key at
        // 1.5, 2 holds for 0.5 and 1 fails.
        if (length->AsFloat() < m_Length) length->Fail("the length is short of the last key");
        m_Length = length->AsFloat();
    }
}

// A name is a list of paths, a colon and a field: "Left, Right:scale" makes two tracks with the
// same keys. Without a colon the path is ".".
void AnimationClip::ReadTrack(std::string_view name, const Node& keys, Ease ease) {
    const size_t colon = name.find(':');
    const bool hasPaths = colon != std::string_view::npos;
    const std::string_view field = hasPaths ? name.substr(colon + 1) : name;
    const auto cueKind = CueKindOf(field);

    for (const std::string& path : Strings::Split(hasPaths ? name.substr(0, colon) : ".", ',')) {
        const TrackTarget target(Strings::Trim(path));
        if (!cueKind) {
            m_Tracks.emplace_back(target, field, keys, ease);
            continue;
        }
        for (size_t i = 0; i < keys.ExpectMap().Size(); ++i) {
            // The key is the time and its value is what the cue raises, once for each path.
            m_Cues.emplace_back(*cueKind, target, keys.KeyNodeAt(i).AsFloat(), keys[i]);
        }
    }
}

// The start is normally left out and the end included, so that the spans 0 to 0.5 and 0.5 to 1
// raise a cue at 0.5 once. A cue at 0 needs includesFrom. When from lies beyond to, nothing is
// raised.
void AnimationClip::RaiseCues(Ref<Transform> root, float from, float to, bool includesFrom) const {
    for (const Cue& cue : m_Cues) {
        if (cue.Time() <= to && (includesFrom ? cue.Time() >= from : cue.Time() > from)) cue.Raise(root);
    }
}

void AnimationClip::Validate(Ref<Transform> root) const {
    // Called for the errors it logs. It also binds the fields, so their rest values are taken now
    // if they were not before.
    for (const FieldTrack& track : m_Tracks) AnimatedField::Find(root, track);
    for (const Cue& cue : m_Cues) cue.Validate(root);
}

}  // namespace Engine
