#pragma once

#include "core/pausing/PausableBehaviour.h"

class TavixAnimatedSprite;

namespace Tavix::Sprites::Animations {

/// Holds its object's sprite clip while the game is paused. A clip that was already paused stays so afterwards.
class TavixAnimatedSpritePauseHandler final : public PausableBehaviour {
private:
    void Awake() override;
    void OnPaused() override;
    void OnResumed() override;

    Engine::Ref<TavixAnimatedSprite> m_Sprite;
    bool m_IsPaused = false;  // by this handler
};

}  // namespace Tavix::Sprites::Animations
