/*
 * Parses the keys of one field and works out its value at a given time. The constructor reads the
 * field's name first, because the channel found there decides where AddKey puts single numbers.
 * AddKey keeps the times rising and the channels alike across keys, which the search in IndexAt
 * and the blending in ValueAt depend on. Names are kept as text keys with no channels.
 */
#include "engine/animation/clips/FieldTrack.h"

#include <algorithm>

#include "engine/base/Color.h"

namespace Engine {
namespace {

// Quoting makes a name of the word: "true" in quotes is text, not a flag.
bool IsFlag(const Node& node) {
    return node.IsScalar() && !node.IsQuoted() && (node.AsText() == "true" || node.AsText() == "false");
}

/// Appends the numbers that one scalar stands for. False when it is a name.
bool ReadNumbers(const Node& node, std::vector<float>& numbers) {
    const std::string& text = node.AsText();
    if (IsFlag(node)) {
        numbers.push_back(node.AsBool() ? 1.0f : 0.0f);
    } else if (node.IsNumber()) {
        numbers.push_back(node.AsFloat());
    } else if (text.starts_with('#')) {
        const auto color = Color::TryParse(text);
        if (!color) node.Fail(fmt::format("\"{}\" is not a colour", text));
        numbers.insert(numbers.end(), {color->r, color->g, color->b});
        // The sizeof of a literal counts its closing zero, which here stands in for the '#':
        // "#RGBA" has 5 characters, as does sizeof "RGBA". Colours without alpha add three
        // numbers, so their track leaves alpha alone.
        if (text.size() == sizeof "RGBA" || text.size() == sizeof "RRGGBBAA") numbers.push_back(color->a);
    } else {
        return false;
    }
    return true;
}

}  // namespace

Ease FieldTrack::ReadEase(const Node& node) {
    const auto ease = TryParseEnum<Ease>(node.AsText());
    if (!ease) node.Fail(fmt::format("\"{}\" is not an ease", node.AsText()));
    return *ease;
}

FieldTrack::FieldTrack(TrackTarget target, std::string_view field, const Node& keys, Ease defaultEase)
    : m_Target(std::move(target)), m_Place(keys.Place()) {
    ReadField(field);
    if (!keys.IsMap()) {
        // A bare value is a track with one key at time 0.
        AddKey(0.0f, keys, defaultEase);
        return;
    }
    // Read before the keys, so it applies to them all wherever it is written.
    if (const Node* ease = keys.Find("ease")) defaultEase = ReadEase(*ease);
    for (size_t i = 0; i < keys.Size(); ++i) {
        if (keys.KeyAt(i) != "ease") AddKey(keys.KeyNodeAt(i).AsFloat(), keys[i], defaultEase);
    }
    if (m_Keys.empty()) keys.Fail("a track needs a key");
}

void FieldTrack::ReadField(std::string_view field) {
    // The sign comes last, so it must go before the channel can be seen: "position.x+" becomes
    // "position.x", then "position".
    if (field.ends_with('+') || field.ends_with('*')) {
        m_Mode = field.ends_with('+') ? Mode::Added : Mode::Multiplied;
        field.remove_suffix(1);
    }
    if (field.size() > 2 && field[field.size() - 2] == '.') {
        if (const size_t letter = std::string_view("xyzwrgba").find(field.back()); letter != std::string_view::npos) {
            // Both spellings share the four components: "a" is at 7 and gives channel 3, just like
            // "w".
            m_Channel = static_cast<int>(letter % 4);
            field.remove_suffix(2);
        }
    }
    m_Field = field;
}

void FieldTrack::AddKey(float time, const Node& node, Ease ease) {
    if (time < 0.0f || (!m_Keys.empty() && time <= EndTime())) node.Fail("key times must rise from 0");

    // Flags jump from one value to the next, whatever ease the track has.
    Key key{time, IsFlag(node) ? Ease::Step : ease};
    std::vector<float> numbers;
    if (node.IsList()) {
        for (const Node& item : node.Items()) {
            // A word within a list is the ease for that key alone, as in [1, 2, Step].
            if (!ReadNumbers(item, numbers)) key.ease = ReadEase(item);
        }
        // More than four would run past the Vector4 that they are copied into.
        if (numbers.empty() || numbers.size() > 4) node.Fail("a key holds one to four numbers");
    } else if (!ReadNumbers(node, numbers)) {
        key.text = node;
    }
    std::ranges::copy(numbers, &key.value[0]);

    const Channels channels = Spread(key.value, static_cast<int>(numbers.size()));
    // Text has no channels, so this also refuses a mix of names and numbers.
    if (!m_Keys.empty() && channels != m_Channels) node.Fail("the keys of a track must be of one kind and size");
    m_Channels = channels;

    // A flag whose first key comes later has the other value until then.
    if (m_Keys.empty() && time > 0.0f && IsFlag(node)) m_Keys.push_back({0.0f, Ease::Step, 1.0f - key.value});
    m_Keys.push_back(std::move(key));
}

FieldTrack::Channels FieldTrack::Spread(Vector4& value, int count) const {
    // Three numbers give 0b111, and none, for text, gives 0.
    if (count != 1) return (1u << count) - 1;
    // One number fills every component, so it is in place whichever channels are chosen below: the
    // named one, else z for rotation, x and y for scale, or x.
    value = Vector4(value.x);
    if (m_Channel >= 0) return 1u << m_Channel;
    if (m_Field == "rotation") return 0b100;
    return m_Field == "scale" ? 0b011 : 0b001;
}

size_t FieldTrack::IndexAt(float time) const {
    // Finds the last key at or before the time: with keys at 0, 1 and 2, time 1 gives index 1. A
    // time before the first key gives 0.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    return next == m_Keys.begin() ? 0 : next - m_Keys.begin() - 1;
}

Vector4 FieldTrack::ValueAt(float time, Vector4 rest) const {
    const size_t index = IndexAt(time);
    const Key& key = m_Keys[index];
    Vector4 value = key.value;
    // Before the first key and after the last, the nearest key's value holds.
    if (index + 1 < m_Keys.size() && time > key.time) {
        const Key& next = m_Keys[index + 1];
        // The ease belongs to the key being approached. Linear from 2 at time 1 to 6 at time 3
        // gives 4 at time 2.
        value += (next.value - value) * EvaluateEaseAt(next.ease, time - key.time, next.time - key.time);
    }
    if (m_Mode == Mode::Absolute) return value;
    return m_Mode == Mode::Added ? rest + value : rest * value;
}

}  // namespace Engine
