/*
 * Compares, copies and saves whole documents. Comparison recurses between AreTablesEqual and the
 * Value overload, so the signature member is skipped inside nested tables and lists as well.
 */
#include "persistence/json/JSONFileExtensions.h"

#include "engine/assets/Files.h"
#include "persistence/json/TavixJson.h"

namespace TavixStudios::JsonUtilities::JSONFileExtensions {
namespace {

using Engine::List;
using Engine::Table;
using Engine::Value;

bool AreTablesEqual(const Table& a, const Table& b) {
    // Contains counts as 0 or 1, so a signed table of three members matches an unsigned one of
    // two. With equal counts, finding each member of a in b is enough; b cannot hold an extra one.
    const auto count = [](const Table& table) { return table.size() - table.Contains(JSONFile::HASH_KEY); };
    return count(a) == count(b) && std::ranges::all_of(a, [&](const auto& member) {
               const Value* other = b.Find(member.first);
               return member.first == JSONFile::HASH_KEY || (other && IsEqualByValue(member.second, *other));
           });
}

}  // namespace

// A document that was never read equals one with an empty root.
bool IsEqualByValue(const JSONFile& a, const JSONFile& b) {
    return AreTablesEqual(a.Values(), b.Values());
}

bool IsEqualByValue(const Value& a, const Value& b) {
    if (a.Is<Table>() && b.Is<Table>()) return AreTablesEqual(a.As<Table>(), b.As<Table>());
    if (a.Is<List>() && b.Is<List>()) {
        // Lists must agree in length and order, whereas the order of table members is irrelevant.
        return std::ranges::equal(a.As<List>(), b.As<List>(),
                                  [](const Value& x, const Value& y) { return IsEqualByValue(x, y); });
    }
    // A number is compared by its value, whatever width it was read or set with.
    if (a.IsNumber() && b.IsNumber()) return a.ToDouble() == b.ToDouble();
    return a == b;
}

JSONFile Clone(const JSONFile& document) {
    JSONFile copy = document;
    // The plain copy brings the file key but still shares nested values, so the root is replaced
    // by a deep clone. The check keeps an unread document unread.
    if (copy.HasValues()) copy.SetValues(Value(document.Values()).Clone().As<Table>());
    return copy;
}

void WriteFile(const JSONFile& document, std::string_view path) {
    if (!path.empty() && document.HasValues()) Engine::Files::Write(path, TavixJson::jsonFormat(document.ToJson()));
}

}  // namespace TavixStudios::JsonUtilities::JSONFileExtensions
