/*
 * Passes the alpha worked out by the base fade to the TavixSprite on the same object, looked up at
 * each call.
 */
#include "presentation/timeline/events/TimelineTavixSpriteFade.h"

#include "engine/assets/Fields.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineTavixSpriteFade, TimelineBaseFadeEvent);

void TimelineTavixSpriteFade::OnFadeUpdate(float alpha) {
    GetComponent<TavixSprite>()->SetAlpha(alpha);
}

}  // namespace TavixStudios::Utilities::Timeline
