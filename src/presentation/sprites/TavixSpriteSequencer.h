#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

class TavixSprite;

namespace TavixStudios::Velkar::Common {

/// Flips a sprite once through a list of names, and then back to the first.
class TavixSpriteSequencer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TavixSpriteSequencer>& fields);

    /// A sequence that is already running goes on from where it is, with the new callback.
    void PlayOnce(Engine::Action<> onEnd);
    /// Raises the end callback, even when nothing was playing.
    void Stop();

    void OnValidate() override;

private:
    void Update() override;

    std::vector<std::string> m_Sequence;
    int m_FramesPerSecond = 0;
    Engine::Ref<TavixSprite> m_TavixSprite;
    bool m_IsPlaying = false;
    int m_CurrentIndex = 0;
    float m_CurrentTime = 0.0f;
    Engine::Action<> m_OnEnd;
};

}  // namespace TavixStudios::Velkar::Common
