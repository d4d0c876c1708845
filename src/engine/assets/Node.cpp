/*
 * Keeps authored content as a tree of values that become numbers or flags only when asked, and
 * packs that tree into bytes and back. EncodeTo writes a node before its children, and Decoder
 * reads in exactly that order, so the two must change together. A map keeps its keys and values in
 * two vectors matched by position. Wrong content is thrown as ContentError, naming the node's
 * place or, for damaged bytes, the file alone.
 */
#include "engine/assets/Node.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kMagic = "VKN1";
constexpr std::uint8_t kQuotedFlag = 4;
constexpr int kDeepestNesting = 128;

// The set is never destroyed and its elements never move, so the pointer stays good until the
// process ends, and equal names can be compared by address.
const std::string* Intern(std::string_view file) {
    static std::mutex mutex;  // the baker reads files on several threads
    static auto& files = *new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    return &*files.emplace(file).first;
}

// Succeeds only when the number fills the whole text: "12px", an empty text and a value out of T's
// range all give nullopt.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes AC 02.
void PutCount(std::string& bytes, size_t count) {
    for (; count >= 0x80; count >>= 7) bytes += static_cast<char>(count | 0x80);
    bytes += static_cast<char>(count);
}

void PutText(std::string& bytes, const std::string& text) {
    PutCount(bytes, text.size());
    bytes += text;
}

}  // namespace

class Node::Decoder {
public:
    Decoder(std::string_view bytes, const std::string* file) : m_Rest(bytes), m_File(file) {}

    Node ReadFile() {
        Require(Take(kMagic.size()) == kMagic);
        Node root = ReadNode(0);
        Require(m_Rest.empty());
        return root;
    }

private:
    void Require(bool condition) const {
        if (!condition) throw ContentError(*m_File + ": the baked file is damaged; bake again");
    }

    std::string_view Take(size_t size) {
        Require(size <= m_Rest.size());
        return std::exchange(m_Rest, m_Rest.substr(size)).substr(0, size);
    }

    size_t ReadCount() {
        size_t count = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most, at shifts 0 to 28, so a damaged run of high bits ends here
            // before the shift grows too wide.
            Require(shift < 32);
            const auto byte = static_cast<std::uint8_t>(Take(1)[0]);
            count |= size_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return count;
        }
    }

    Node ReadNode(int depth) {
        // Bounds the recursion, which would otherwise go as deep as the bytes say.
        Require(depth < kDeepestNesting);
        const auto head = static_cast<std::uint8_t>(Take(1)[0]);
        // Two bits hold exactly the four kinds, so no value needs rejecting.
        Node node(static_cast<Kind>(head & 3), static_cast<int>(ReadCount()));
        node.m_IsQuoted = head & kQuotedFlag;
        node.m_File = m_File;
        if (node.IsScalar()) node.m_Text = Take(ReadCount());
        if (!node.IsList() && !node.IsMap()) return node;

        const size_t count = ReadCount();
        // An item takes at least one byte, so a larger count is damage. Checking first keeps
        // reserve from asking for memory on its word.
        Require(count <= m_Rest.size());
        node.m_Items.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            if (node.IsMap()) node.m_Keys.emplace_back(Take(ReadCount()));
            node.m_Items.push_back(ReadNode(depth + 1));
        }
        return node;
    }

    std::string_view m_Rest;
    const std::string* m_File;
};

Node Node::Scalar(std::string text, bool isQuoted, int line) {
    Node node(Kind::Scalar, line);
    node.m_Text = std::move(text);
    node.m_IsQuoted = isQuoted;
    return node;
}

// Quotes count here but not in AsInteger: a quoted 12 is not a number, yet reads as 12.
bool Node::IsNumber() const {
    return IsScalar() && !m_IsQuoted && Parse<double>(m_Text);
}

const std::string& Node::AsText() const {
    if (!IsScalar()) Fail("expected a single value");
    return m_Text;
}

bool Node::AsBool() const {
    if (AsText() == "true" || m_Text == "1") return true;
    if (m_Text == "false" || m_Text == "0") return false;
    Fail("expected true or false, not '" + m_Text + "'");
}

std::int64_t Node::AsInteger() const {
    if (const auto value = Parse<std::int64_t>(AsText())) return *value;
    Fail("expected a whole number, not '" + m_Text + "'");
}

double Node::AsDouble() const {
    if (const auto value = Parse<double>(AsText())) return *value;
    if (m_Text == ".inf") return std::numeric_limits<double>::infinity();
    if (m_Text == "-.inf") return -std::numeric_limits<double>::infinity();
    Fail("expected a number, not '" + m_Text + "'");
}

const Node& Node::ExpectList() const {
    // Null passes, and as it has no items, a caller can loop over the result either way.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return *this;
}

const Node& Node::ExpectMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return *this;
}

const Node& Node::operator[](size_t index) const {
    if (index >= m_Items.size()) Fail("expected at least " + std::to_string(index + 1) + " items");
    return m_Items[index];
}

Node Node::KeyNodeAt(size_t index) const {
    // Left unquoted so that a key such as 12 still counts as a number.
    Node key = Scalar(KeyAt(index), false, m_Items[index].m_Line);
    key.m_File = m_Items[index].m_File;
    return key;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::find(m_Keys.begin(), m_Keys.end(), key);
    return found == m_Keys.end() ? nullptr : &m_Items[found - m_Keys.begin()];
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

void Node::Append(Node item) {
    m_Kind = Kind::List;
    m_Items.push_back(std::move(item));
}

Node& Node::Set(std::string_view key, Node value) {
    m_Kind = Kind::Map;
    if (Node* existing = Find(key)) return *existing = std::move(value);
    m_Keys.emplace_back(key);
    return m_Items.emplace_back(std::move(value));
}

void Node::Remove(std::string_view key) {
    const auto found = std::find(m_Keys.begin(), m_Keys.end(), key);
    if (found == m_Keys.end()) return;
    // The item goes first, while found still gives its position; erasing the key invalidates it.
    m_Items.erase(m_Items.begin() + (found - m_Keys.begin()));
    m_Keys.erase(found);
}

const std::string& Node::File() const {
    return m_File ? *m_File : *Intern("(document)");
}

void Node::SetFile(std::string_view file) {
    // Interning once here spares the walk below a lock for each node.
    SetInternedFile(Intern(file));
}

void Node::SetInternedFile(const std::string* file) {
    m_File = file;
    for (Node& item : m_Items) item.SetInternedFile(file);
}

std::string Node::Place() const {
    return m_Line > 0 ? File() + ":" + std::to_string(m_Line) : File();
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(Place() + ": " + std::string(problem));
}

std::string Node::Encode() const {
    std::string bytes(kMagic);
    EncodeTo(bytes);
    return bytes;
}

void Node::EncodeTo(std::string& bytes) const {
    bytes += static_cast<char>(static_cast<std::uint8_t>(m_Kind) | (m_IsQuoted ? kQuotedFlag : 0));
    PutCount(bytes, static_cast<size_t>(std::max(m_Line, 0)));
    if (IsScalar()) PutText(bytes, m_Text);
    if (!IsList() && !IsMap()) return;

    PutCount(bytes, m_Items.size());
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (IsMap()) PutText(bytes, m_Keys[i]);
        m_Items[i].EncodeTo(bytes);
    }
}

// The nodes copy their text, so the bytes need only last for the call.
Node Node::Decode(std::string_view bytes, std::string_view sourceFile) {
    return Decoder(bytes, Intern(sourceFile)).ReadFile();
}

}  // namespace Engine
