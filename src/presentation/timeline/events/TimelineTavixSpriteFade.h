#pragma once

#include "presentation/timeline/events/TimelineBaseFadeEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Fades the sprite on its object.
class TimelineTavixSpriteFade final : public TimelineBaseFadeEvent {
    void OnFadeUpdate(float alpha) override;
};

}  // namespace TavixStudios::Utilities::Timeline
