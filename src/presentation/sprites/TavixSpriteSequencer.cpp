/*
 * Counts play time in seconds and turns it into an index into a list of sprite names. Update moves
 * the index on while m_IsPlaying is set, and after the last name calls Stop, which rewinds time
 * and index and raises the callback given to PlayOnce.
 */
#include "presentation/sprites/TavixSpriteSequencer.h"

#include "engine/scene/Time.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(TavixSpriteSequencer, Component);

void TavixSpriteSequencer::Describe(Fields<TavixSpriteSequencer>& fields) {
    fields.Optional("m_Sequence", &TavixSpriteSequencer::m_Sequence);
    fields.Optional("m_FramesPerSecond", &TavixSpriteSequencer::m_FramesPerSecond);
    fields.Required("m_TavixSprite", &TavixSpriteSequencer::m_TavixSprite);
    fields.Optional("m_IsPlaying", &TavixSpriteSequencer::m_IsPlaying);
}

void TavixSpriteSequencer::PlayOnce(Action<> onEnd) {
    m_OnEnd = std::move(onEnd);
    m_IsPlaying = true;
}

void TavixSpriteSequencer::Stop() {
    m_CurrentIndex = 0;
    m_CurrentTime = 0.0f;
    m_IsPlaying = false;
    m_OnEnd();
}

void TavixSpriteSequencer::OnValidate() {
    if (m_Sequence.empty() || m_FramesPerSecond <= 0)
        throw InvalidOperation("A sequence needs names and a rate above 0.");
    for (const std::string& name : m_Sequence) m_TavixSprite->AtlasData()->ExpectSprite(name);
}

void TavixSpriteSequencer::Update() {
    if (!m_IsPlaying) return;
    m_CurrentTime += Time::DeltaTime();
    m_CurrentIndex = Mathf::FloorToInt(m_CurrentTime * static_cast<float>(m_FramesPerSecond));
    // At 10 frames a second and with 3 names, 0.35 s gives index 3. Stop sets it to 0 before the
    // lookup below, which then shows the first name again.
    if (m_CurrentIndex >= std::ssize(m_Sequence)) Stop();
    m_TavixSprite->SwitchSprite(m_Sequence.at(m_CurrentIndex));
}

}  // namespace TavixStudios::Velkar::Common
