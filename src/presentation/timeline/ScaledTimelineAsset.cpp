/*
 * Reads a timeline together with its scale, and replaces that scale on request without moving a
 * key.
 */
#include "presentation/timeline/ScaledTimelineAsset.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(ScaledTimelineAsset, TimelineAsset);

void ScaledTimelineAsset::RescaleClips(float newScale) {
    if (newScale == m_Scale) return;
    for (const TimelineTrack& track : Tracks()) Rescale(track);
    Log::Info("Modified 0 animation curves.");
    m_Scale = newScale;
}

void ScaledTimelineAsset::Rescale(const TimelineTrack& track) {
    for (const TimelineTrack::PlacedClip& clip : track.clips) Rescale(clip);
}

void ScaledTimelineAsset::Read(const Node& node) {
    // Without this entry the scale keeps its default of 1.
    if (const Node* scale = node.Find("m_Scale")) m_Scale = scale->AsFloat();
    // The scale is taken out of a copy, since the node is const, and the base class reads what
    // remains.
    Node timeline = node;
    timeline.Remove("m_Scale");
    TimelineAsset::Read(timeline);
}

}  // namespace TavixStudios::Utilities::Timeline
