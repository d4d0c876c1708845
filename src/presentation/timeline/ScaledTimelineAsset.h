#pragma once

#include "engine/animation/timeline/TimelineAsset.h"

namespace TavixStudios::Utilities::Timeline {

/// A timeline that records the scale at which its positions were keyed.
class ScaledTimelineAsset final : public Engine::TimelineAsset {
public:
    float Scale() const { return m_Scale; }
    /// Records the new scale. The keys of a running game's timelines are shared and stay as they were authored.
    void RescaleClips(float newScale);

    void Read(const Engine::Node& node) override;

private:
    float m_Scale = 1.0f;
};

}  // namespace TavixStudios::Utilities::Timeline
