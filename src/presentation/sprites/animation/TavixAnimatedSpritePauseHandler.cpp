/*
 * Passes the game's pauses on to the sprite on the same object, and resumes just what it paused
 * itself.
 */
#include "presentation/sprites/animation/TavixAnimatedSpritePauseHandler.h"

#include "engine/assets/Fields.h"
#include "presentation/sprites/animation/TavixAnimatedSprite.h"

namespace Tavix::Sprites::Animations {

ENGINE_CLASS(TavixAnimatedSpritePauseHandler, PausableBehaviour);

void TavixAnimatedSpritePauseHandler::Awake() {
    m_Sprite = GetComponent<TavixAnimatedSprite>();
}

void TavixAnimatedSpritePauseHandler::OnPaused() {
    // A sprite that isn't playing is left unmarked, so OnResumed won't set it going.
    if (!m_Sprite || !m_Sprite->IsPlaying()) return;
    m_Sprite->Pause();
    m_IsPaused = true;
}

void TavixAnimatedSpritePauseHandler::OnResumed() {
    if (std::exchange(m_IsPaused, false) && m_Sprite) m_Sprite->Resume();
}

}  // namespace Tavix::Sprites::Animations
