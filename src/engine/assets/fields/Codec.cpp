/*
 * Turns content nodes into the engine's basic value types, one ReadBuiltIn overload per type,
 * which BuiltInCodec::Read picks by the type of the value. Vectors, rectangles, colours and
 * rotations get their numbers through ReadFloats, while curves, gradients and layer masks take
 * their notation apart themselves. Input that does not fit is reported through the node's Fail,
 * which must not return, since several functions here carry on as if the value were good.
 */
#include "engine/assets/fields/Codec.h"

namespace Engine::Detail {
namespace {

void ReadBuiltIn(std::string& text, const Node& node) {
    text = node.IsNull() ? "" : node.AsText();
}

void ReadBuiltIn(Value& value, const Node& node) {
    value = NodeToValue(node);
}

void ReadBuiltIn(Node& kept, const Node& node) {
    kept = node;
}

template <int N>
void ReadBuiltIn(glm::vec<N, float>& vector, const Node& node) {
    // Only a Vector3 may leave out its last number, and z then keeps its value: reading [1, 2]
    // into (0, 0, 5) gives (1, 2, 5).
    ReadFloats(node, &vector.x, N == 3 ? 2 : N, N);
}

void ReadBuiltIn(Vector2Int& vector, const Node& node) {
    Vector2 read;
    ReadBuiltIn(read, node);
    vector = read;
}

void ReadBuiltIn(Rect& rect, const Node& node) {
    Vector4 read;
    // Insisting on a list keeps out the single number that ReadFloats would spread over position
    // and size alike.
    ReadBuiltIn(read, node.ExpectList());
    rect = {read.x, read.y, read.z, read.w};
}

void ReadBuiltIn(Color& color, const Node& node) {
    if (node.IsNull()) node.Fail("expected a colour; one that starts with # needs quotes");
    if (node.IsScalar()) {
        const std::optional<Color> parsed = Color::TryParse(node.AsText());
        if (!parsed) node.Fail(fmt::format("'{}' is no colour", node.AsText()));
        color = *parsed;
        return;
    }
    // Starting from ones makes the colour opaque when only three channels are given.
    Vector4 channels(1.0f);
    ReadFloats(node, &channels.x, 3, 4);
    color = Color::FromVector(channels);
}

void ReadBuiltIn(Quaternion& rotation, const Node& node) {
    Vector3 angles;
    // A single number has to be caught here, because ReadFloats would turn the object about all
    // three axes by it.
    if (node.IsScalar()) {
        angles.z = node.AsFloat();
    } else {
        ReadFloats(node, &angles.x, 3, 3);
    }
    rotation = Quaternions::Euler(angles);
}

AnimationCurve ReadStraightCurve(const Node& node) {
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < node.Size(); ++i) {
        Keyframe key{node.KeyNodeAt(i).AsFloat(), node[i].AsFloat()};
        if (i > 0) {
            if (key.time <= keys.back().time) node[i].Fail("the keys of a curve go in time order");
            // One slope serves both ends of a segment, which makes it straight. For {0: 0, 0.3: 1,
            // 1: 0} the slopes are 1 / 0.3 = 3.33 and -1 / 0.7 = -1.43. The check above also keeps
            // the divisor from being zero.
            key.inTangent = keys.back().outTangent = (key.value - keys.back().value) / (key.time - keys.back().time);
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

void ReadBuiltIn(AnimationCurve& curve, const Node& node) {
    if (node.IsScalar()) {
        curve = AnimationCurve::Constant(0.0f, 1.0f, node.AsFloat());
    } else if (node.IsMap()) {
        curve = ReadStraightCurve(node);
    } else {
        std::vector<Keyframe> keys;
        for (const Node& item : node.Items()) {
            Vector4 key;
            ReadFloats(item.ExpectList(), &key.x, 2, 4);
            // With three numbers the one slope counts for both sides of the key.
            keys.push_back({key.x, key.y, key.z, item.Size() == 3 ? key.z : key.w});
        }
        curve = AnimationCurve(std::move(keys));
        for (size_t i = 0; i < node.Size(); ++i) {
            // Keys of two numbers name no slopes, so they get theirs here, once the curve holds
            // all its keys.
            if (node[i].Size() == 2) curve.SmoothTangents(static_cast<int>(i));
        }
    }
}

void ReadBuiltIn(Gradient& gradient, const Node& node) {
    gradient = {};
    // Colour and alpha are kept as separate keys at the same time, so the colour key is made
    // opaque and the alpha goes into its own list.
    const auto addKey = [&](float time, const Node& value) {
        Color color;
        ReadBuiltIn(color, value);
        gradient.colorKeys.push_back({color.WithAlpha(1.0f), time});
        gradient.alphaKeys.push_back({color.a, time});
    };
    if (node.IsScalar()) addKey(0.0f, node);
    for (size_t i = 0; i < node.Size(); ++i) {
        if (node.IsList()) {
            // Three colours land at 0, 0.5 and 1. The max keeps a single colour from dividing by
            // zero and puts it at 0.
            addKey(static_cast<float>(i) / std::max<size_t>(node.Size() - 1, 1), node[i]);
        } else if (node.KeyAt(i) == "stepped") {
            gradient.isStepped = node[i].AsBool();
        } else {
            addKey(node.KeyNodeAt(i).AsFloat(), node[i]);
        }
    }
}

void ReadBuiltIn(LayerMask& mask, const Node& node) {
    if (const Node* excluded = node.IsMap() ? node.Find("except") : nullptr) {
        ReadBuiltIn(mask, *excluded);
        // The excluded layers are read in any notation this function accepts, then flipped, so
        // {except: [A, B]} gives every layer but those two.
        mask.bits = ~mask.bits;
        return;
    }
    mask = {};
    for (const Node& item : node.Items()) {
        LayerMask one;
        ReadBuiltIn(one, item);
        mask = mask | one;
    }
    if (!node.IsScalar()) return;
    mask = node.AsText() == "all" ? LayerMask::All() : LayerMask::Of({node.AsText()});
    if (mask.bits == 0) node.Fail(fmt::format("there is no layer '{}'", node.AsText()));
}

}  // namespace

std::int64_t ReadInteger(const Node& node, const ContentReader& reader, double lowest, double highest) {
    const double number = node.AsDouble();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(number >= lowest && number <= highest)) node.Fail(fmt::format("{} is out of range", node.AsText()));
    const bool hasFraction = node.AsText().find_first_of(".eE") != std::string::npos;
    // Lenient content may write 2.0 or 1e3 for a whole number; a real fraction is cut towards
    // zero, 2.9 to 2. The bound keeps the cast within 64 bits. Plain digits go to AsInteger, since
    // a double cannot hold every large integer exactly.
    return hasFraction && reader.isLenient && std::abs(number) < 1e18 ? static_cast<std::int64_t>(number)
                                                                      : node.AsInteger();
}

std::int64_t ReadEnum(const Node& node, const ContentReader& reader, const EnumTable& names) {
    if (reader.isLenient) {
        if (const auto value = names.TryParse(node.AsText(), true)) return *value;
    } else if (const EnumTable::Member* member = names.Find(std::string_view(node.AsText()))) {
        return member->value;
    }
    node.Fail(fmt::format("'{}' is no member of {}", node.AsText(), names.TypeName()));
}

void ReadFloats(const Node& node, float* values, size_t fewest, size_t count) {
    if (node.IsScalar()) {
        std::fill_n(values, count, node.AsFloat());
    } else if (node.IsMap()) {
        for (size_t i = 0; i < node.Size(); ++i) {
            // The position modulo 4 is the channel: 'g' is found at 5 and gives 1, the same as
            // 'y'. The length test is needed because find also accepts longer runs such as "xy".
            // For a Vector2, 'z' gives 2 and is refused. Channels that are not named keep their
            // values.
            const size_t place = std::string_view("xyzwrgba").find(node.KeyAt(i));
            if (node.KeyAt(i).size() != 1 || place == std::string_view::npos || place % 4 >= count) {
                node[i].Fail(fmt::format("there is no channel '{}'", node.KeyAt(i)));
            }
            values[place % 4] = node[i].AsFloat();
        }
    } else {
        if (node.Size() < fewest || node.Size() > count) node.Fail(fmt::format("expected {} numbers", count));
        for (size_t i = 0; i < node.Size(); ++i) values[i] = node[i].AsFloat();
    }
}

Value WriteFloats(const float* values, std::string_view names) {
    Table table;
    for (size_t i = 0; i < names.size(); ++i) table.Set(names.substr(i, 1), values[i]);
    return table;
}

// The overloads must be declared above this template: lookup by argument searches the namespaces
// of the value types, not this one, so a later overload would not be found.
template <class T>
void BuiltInCodec<T>::Read(T& value, const Node& node, ContentReader&) {
    ReadBuiltIn(value, node);
}

// The body of Read is visible only in this file, so a type whose codec derives from BuiltInCodec
// needs a line here or it will not link.
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Value>;
template struct BuiltInCodec<Node>;
template struct BuiltInCodec<Vector2>;
template struct BuiltInCodec<Vector3>;
template struct BuiltInCodec<Vector4>;
template struct BuiltInCodec<Vector2Int>;
template struct BuiltInCodec<Rect>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Quaternion>;
template struct BuiltInCodec<AnimationCurve>;
template struct BuiltInCodec<Gradient>;
template struct BuiltInCodec<LayerMask>;

}  // namespace Engine::Detail
