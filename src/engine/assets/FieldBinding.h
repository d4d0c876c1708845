#pragma once

#include "engine/assets/fields/FieldTable.h"

namespace Engine {

/// A described field of one object, found once by name and then read and written cheaply, as tracks do. Writing calls
/// the object's OnFieldsChanged. It tests false when the field is unknown or the object is gone, and then does nothing.
class FieldBinding {
public:
    static constexpr int kMostChannels = 4;

    FieldBinding() = default;
    /// "color" binds the whole field; "color.a" or "position.x" one channel of it.
    FieldBinding(Ref<Object> target, std::string_view name);

    explicit operator bool() const { return m_Field && m_Target; }
    Ref<Object> Target() const { return m_Target; }

    /// How many floats Get and Set move: 1 for numbers and bools (true from above a half), 3 for a rotation's Euler
    /// angles, 0 for a field that can only be given a node.
    int ChannelCount() const;
    void Get(float* channels) const;
    void Set(const float* channels) const;
    /// Sets the whole field as loading would. Throws ContentError for a node that does not fit.
    void Set(const Node& node) const;

private:
    Ref<Object> m_Target;
    const Field* m_Field = nullptr;
    int m_Channel = -1;  // all of them
};

}  // namespace Engine
