#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Wrong content. The message starts with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of an authored file, which remembers where it was written. Scalars stay text until a field reads them.
class Node {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    Node() = default;
    explicit Node(Kind kind, int line = 0) : m_Kind(kind), m_Line(line) {}
    /// A quoted scalar is text even where it looks like a number.
    static Node Scalar(std::string text, bool isQuoted = false, int line = 0);

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    bool IsQuoted() const { return m_IsQuoted; }
    bool IsNumber() const;

    /// These fail with a ContentError when the node is something else.
    const std::string& AsText() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const Node& ExpectList() const;
    const Node& ExpectMap() const;

    /// The items of a list, or the values of a map in their written order.
    const std::vector<Node>& Items() const { return m_Items; }
    size_t Size() const { return m_Items.size(); }
    const Node& operator[](size_t index) const;
    const std::string& KeyAt(size_t index) const { return m_Keys.at(index); }
    /// The key as a scalar written at its value's place, for reading it as a number or a name.
    Node KeyNodeAt(size_t index) const;
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);

    void Append(Node item);
    /// Replaces the key's value in its place, or adds the key last.
    Node& Set(std::string_view key, Node value);
    void Remove(std::string_view key);

    /// The source file; equal files have the same address.
    const std::string& File() const;
    int Line() const { return m_Line; }
    /// Names the source file of this node and of all below it.
    void SetFile(std::string_view file);
    /// "file:line"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The baked form.
    std::string Encode() const;
    static Node Decode(std::string_view bytes, std::string_view sourceFile);

private:
    class Decoder;

    void EncodeTo(std::string& bytes) const;
    void SetInternedFile(const std::string* file);

    Kind m_Kind = Kind::Null;
    bool m_IsQuoted = false;
    int m_Line = 0;
    const std::string* m_File = nullptr;
    std::string m_Text;
    std::vector<std::string> m_Keys;
    std::vector<Node> m_Items;
};

}  // namespace Engine
