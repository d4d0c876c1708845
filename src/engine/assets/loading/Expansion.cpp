/*
 * Merges a file and all that it extends into one node tree. File() fills a stored file's params
 * and passes it to Object(), which goes back to File() for the base and then lays its own keys
 * over the result. The deepest base is therefore built first, and the file that was asked for has
 * the last word. Filling comes before `extends` is read, so the base's path and its `with` may
 * themselves contain params.
 */
#include "engine/assets/loading/Expansion.h"

#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

// Counts files that are being expanded inside one another, not files in total. The 33rd level
// fails, which ends a circle of `extends` that would otherwise recurse without end.
constexpr int kDeepestExtension = 32;

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.AsText() == "remove";
}

/// Numbers and parameters with + - * / between them, set apart by spaces and worked from left to right.
Node Calculate(const Node& parameters, const std::string& sum, const Node& place) {
    // Words at even positions are numbers and those at odd positions operators. With a param
    // `width` of 4, "width + 2 * 3" gives (4 + 2) * 3 = 18, as * does not bind tighter than +.
    const std::vector<std::string> words = Strings::Split(sum, ' ', Strings::Empty::Remove);
    const auto number = [&](size_t index) {
        // A sum that ends in an operator, such as "4 +", asks for a word past the end and fails
        // here.
        if (index >= words.size()) place.Fail(fmt::format("'{}' lacks a number", sum));
        const Node* parameter = parameters.Find(words[index]);
        if (const auto value = TryParse<float>(parameter ? parameter->AsText() : words[index])) return *value;
        place.Fail(fmt::format("'{}' is neither a number nor a param that holds one", words[index]));
    };

    float result = number(0);
    for (size_t i = 1; i < words.size(); i += 2) {
        const float operand = number(i + 1);
        if (words[i] == "+" || words[i] == "-") {
            result += words[i] == "+" ? operand : -operand;
        } else if (words[i] == "*" || words[i] == "/") {
            result = words[i] == "*" ? result * operand : result / operand;
        } else {
            place.Fail(fmt::format("'{}' is not one of + - * /", words[i]));
        }
    }
    // Left unquoted so that it still reads as a number, and given the line and file of the sum so
    // that a later fault points there.
    Node answer = Node::Scalar(fmt::format("{}", result), false, place.Line());
    answer.SetFile(place.File());
    return answer;
}

// The whole text is tried as a name first. Only text with a space can be a sum, so "a+b" is looked
// up as one name and fails.
Node Parameter(const Node& parameters, const std::string& name, const Node& place) {
    if (const Node* value = parameters.Find(name)) return *value;
    if (name.find(' ') != std::string::npos) return Calculate(parameters, name, place);
    place.Fail(fmt::format("'{}' is not among this file's params", name));
}

// With `kind` Road and `n` 2, "$(kind)_$(n)" becomes "Road_2". A null param leaves nothing in its
// place, and a "$(" that is never closed stays as it is written.
std::string FillText(std::string text, const Node& parameters, const Node& place) {
    for (size_t open = 0; (open = text.find("$(", open)) != std::string::npos;) {
        const size_t close = text.find(')', open);
        if (close == std::string::npos) break;
        const Node value = Parameter(parameters, text.substr(open + 2, close - open - 2), place);
        const std::string filling = value.IsNull() ? "" : value.AsText();
        text.replace(open, close + 1 - open, filling);
        // Going on behind the filling keeps a "$(" inside a param's value from being filled again,
        // which might never end.
        open += filling.size();
    }
    return text;
}

/// A scalar that is only "$(name)" becomes the parameter's whole value, be it a list or a map.
Node Fill(const Node& node, const Node& parameters) {
    if (node.IsScalar()) {
        const std::string& text = node.AsText();
        // The first ")" must also be the last character. "$(size)" passes and gives the name
        // "size"; "$(a)$(b)" has its first ")" at index 3 of 8 characters and is filled as text
        // instead.
        if (text.starts_with("$(") && text.find(')') == text.size() - 1) {
            return Parameter(parameters, text.substr(2, text.size() - 3), node);
        }
        if (text.find("$(") == std::string::npos) return node;
    }
    Node filled = node.IsScalar()
                      ? Node::Scalar(FillText(node.AsText(), parameters, node), node.IsQuoted(), node.Line())
                      : Node(node.GetKind(), node.Line());
    // ObjectBuilder compares a node's file to find what "/" refers to, so a rebuilt node has to
    // keep it.
    filled.SetFile(node.File());
    for (size_t i = 0; i < node.Size(); ++i) {
        if (node.IsList()) filled.Append(Fill(node[i], parameters));
        // Keys are filled too, so a param can name a child or a component.
        if (node.IsMap()) filled.Set(FillText(node.KeyAt(i), parameters, node[i]), Fill(node[i], parameters));
    }
    return filled;
}

class Expander {
public:
    Node File(std::string_view path, const Node& arguments, const Node& place) {
        const Node* written = AppState<ResourceStore>().FindNode(path);
        if (!written) place.Fail(fmt::format("there is no file '{}' to extend", path));
        if (++m_Depth > kDeepestExtension) place.Fail(fmt::format("'{}' extends itself", path));

        // The file's `params` are both the defaults and the full list of names that `with` may
        // set.
        Node parameters = written->Find("params") ? written->Find("params")->ExpectMap() : Node();
        for (size_t i = 0; i < arguments.ExpectMap().Size(); ++i) {
            if (!parameters.Find(arguments.KeyAt(i))) {
                arguments[i].Fail(fmt::format("'{}' has no parameter '{}'", path, arguments.KeyAt(i)));
            }
            parameters.Set(arguments.KeyAt(i), arguments[i]);
        }
        Node own = written->ExpectMap();
        own.Remove("params");
        // A file without `params` is not filled at all, and a "$(" in it remains plain text.
        Node expanded = Object(parameters.IsNull() ? own : Fill(own, parameters));

        Node source;
        source.SetFile(written->File());
        if (!expanded.Find(kSourcesKey)) expanded.Set(kSourcesKey, Node(Node::Kind::List));
        // The base's source is already in the list, so when A extends B the root ends up with B's
        // and then A's.
        expanded.Find(kSourcesKey)->Append(source);
        --m_Depth;
        return expanded;
    }

    // Without `extends` the keys are still laid over an empty map, because that is what expands
    // the children below.
    Node Object(const Node& node) {
        Node result(Node::Kind::Map, node.Line());
        result.SetFile(node.File());
        if (const Node* base = node.ExpectMap().Find("extends")) {
            result = File(base->AsText(), node.Find("with") ? *node.Find("with") : Node(), *base);
        }
        Overlay(result, node);
        return result;
    }

private:
    // In a record, marked by a `class` on either side, each key replaces the old value. In an
    // object, children merge by name and capitalised keys, the components, merge field by field: a
    // Lamp with range 5 and color red, changed by a Lamp with range 8, stays red.
    void Overlay(Node& object, const Node& changes) {
        const bool isRecord = object.Find("class") || changes.Find("class");
        for (size_t i = 0; i < changes.ExpectMap().Size(); ++i) {
            const std::string& key = changes.KeyAt(i);
            if (key == "extends" || key == "with") continue;
            const bool isComponent = !isRecord && !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
            if (key == "children" && !isRecord) {
                for (size_t c = 0; c < changes[i].ExpectMap().Size(); ++c) {
                    OverlayChild(object, changes[i].KeyAt(c), changes[i][c]);
                }
            } else if (isComponent && IsRemoval(changes[i])) {
                object.Remove(key);
            } else if (Node* fields = isComponent ? object.Find(key) : nullptr) {
                // Merging goes one level deep: a field that is a list or a map is replaced whole.
                for (size_t f = 0; f < changes[i].ExpectMap().Size(); ++f)
                    fields->Set(changes[i].KeyAt(f), changes[i][f]);
            } else {
                object.Set(key, changes[i]);
            }
        }
    }

    // The path "Body/Arm" changes the child Arm of the child Body. Each step before the last must
    // exist already; only the last may add a child.
    void OverlayChild(Node& parent, std::string_view path, const Node& changes) {
        Node& children =
            parent.Find("children") ? *parent.Find("children") : parent.Set("children", Node(Node::Kind::Map));
        const size_t slash = path.find('/');
        const std::string_view key = path.substr(0, slash);
        Node* existing = children.Find(key);
        if (!existing && (slash != std::string_view::npos || IsRemoval(changes))) {
            changes.Fail(fmt::format("there is no child '{}' to change", key));
        }

        if (slash != std::string_view::npos) {
            OverlayChild(*existing, path.substr(slash + 1), changes);
        } else if (IsRemoval(changes)) {
            children.Remove(key);
        } else if (existing && !changes.Find("extends")) {
            Overlay(*existing, changes);
        } else {
            // Reached by a new child, and by one with its own `extends`, which takes the place of
            // the child of that name without keeping anything of it.
            children.Set(key, Object(changes));
        }
    }

    int m_Depth = 0;
};

}  // namespace

Node ExpandFile(std::string_view path) {
    return Expander().File(path, Node(), Node());
}

Node ExpandRecord(const Node& node) {
    return node.Find("extends") ? Expander().Object(node) : node;
}

}  // namespace Engine
