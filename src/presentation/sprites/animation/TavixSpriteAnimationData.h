#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/sprites/animation/TavixSpriteAnimationClip.h"

/// The clips of an animated sprite. A clip's id is its index.
class TavixSpriteAnimationData final : public Engine::Component {
public:
    using Clips = std::vector<std::shared_ptr<TavixSpriteAnimationClip>>;

    static void Describe(Engine::Fields<TavixSpriteAnimationData>& fields);

    TavixSpriteAnimationData() : Component(Passive{}) {}

    const Clips& AnimationClips() const { return m_AnimationClips; }
    /// -1 when no clip has the name.
    int GetClipIdByName(std::string_view name) const;

    void OnAfterLoad() override;
    void OnValidate() override;

private:
    Clips m_AnimationClips;
};
