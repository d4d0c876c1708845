/*
 * Stores a clip's frames by atlas and sprite name, expands the numbered short form and checks the
 * result. A sprite id is a position in the atlas, so a frame keeps the name and looks the id up on
 * each call. CollectNumberedFrames has to run before Validate, since a clip given as an atlas and
 * a stem has no frames until then.
 */
#include "presentation/sprites/animation/TavixSpriteAnimationClip.h"

#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

void TavixSpriteAnimationFrame::Describe(Fields<TavixSpriteAnimationFrame>& fields) {
    fields.Required("m_SpriteAtlas", &TavixSpriteAnimationFrame::m_SpriteAtlas);
    fields.Optional("m_SpriteName", &TavixSpriteAnimationFrame::m_SpriteName);
    fields.Optional("m_TriggerEvent", &TavixSpriteAnimationFrame::m_TriggerEvent);
    fields.Optional("m_EventInfo", &TavixSpriteAnimationFrame::m_EventInfo);
    fields.Optional("m_EventInt", &TavixSpriteAnimationFrame::m_EventInt);
    fields.Optional("m_EventFloat", &TavixSpriteAnimationFrame::m_EventFloat);
}

TavixSpriteAnimationFrame::TavixSpriteAnimationFrame(Ref<TavixSpriteAtlasData> atlas, int spriteId)
    : m_SpriteAtlas(atlas) {
    // The atlas has to be set by now, since without one the id can't be turned into a name and is
    // dropped.
    SetSpriteId(spriteId);
}

int TavixSpriteAnimationFrame::SpriteId() const {
    return m_SpriteAtlas ? std::max(m_SpriteAtlas->IndexOf(m_SpriteName), 0) : 0;
}

void TavixSpriteAnimationFrame::SetSpriteId(int id) {
    if (m_SpriteAtlas && id >= 0 && id < m_SpriteAtlas->SpriteCount()) m_SpriteName = m_SpriteAtlas->Sprites()[id];
}

void TavixSpriteAnimationClip::Describe(Fields<TavixSpriteAnimationClip>& fields) {
    fields.Optional("m_ClipFrames", &TavixSpriteAnimationClip::m_ClipFrames);
    fields.Optional("m_ClipName", &TavixSpriteAnimationClip::m_ClipName);
    fields.Optional("m_FPS", &TavixSpriteAnimationClip::m_FPS);
    fields.Optional("m_LoopIndexStart", &TavixSpriteAnimationClip::m_LoopIndexStart);
    fields.Optional("m_NumberOfFrameToIncrementBy", &TavixSpriteAnimationClip::m_NumberOfFrameToIncrementBy);
    fields.Optional("m_WrapMode", &TavixSpriteAnimationClip::m_WrapMode);
    fields.Optional("atlas", &TavixSpriteAnimationClip::m_NumberedAtlas);
    fields.Optional("frames", &TavixSpriteAnimationClip::m_NumberedStem);
}

void TavixSpriteAnimationClip::CollectNumberedFrames() {
    if (!m_NumberedAtlas || !m_ClipFrames.empty()) return;
    for (;;) {
        // The frame count doubles as the next number: with the stem Spark and two frames
        // collected, this looks for Spark_02. The first gap ends the search, so a Spark_03 after
        // it is not picked up.
        const int id = m_NumberedAtlas->IndexOf(fmt::format("{}_{:02}", m_NumberedStem, FrameCount()));
        if (id < 0) return;
        m_ClipFrames.emplace_back(m_NumberedAtlas, id);
    }
}

void TavixSpriteAnimationClip::Validate() const {
    if (m_ClipFrames.empty()) throw InvalidOperation(fmt::format("The sprite clip '{}' has no frames.", m_ClipName));
    for (const TavixSpriteAnimationFrame& frame : m_ClipFrames) frame.SpriteAtlas()->ExpectSprite(frame.SpriteName());
}
