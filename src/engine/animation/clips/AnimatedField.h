#pragma once

#include <memory>
#include <string>

#include "engine/animation/clips/FieldTrack.h"
#include "engine/assets/FieldBinding.h"

namespace Engine {

/// A field that tracks write. All tracks on one field share it, and so agree on its rest value: what it held when the
/// first of them was bound.
class AnimatedField {
public:
    /// Null, with a logged error, when the track fits nothing below the root.
    static std::shared_ptr<AnimatedField> Find(Ref<Transform> root, const FieldTrack& track);

    AnimatedField(Ref<Transform> target, std::string_view name);

    bool IsAlive() const { return m_Kind == Kind::Described ? bool(m_Binding) : bool(m_Target); }
    Vector4 Rest() const { return m_Rest; }
    Vector4 Get() const;
    void Set(Vector4 value, FieldTrack::Channels channels) const;
    void SetText(const Node& text) const { m_Binding.Set(text); }
    Vector4 Blend(Vector4 from, Vector4 to, float weight) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Described };

    static Kind KindOf(std::string_view name);
    int ChannelCount() const;

    Ref<Transform> m_Target;
    Kind m_Kind;
    FieldBinding m_Binding;
    Vector4 m_Rest{0.0f};
};

}  // namespace Engine
