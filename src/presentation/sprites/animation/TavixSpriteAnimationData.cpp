/*
 * Holds the clips of a sprite, finds them by name, and has them expanded after loading and checked
 * on validation.
 */
#include "presentation/sprites/animation/TavixSpriteAnimationData.h"

#include "engine/assets/Fields.h"

using namespace Engine;

ENGINE_CLASS(TavixSpriteAnimationData, Component);

void TavixSpriteAnimationData::Describe(Fields<TavixSpriteAnimationData>& fields) {
    fields.Optional("m_AnimationClips", &TavixSpriteAnimationData::m_AnimationClips);
}

int TavixSpriteAnimationData::GetClipIdByName(std::string_view name) const {
    // Names need not be unique here; of two clips with the same name, the one with the lower id is
    // found.
    for (int id = 0; id < std::ssize(m_AnimationClips); ++id) {
        if (m_AnimationClips[id]->ClipName() == name) return id;
    }
    return -1;
}

void TavixSpriteAnimationData::OnAfterLoad() {
    for (const auto& clip : m_AnimationClips) clip->CollectNumberedFrames();
}

void TavixSpriteAnimationData::OnValidate() {
    for (const auto& clip : m_AnimationClips) clip->Validate();
}
