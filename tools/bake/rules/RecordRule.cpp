#include "bake/rules/RecordRule.h"

#include <yaml-cpp/yaml.h>

#include "bake/pipeline/BakeError.h"

namespace Bake {

namespace {

using Engine::Node;

/// Deeper than any real file: only an alias inside its own anchor gets here.
constexpr int kMaxDepth = 200;

int LineOf(const YAML::Node& yaml) {
    return yaml.Mark().line + 1;
}

Node Convert(const YAML::Node& yaml, const Path& file, int line, int depth) {
    if (depth > kMaxDepth) throw BakeError(file, line, "this value contains itself");
    // The tag "?" marks a scalar that was written bare.
    if (yaml.IsScalar()) return Node::Scalar(yaml.Scalar(), yaml.Tag() != "?", line);

    if (yaml.IsSequence()) {
        Node list(Node::Kind::List, line);
        for (const YAML::Node& item : yaml) list.Append(Convert(item, file, LineOf(item), depth + 1));
        return list;
    }
    if (!yaml.IsMap()) return Node(Node::Kind::Null, line);

    Node map(Node::Kind::Map, line);
    for (const auto& entry : yaml) {
        // A value goes by the line of its key, which is where an unknown field should be reported.
        const int keyLine = LineOf(entry.first);
        if (!entry.first.IsScalar()) throw BakeError(file, keyLine, "a key must be a text");
        const std::string& key = entry.first.Scalar();
        if (map.Find(key)) throw BakeError(file, keyLine, "the key '" + key + "' is given twice");
        map.Set(key, Convert(entry.second, file, keyLine, depth + 1));
    }
    return map;
}

}  // namespace

Node ParseYaml(const std::string& text, const Path& file) try {
    CheckUtf8(file, text);
    const std::vector<YAML::Node> documents = YAML::LoadAll(text);
    if (documents.size() > 1) throw BakeError(file, LineOf(documents[1]), "a file holds only one document");
    return documents.empty() ? Node() : Convert(documents.front(), file, 1, 0);
} catch (const YAML::Exception& fault) {
    throw BakeError(file, fault.mark.line + 1, fault.msg);
}

bool RecordRule::Claims(const Path& source) const {
    return source.extension() == ".yaml";
}

Products RecordRule::BakeFile(const Workspace& workspace, const Path& source) const {
    const Path file = workspace.content / source;
    const Node record = ParseYaml(ReadFile(file), file);
    // Read, it would be an object with nothing on it, where one with its parts was meant.
    if (record.IsNull()) throw BakeError(file, 1, "the file holds nothing");
    return {.files = {{Path(source).replace_extension(".node"), record.Encode()}}};
}

}  // namespace Bake
