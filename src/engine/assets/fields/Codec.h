#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/assets/fields/FieldTable.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Layers.h"

namespace Engine {

template <class Record>
const FieldTable& FieldsOf();

/// How values of a type are read from content. Specialize it for a type with a notation of its own. Only Read is a
/// must: without Copy values are assigned, without Write they are null in JSON, and without kChannels, GetChannels and
/// SetChannels clips can only step them. As it stands it serves records: plain types with a static Describe.
template <class T>
struct Codec {
    static void Read(T& value, const Node& node, ContentReader& reader) {
        FieldsOf<T>().Read(&value, node, reader, TypeName<T>());
    }
    static void Copy(T& to, const T& from, const RefMap& counterparts) { FieldsOf<T>().Copy(&to, &from, counterparts); }
    static Value Write(const T& value) { return FieldsOf<T>().Write(&value); }
};

template <class T>
void CopyField(T& to, const T& from, const RefMap& counterparts) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(to, from, counterparts);
    } else {
        to = from;
    }
}

template <class T>
Value WriteField(const T& value) {
    if constexpr (requires { &Codec<T>::Write; }) return Codec<T>::Write(value);
    return {};
}

template <class T>
T ReadField(const Node& node, ContentReader& reader) {
    T value{};
    Codec<T>::Read(value, node, reader);
    return value;
}

namespace Detail {

template <class T>
constexpr FieldType MakeFieldType() {
    FieldType type{[](void* value, const Node& node, ContentReader& reader) {
                       Codec<T>::Read(*static_cast<T*>(value), node, reader);
                   },
                   [](void* to, const void* from, const RefMap& counterparts) {
                       CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), counterparts);
                   },
                   [](const void* value) { return WriteField(*static_cast<const T*>(value)); }};
    if constexpr (requires { Codec<T>::kChannels; }) {
        type.channelCount = Codec<T>::kChannels;
        type.getChannels = [](const void* value, float* out) {
            Codec<T>::GetChannels(*static_cast<const T*>(value), out);
        };
        type.setChannels = [](void* value, const float* in) { Codec<T>::SetChannels(*static_cast<T*>(value), in); };
    }
    return type;
}

std::int64_t ReadInteger(const Node& node, const ContentReader& reader, double lowest, double highest);
std::int64_t ReadEnum(const Node& node, const ContentReader& reader, const EnumTable& names);
/// One number for all, or a list of `fewest` to `count`, which leaves the rest as they were.
void ReadFloats(const Node& node, float* values, size_t fewest, size_t count);
Value WriteFloats(const float* values, std::string_view names);

/// For the types whose reading is written out in Codec.cpp.
template <class T>
struct BuiltInCodec {
    static void Read(T& value, const Node& node, ContentReader& reader);
};

template <class T>
struct ChannelCodec : BuiltInCodec<T> {
    static constexpr int kChannels = sizeof(T) / sizeof(float);
    static void GetChannels(const T& value, float* channels) { std::memcpy(channels, &value, sizeof(T)); }
    static void SetChannels(T& value, const float* channels) {
        std::memcpy(static_cast<void*>(&value), channels, sizeof(T));
    }
    static Value Write(const T& value) {
        float channels[kChannels];
        GetChannels(value, channels);
        return WriteFloats(channels, std::string_view(std::is_same_v<T, Color> ? "rgba" : "xyzw", kChannels));
    }
};

template <class Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static void Read(Map& map, const Node& node, ContentReader& reader) {
        map = Map();
        for (size_t i = 0; i < node.ExpectMap().Size(); ++i) {
            Codec<Mapped>::Read(map[ReadField<Key>(node.KeyNodeAt(i), reader)], node[i], reader);
        }
    }
    static void Copy(Map& to, const Map& from, const RefMap& counterparts) {
        to = Map();
        for (const auto& [key, value] : from) CopyField(to[key], value, counterparts);
    }
    static Value Write(const Map& map) {
        Table table;
        for (const auto& [key, value] : map) table.Set(Value(key).ToString(), WriteField(value));
        return table;
    }
};

/// For std::optional and std::shared_ptr: null is none.
template <class Holder, class T>
struct NullableCodec {
    static T& Renew(Holder& holder) {
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            return holder.emplace();
        } else {
            return *(holder = Holder(new T()));
        }
    }
    static void Read(Holder& holder, const Node& node, ContentReader& reader) {
        node.IsNull() ? holder.reset() : Codec<T>::Read(Renew(holder), node, reader);
    }
    static void Copy(Holder& to, const Holder& from, const RefMap& counterparts) {
        from ? CopyField(Renew(to), *from, counterparts) : to.reset();
    }
    static Value Write(const Holder& holder) { return holder ? WriteField(*holder) : Value(); }
};

}  // namespace Detail

template <class T>
inline constexpr FieldType kFieldType = Detail::MakeFieldType<T>();

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node, ContentReader& reader) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_same_v<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            value =
                static_cast<T>(Detail::ReadInteger(node, reader, Limits::min(), static_cast<double>(Limits::max())));
        } else {
            value = static_cast<T>(node.AsDouble());
        }
    }
    static Value Write(T value) { return value; }

    static constexpr int kChannels = 1;
    static void GetChannels(T value, float* channels) { *channels = static_cast<float>(value); }
    static void SetChannels(T& value, const float* channels) {
        value = std::is_integral_v<T> ? static_cast<T>(Mathf::RoundToInt(*channels)) : static_cast<T>(*channels);
    }
};

/// Content writes a member's name. JSON may give the name or the number, and gets the number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static_assert(NamedEnum<T>, "An enumeration needs ENGINE_ENUM to be a field.");
    static void Read(T& value, const Node& node, ContentReader& reader) {
        value = static_cast<T>(Detail::ReadEnum(node, reader, EnumTableOf<T>()));
    }
    static Value Write(T value) { return static_cast<std::int64_t>(value); }
};

template <>
struct Codec<std::string> : Detail::BuiltInCodec<std::string> {
    static Value Write(const std::string& text) { return text; }
};

template <>
struct Codec<Value> : Detail::BuiltInCodec<Value> {
    static Value Write(const Value& value) { return value; }
};

template <>
struct Codec<Table> : Detail::MapCodec<Table> {};

/// `[x, y]`, `[x, y, z]` (z may be left out), or one number for every axis.
template <>
struct Codec<Vector2> : Detail::ChannelCodec<Vector2> {};
template <>
struct Codec<Vector3> : Detail::ChannelCodec<Vector3> {};
template <>
struct Codec<Vector4> : Detail::ChannelCodec<Vector4> {};
template <>
struct Codec<Vector2Int> : Detail::BuiltInCodec<Vector2Int> {};
/// `[x, y, width, height]`
template <>
struct Codec<Rect> : Detail::ChannelCodec<Rect> {};
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`
template <>
struct Codec<Color> : Detail::ChannelCodec<Color> {};

/// Degrees about z, or `[x, y, z]` Euler angles, which are also its channels.
template <>
struct Codec<Quaternion> : Detail::BuiltInCodec<Quaternion> {
    static constexpr int kChannels = 3;
    static void GetChannels(Quaternion value, float* channels) {
        Codec<Vector3>::GetChannels(Quaternions::ToEuler(value), channels);
    }
    static void SetChannels(Quaternion& value, const float* in) { value = Quaternions::Euler(in[0], in[1], in[2]); }
};

/// `{0: 0, 0.3: 1, 1: 0}` joins its keys with straight lines, `[[time, value], ...]` smoothly, and
/// `[[time, value, inSlope, outSlope], ...]` as given. One number is a constant.
template <>
struct Codec<AnimationCurve> : Detail::BuiltInCodec<AnimationCurve> {};
/// `{0: "#ffffff", 1: "#ff000000"}`, with `stepped: true` for hard edges; a list of evenly spread colours; or one
/// colour.
template <>
struct Codec<Gradient> : Detail::BuiltInCodec<Gradient> {};
template <>
struct Codec<LayerMask> : Detail::BuiltInCodec<LayerMask> {};
/// Kept as written, for a class that reads it later.
template <>
struct Codec<Node> : Detail::BuiltInCodec<Node> {};

/// `./Child`, `../Sibling`, `/From/The/Root` or `.` within a file; else a resource path, or an asset's fields inline.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, ContentReader& reader) {
        ref = node.IsNull() ? nullptr : reader.Resolve(node, typeid(T)).template As<T>();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const RefMap& counterparts) {
        const Ref<Object> counterpart = counterparts.Find(from.GetHandle());
        to = counterpart ? counterpart.As<T>() : from;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, ContentReader& reader) {
        std::vector<T> read;
        for (const Node& item : node.ExpectList().Items()) {
            read.push_back(item.IsNull() && reader.isLenient ? T{} : ReadField<T>(item, reader));
        }
        list = std::move(read);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const RefMap& counterparts) {
        if constexpr (requires { &Codec<T>::Copy; }) {
            to = std::vector<T>(from.size());
            for (size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], counterparts);
        } else {
            to = from;
        }
    }
    static Value Write(const std::vector<T>& list) {
        List values;
        for (const T& item : list) values.push_back(WriteField(item));
        return values;
    }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& items, const Node& node, ContentReader& reader) {
        if (node.ExpectList().Size() != Count) node.Fail("expected " + std::to_string(Count) + " items");
        for (size_t i = 0; i < Count; ++i) Codec<T>::Read(items[i], node[i], reader);
    }
    static void Copy(std::array<T, Count>& to, const std::array<T, Count>& from, const RefMap& counterparts) {
        for (size_t i = 0; i < Count; ++i) CopyField(to[i], from[i], counterparts);
    }
};

template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> : Detail::MapCodec<OrderedMap<Key, Mapped>> {};
template <class Key, class Mapped>
struct Codec<std::map<Key, Mapped>> : Detail::MapCodec<std::map<Key, Mapped>> {};
template <class T>
struct Codec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, T> {};

}  // namespace Engine
