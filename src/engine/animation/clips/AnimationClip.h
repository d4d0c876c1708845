#pragma once

#include <vector>

#include "engine/animation/clips/Cue.h"
#include "engine/animation/clips/FieldTrack.h"
#include "engine/assets/ISelfReading.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// Keyed fields and cues for a tree of objects. docs/engine/animation.md shows how one is written.
class AnimationClip final : public Asset, public ISelfReading {
public:
    /// The clip at the resource path that a node names, or else the one written in it, which `owner` then keeps.
    static Ref<AnimationClip> FromNode(const Node& node, std::vector<Owned<AnimationClip>>& owner);

    /// In seconds at speed 1: the last key's time unless another length is written.
    float Length() const { return m_Length; }
    float Speed() const { return m_Speed; }
    bool IsLooping() const { return m_IsLooping; }
    const std::vector<FieldTrack>& Tracks() const { return m_Tracks; }

    /// Raises the cues after `from` (or at it) and up to `to`, in the order of their times.
    void RaiseCues(Ref<Transform> root, float from, float to, bool includesFrom) const;
    /// Logs an error for each track that finds nothing to act on below that root.
    void Validate(Ref<Transform> root) const;

    void Read(const Node& node) override;

private:
    void ReadTrack(std::string_view name, const Node& keys, Ease ease);

    std::vector<FieldTrack> m_Tracks;
    std::vector<Cue> m_Cues;
    float m_Length = 0.0f;
    float m_Speed = 1.0f;
    bool m_IsLooping = false;
};

}  // namespace Engine
