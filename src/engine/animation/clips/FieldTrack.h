#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/clips/TrackTarget.h"
#include "engine/assets/Node.h"
#include "engine/base/Math.h"

namespace Engine {

/// The keys of one field of one object.
class FieldTrack {
public:
    /// Bit n stands for component n of a vector or colour.
    using Channels = unsigned;

    /// `field` is "name" or "Class.name", then perhaps a channel (".x", ".a"), then perhaps "+" or "*".
    FieldTrack(TrackTarget target, std::string_view field, const Node& keys, Ease defaultEase);

    static Ease ReadEase(const Node& node);

    const TrackTarget& Target() const { return m_Target; }
    const std::string& Field() const { return m_Field; }
    const std::string& Place() const { return m_Place; }
    Channels KeyedChannels() const { return m_Channels; }
    float EndTime() const { return m_Keys.back().time; }

    /// The keys are names, such as a sprite's, and each holds until the next.
    bool IsText() const { return m_Channels == 0; }
    const Node& TextAt(float time) const { return m_Keys[IndexAt(time)].text; }
    /// `rest` is the field's value before any animation, to which relative keys apply.
    Vector4 ValueAt(float time, Vector4 rest) const;

private:
    enum class Mode { Absolute, Added, Multiplied };

    struct Key {
        float time = 0.0f;
        Ease ease = Ease::Linear;  // of the way from the key before
        Vector4 value{0.0f};
        Node text{};
    };

    void ReadField(std::string_view field);
    void AddKey(float time, const Node& node, Ease ease);
    /// Moves the numbers as written to the channels that they stand for.
    Channels Spread(Vector4& value, int count) const;
    size_t IndexAt(float time) const;

    TrackTarget m_Target;
    std::string m_Field;
    std::string m_Place;
    Mode m_Mode = Mode::Absolute;
    int m_Channel = -1;  // when the field's name picks one
    Channels m_Channels = 0;
    std::vector<Key> m_Keys;
};

}  // namespace Engine
