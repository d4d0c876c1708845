/*
 * Flattens a JSON object into a single table keyed by path, descending recursively through objects
 * and arrays. The paths have the form that JSONFile::SetNestedValue accepts.
 */
#include "persistence/json/JsonConvert.h"

namespace TavixStudios::JsonUtilities::JsonConvert {
namespace {

void Flatten(const Engine::Value& value, const std::string& path, Engine::Table& leaves) {
    if (const auto* table = value.TryAs<Engine::Table>(); table && !table->empty()) {
        // An empty container fails both conditions and is stored below as a leaf; otherwise it
        // would vanish from the result.
        for (const auto& [name, member] : *table) Flatten(member, path + "." + name, leaves);
    } else if (const auto* list = value.TryAs<Engine::List>(); list && !list->empty()) {
        for (std::size_t index = 0; index < list->size(); ++index) {
            Flatten((*list)[index], fmt::format("{}[{}]", path, index), leaves);
        }
    } else {
        leaves.Set(path, value);
    }
}

}  // namespace

Engine::Table FlattenJson(std::string_view json) {
    const Engine::Value root = Engine::Json::Parse(json);
    Engine::Table leaves;
    // Starting from the members keeps a leading dot out of the paths: {"A":{"B":[5]}} gives
    // "A.B[0]". A root that is no object throws.
    for (const auto& [name, member] : root.As<Engine::Table>()) Flatten(member, name, leaves);
    return leaves;
}

}  // namespace TavixStudios::JsonUtilities::JsonConvert
