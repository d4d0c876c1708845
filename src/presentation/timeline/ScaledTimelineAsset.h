#pragma once

#include <array>
#include <string_view>

#include "engine/animation/timeline/TimelineAsset.h"

namespace TavixStudios::Utilities::Timeline {

/// A timeline that records the scale at which its positions were keyed.
class ScaledTimelineAsset final : public Engine::TimelineAsset {
public:
    /// The curves that a rescale moves.
    static constexpr std::array<std::string_view, 2> POSITION_IDENTIFIERS{"Position.x", "Position.y"};

    float Scale() const { return m_Scale; }
    /// Records the new scale. The keys of a running game's timelines are shared and stay as they were authored.
    void RescaleClips(float newScale);
    /// Each clip of the track in turn; a track has no mask to switch off and no tracks of its own.
    void Rescale(const Engine::TimelineTrack& track);
    /// Changes nothing in a running game: its clips' keys are shared.
    void Rescale(const Engine::TimelineTrack::PlacedClip& clip) {}

    void Read(const Engine::Node& node) override;

private:
    float m_Scale = 1.0f;
};

}  // namespace TavixStudios::Utilities::Timeline
