/*
 * Turns a Gradle build script into a tree of scopes and text lines that can be searched, changed
 * and written back with fresh tab indentation. Splitter first cuts the text so that scope braces
 * end a line or stand alone, then ParseNodes builds the tree with a stack of open scopes, and
 * ToString joins the lines the nodes give back. Root nodes are held in order for writing, and the
 * root scopes also by name for lookup; both share the same objects, so a change made through a
 * lookup shows up in the written text. The end of the code describes the adaptive icon settings
 * and their default sizes.
 */
#include "platform/build/GradleFile.h"

#include "engine/assets/Files.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"

namespace Tavix::Builds::Android::Gradle {
namespace {

constexpr std::string_view kTrimmed = "\t\r\n ";

std::string Trim(std::string_view text) {
    return Engine::Strings::Trim(text, kTrimmed);
}

// Only breaks at the two ends go: "\n\na\nb\n" becomes "a\nb".
std::string_view TrimBreaks(std::string_view text) {
    const size_t first = text.find_first_not_of('\n');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

bool StartsWithName(const INode& node, std::string_view name) {
    const auto* line = dynamic_cast<const TextNode*>(&node);
    // A prefix is enough for a match: "minSdk" also finds the line "minSdkVersion 21".
    return line && Trim(line->Value()).starts_with(name);
}

bool IsScopeNamed(const INode& node, std::string_view name) {
    const auto* scope = dynamic_cast<const ScopeNode*>(&node);
    return scope && scope->Name() == name;
}

/// Cuts the script into lines of text, lines that open a scope ("name {") and lines that close one ("}"). Braces
/// inside quotes and comments are text; so a block comment, which may run over lines, is carried from line to line.
class Splitter {
public:
    // Serves one script per object, since the lines are moved out at the end and the comment state
    // is not reset.
    std::vector<std::string> Split(std::string_view content) {
        for (const std::string& raw : Engine::Strings::Split(content, '\n')) {
            const std::string line = Trim(raw);
            // The marker line is dropped on reading, so it does not become a node; inside a block
            // comment it is kept as text.
            if (!m_IsInBlockComment && line == GradleFile::AUTOGEN_FLAG) continue;
            SplitLine(line);
        }
        return std::move(m_Lines);
    }

private:
    void SplitLine(const std::string& line) {
        std::string buffer;
        bool hasBrace = false;
        // Unlike the block comment state, an open quote is forgotten at the end of its line.
        char quote = 0;
        for (size_t at = 0; at < line.size(); ++at) {
            const char c = line[at];
            const char next = at + 1 < line.size() ? line[at + 1] : 0;
            if (m_IsInBlockComment) {
                buffer += c;
                if (c == '*' && next == '/') {
                    buffer += next;
                    ++at;
                    m_IsInBlockComment = false;
                }
            } else if (quote) {
                buffer += c;
                // The escaped character is taken together with its backslash, so \" does not end
                // the quote.
                if (c == '\\' && next) {
                    buffer += next;
                    ++at;
                } else if (c == quote) {
                    quote = 0;
                }
            } else if (c == '/' && next == '/') {
                buffer += line.substr(at);
                break;
            } else if (c == '/' && next == '*') {
                buffer += "/*";
                ++at;
                m_IsInBlockComment = true;
            } else if (c == '"' || c == '\'') {
                quote = c;
                buffer += c;
            } else if (c == '{') {
                hasBrace = true;
                // The text before the brace is the scope's name. "android { compileSdk 34 }" is
                // cut into "android  {", " compileSdk 34 " and "}"; ParseNodes later trims the
                // name.
                Open(buffer);
                buffer.clear();
            } else if (c == '}') {
                hasBrace = true;
                // Text before the closing brace still belongs to the scope, so it must be added
                // ahead of the "}".
                if (!StringUtility::IsNullOrWhiteSpace(buffer)) m_Lines.push_back(buffer);
                buffer.clear();
                m_Lines.emplace_back("}");
            } else {
                buffer += c;
            }
        }
        // A line without scope braces is kept whole even if it is blank, while a blank rest after
        // a brace is dropped.
        if (!hasBrace) {
            m_Lines.push_back(line);
        } else if (!StringUtility::IsNullOrWhiteSpace(buffer)) {
            m_Lines.push_back(buffer);
        }
    }

    /// A "{" alone takes the line before it as the scope's name.
    void Open(const std::string& name) {
        if (!StringUtility::IsNullOrWhiteSpace(name)) {
            m_Lines.push_back(name + " {");
            return;
        }
        // The line before must be plain text: "android" followed by "{" becomes "android {". A
        // blank line, another opening or a "}" cannot serve as a name.
        const bool hasName = !m_Lines.empty() && !StringUtility::IsNullOrWhiteSpace(m_Lines.back()) &&
                             !m_Lines.back().ends_with('{') && m_Lines.back() != "}";
        if (!hasName) throw Engine::FormatException("A \"{\" of the build script follows no scope's name.");
        m_Lines.back() += " {";
    }

    std::vector<std::string> m_Lines;
    bool m_IsInBlockComment = false;
};

}  // namespace

// ---- Lines and scopes

void TextNode::SetValue(std::string_view value) {
    // Leaves exactly one break at the end, since ToString joins lines without adding any. An empty
    // value thus becomes a blank line.
    m_Value = std::string(TrimBreaks(value)) + "\n";
}

ScopeNode::ScopeNode(std::string name) : m_Name(std::move(name)) {
    if (m_Name.empty()) throw Engine::ArgumentNull("name");
}

std::vector<std::string> ScopeNode::Lines() const {
    std::vector<std::string> lines{m_Name + " {\n"};
    for (const std::shared_ptr<INode>& child : m_ChildNodes) {
        for (const std::string& line : child->Lines()) {
            // Each scope adds one tab to whatever its children return, so a line two scopes deep
            // ends up with two. Blank lines get none.
            lines.push_back(StringUtility::IsNullOrWhiteSpace(line) ? "\n" : StringUtility::GetIndent(1) + line);
        }
    }
    lines.emplace_back("}\n");
    return lines;
}

std::shared_ptr<INode> ScopeNode::operator[](std::string_view key) const {
    return GetChildNodeByName(m_ChildNodes, key);
}

void ScopeNode::AppendText(std::string_view line) {
    // Blank lines arrive here as empty text, so they are dropped inside scopes; ParseNodes keeps
    // those at the root.
    if (!line.empty()) m_ChildNodes.push_back(std::make_shared<TextNode>(line));
}

void ScopeNode::AppendNode(std::shared_ptr<INode> node) {
    if (node) m_ChildNodes.push_back(std::move(node));
}

void ScopeNode::RemoveNode(std::string_view name) {
    if (name.empty()) return;
    // Removes every direct child that matches, not just the first, and does not search inside
    // nested scopes.
    std::erase_if(m_ChildNodes, [name](const std::shared_ptr<INode>& child) {
        return IsScopeNamed(*child, name) || (dynamic_cast<const TextNode*>(child.get()) &&
                                              static_cast<const TextNode&>(*child).Value().starts_with(name));
    });
}

std::shared_ptr<INode> ScopeNode::GetChildNodeByName(const std::vector<std::shared_ptr<INode>>& nodes,
                                                     std::string_view name) {
    if (name.empty()) throw Engine::ArgumentException("The name is empty.", "name");
    // The first match in script order wins, whether it is a scope with exactly this name or a line
    // that begins with it.
    for (const std::shared_ptr<INode>& node : nodes) {
        if (IsScopeNamed(*node, name) || StartsWithName(*node, name)) return node;
    }
    return nullptr;
}

bool StringUtility::IsNullOrWhiteSpace(std::string_view value) {
    // The cast is needed because isspace is undefined for negative char values, which bytes
    // outside ASCII can be. Empty text counts as blank.
    return std::ranges::all_of(value, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string StringUtility::GetIndent(int length) {
    if (length < 0) throw Engine::ArgumentOutOfRange("length");
    return std::string(static_cast<size_t>(length), '\t');
}

// ---- The script

std::shared_ptr<ScopeNode> GradleFile::operator[](std::string_view name) const {
    const auto found = m_RootNodes.find(name);
    return found == m_RootNodes.end() ? nullptr : found->second;
}

void GradleFile::Set(const std::string& name, std::shared_ptr<ScopeNode> node) {
    m_RootNodes.insert_or_assign(name, node);
    m_Nodes.push_back(std::move(node));
}

void GradleFile::Read(const std::string& filePath) {
    if (!Engine::Files::Exists(filePath)) throw Engine::FileNotFound(Engine::Format("There is no file {0}.", filePath));
    Parse(Engine::Files::ReadAllText(filePath));
}

void GradleFile::Parse(std::string_view content) {
    // ParseNodes throws before the assignment, so a malformed script leaves the nodes held so far
    // in place.
    m_Nodes = ParseNodes(content);
    m_RootNodes = Map(m_Nodes);
}

void GradleFile::Write(const std::string& filePath) const {
    Engine::Files::Write(filePath, ToString());
}

std::string GradleFile::ToString() const {
    std::string text;
    for (const std::shared_ptr<INode>& node : m_Nodes) {
        for (const std::string& line : node->Lines()) text += line;
    }
    // Breaks at both ends of the script are removed, so the written text does not end with one.
    return std::string(TrimBreaks(text));
}

std::vector<std::string> GradleFile::SplitLines(std::string_view content) {
    return Splitter().Split(content);
}

std::vector<std::shared_ptr<INode>> GradleFile::ParseNodes(std::string_view content) {
    std::vector<std::shared_ptr<INode>> nodes;
    if (content.empty()) return nodes;
    // Works as a stack: the last entry is the innermost scope, which receives the next line.
    std::vector<std::shared_ptr<ScopeNode>> open;
    for (const std::string& line : SplitLines(content)) {
        if (line.ends_with('{')) {
            open.push_back(std::make_shared<ScopeNode>(Trim(Engine::Strings::Trim(line, "{ "))));
        } else if (line.ends_with('}') && Trim(line) == "}") {
            if (open.empty()) throw Engine::FormatException("A \"}\" of the build script closes no scope.");
            // A scope joins its parent only when it closes. As everything before it has been added
            // by then, the script's order is kept.
            std::shared_ptr<ScopeNode> closed = std::move(open.back());
            open.pop_back();
            if (open.empty()) {
                nodes.push_back(std::move(closed));
            } else {
                open.back()->AppendNode(std::move(closed));
            }
        } else if (!open.empty()) {
            open.back()->AppendText(line);
        } else {
            nodes.push_back(std::make_shared<TextNode>(line));
        }
    }
    // Of several scopes left open, the message names the innermost.
    if (!open.empty())
        throw Engine::FormatException(
            Engine::Format("The scope {0} of the build script is never closed.", open.back()->Name()));
    return nodes;
}

std::map<std::string, std::shared_ptr<ScopeNode>, std::less<>> GradleFile::Map(
    const std::vector<std::shared_ptr<INode>>& nodes) {
    std::map<std::string, std::shared_ptr<ScopeNode>, std::less<>> scopes;
    for (const std::shared_ptr<INode>& node : nodes) {
        // Of root scopes that share a name, the lookup gives the last, while the node list still
        // holds them all.
        if (auto scope = std::dynamic_pointer_cast<ScopeNode>(node)) scopes.insert_or_assign(scope->Name(), scope);
    }
    return scopes;
}

std::shared_ptr<INode> GradleFile::GetNodeByPath(std::string_view path) const {
    if (path.empty()) throw Engine::ArgumentException("The path is empty.", "path");
    const std::vector<std::string> parts = Engine::Strings::Split(path, '.');
    const auto root = m_RootNodes.find(parts.front());
    // An unknown root scope throws, but a deeper part that is not found gives null. For
    // "android.defaultConfig", android comes from the map of root scopes and defaultConfig from
    // its children.
    if (root == m_RootNodes.end()) throw Engine::KeyNotFound(Engine::Format("There is no scope {0}.", parts.front()));
    std::shared_ptr<INode> node = root->second;
    for (size_t index = 1; index < parts.size() && node; ++index) node = (*node)[parts[index]];
    return node;
}

void GradleFile::SetValueForKey(std::string_view scope, std::string_view key, std::string_view value) {
    if (key.empty()) throw Engine::ArgumentException("The key is empty.", "key");
    if (value.empty()) throw Engine::ArgumentException("The value is empty.", "value");
    const auto node = std::dynamic_pointer_cast<ScopeNode>(GetNodeByPath(scope));
    // Null when the path ends at nothing or at a line of text; the script then stays as it is.
    if (!node) return;
    const std::string line = Engine::Format("{0} {1}\n", key, value);
    for (const std::shared_ptr<INode>& child : node->ChildNodes()) {
        // The first line that begins with the key is replaced whole: key versionCode and value 7
        // turn "versionCode 3" into "versionCode 7". Without such a line, the new one goes to the
        // end of the scope.
        if (auto* text = dynamic_cast<TextNode*>(child.get()); text && text->Value().starts_with(key)) {
            text->SetValue(line);
            return;
        }
    }
    node->AppendText(line);
}

}  // namespace Tavix::Builds::Android::Gradle

namespace Tavix::Builds::Android {

ENGINE_CLASS(AdaptiveIconSettings, Engine::Asset);

void AdaptiveIcon::Describe(Engine::Fields<AdaptiveIcon>& fields) {
    fields.Optional("m_Name", &AdaptiveIcon::m_Name);
    fields.Optional("m_Background", &AdaptiveIcon::m_Background);
    fields.Optional("m_Foreground", &AdaptiveIcon::m_Foreground);
    fields.Optional("m_Size", &AdaptiveIcon::m_Size);
}

void AdaptiveIconSettings::Describe(Engine::Fields<AdaptiveIconSettings>& fields) {
    fields.Optional("m_IsEnabled", &AdaptiveIconSettings::m_IsEnabled);
    fields.Optional("m_Icons", &AdaptiveIconSettings::m_Icons);
}

std::vector<AdaptiveIcon> AdaptiveIconSettings::CreateDefaults() {
    std::vector<AdaptiveIcon> icons;
    // The sizes follow the screen densities, with 108 at mdpi as the base: 108 * 4 = 432 for
    // xxxhdpi, 108 * 1.5 = 162 for hdpi and 108 * 0.75 = 81 for ldpi.
    for (const auto& [name, size] :
         {std::pair{"xxxhdpi", 432}, {"xxhdpi", 324}, {"xhdpi", 216}, {"hdpi", 162}, {"mdpi", 108}, {"ldpi", 81}}) {
        // Background and foreground start out unset; only the name and the square size are filled
        // in.
        icons.push_back({name, nullptr, nullptr, {size, size}});
    }
    return icons;
}

}  // namespace Tavix::Builds::Android
