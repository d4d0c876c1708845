#pragma once

#include "engine/base/Event.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Raises an event at the end of its window.
class CallbackEvent : public TimelineBaseEvent {
public:
    void ClearEvents() { OnEventTriggered.Clear(); }

    Engine::Event<> OnEventTriggered;

protected:
    void OnUpdate(float) override {}
    void OnDone() override;
};

}  // namespace TavixStudios::Utilities::Timeline
