/*
 * Raises OnEventTriggered from OnDone, which the base calls when an update reaches the window's
 * last frame.
 */
#include "presentation/timeline/events/CallbackEvent.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(CallbackEvent, TimelineBaseEvent);

void CallbackEvent::OnDone() {
    OnEventTriggered.Raise();
}

}  // namespace TavixStudios::Utilities::Timeline
