#include "engine/animation/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::optional<Node> Take(Node& map, std::string_view key) {
    const Node* found = map.Find(key);
    if (!found) return std::nullopt;
    Node value = *found;
    map.Remove(key);
    return value;
}

}  // namespace

float TimelineTrack::PlacedClip::LocalTime(float time) const {
    const float local = (time - start) * clip->Speed();
    // Rounding must not leave the timeline's end short of the clip's last key.
    return time >= End() ? std::max(local, clip->Length()) : local;
}

Ref<Transform> TimelineTrack::DefaultTarget(Ref<Transform> director) const {
    return target ? target->Resolve(director, place) : nullptr;
}

ENGINE_CLASS(TimelineAsset, Asset);

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    const auto found = std::ranges::find(m_Tracks, name, &TimelineTrack::name);
    return found == m_Tracks.end() ? nullptr : &*found;
}

void TimelineAsset::Validate(Ref<Transform> director) const {
    for (const TimelineTrack& track : m_Tracks) {
        for (const auto& placed : track.clips) placed.clip->Validate(track.DefaultTarget(director));
    }
}

void TimelineAsset::Read(const Node& node) {
    Node own = node;
    const auto tracks = Take(own, "tracks");
    ReadTrack("", std::move(own));
    for (size_t i = 0; tracks && i < tracks->ExpectMap().Size(); ++i)
        ReadTrack(tracks->KeyAt(i), (*tracks)[i].ExpectMap());
}

void TimelineAsset::ReadTrack(const std::string& name, Node node) {
    TimelineTrack& track = m_Tracks.emplace_back();
    track.name = name;
    track.place = node.Place();
    const auto target = Take(node, "target");
    if (!target || !target->IsNull()) track.target = TrackTarget(target ? target->AsText() : "");

    const auto at = Take(node, "at");
    const float start = at ? at->AsFloat() : 0.0f;
    if (const auto clips = Take(node, "clips")) {
        if (node.Size() > 0) node.Fail("a track has either clips or keys of its own");
        for (size_t i = 0; i < clips->ExpectMap().Size(); ++i) {
            track.clips.push_back(
                {start + clips->KeyNodeAt(i).AsFloat(), AnimationClip::FromNode((*clips)[i], m_InlineClips)});
        }
        if (track.clips.empty()) clips->Fail("a track needs a clip");
        std::ranges::stable_sort(track.clips, {}, &TimelineTrack::PlacedClip::start);
    } else {
        track.clips.push_back({start, AnimationClip::FromNode(node, m_InlineClips)});
    }
    for (const auto& placed : track.clips) m_Duration = std::max(m_Duration, placed.End());
}

}  // namespace Engine
