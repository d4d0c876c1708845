#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"

namespace Engine {

class AnimatedField;

/// Writes clips onto one tree of objects. What the last clip keyed and the present one does not goes back to rest,
/// so a clip need key only what it moves.
class Pose {
public:
    explicit Pose(Ref<Transform> root) : m_Root(root) {}

    Ref<Transform> Root() const { return m_Root; }
    Ref<AnimationClip> Clip() const { return m_Clip; }

    /// Makes this the present clip, and the fields' present values the start of its fade.
    void Begin(Ref<AnimationClip> clip);
    /// `weight` runs from 0 to 1 as the clip fades in.
    void Sample(float time, float weight);
    void ReturnToRest();

private:
    using Fields = std::vector<std::shared_ptr<AnimatedField>>;

    struct Link {
        std::shared_ptr<AnimatedField> field;
        const FieldTrack* track;  // of m_Clip; null for channels on their way back to rest
        FieldTrack::Channels channels;
        Vector4 fadeStart{0.0f};
        const Node* shownText = nullptr;
    };

    /// One for each track of the clip; null where the track has no target.
    const Fields& FieldsOf(Ref<AnimationClip> clip);
    static void Write(Link& link, float time, float weight);

    Ref<Transform> m_Root;
    Ref<AnimationClip> m_Clip;
    std::vector<Link> m_Links;
    std::vector<std::pair<Ref<AnimationClip>, Fields>> m_BoundClips;
};

}  // namespace Engine
