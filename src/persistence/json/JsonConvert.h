#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Json.h"

/// Whole records to and from standard JSON, by the names in their Describe. Lists and maps of records work too.
namespace TavixStudios::JsonUtilities::JsonConvert {

/// Indented by four spaces, with enumerations as numbers.
template <class T>
std::string Serialize(const T& record) {
    return Engine::Json::Write(Engine::ToValue(record), 4);
}

/// Names ignore case; unknown members are passed over, and missing ones keep their defaults, as all do for a blank
/// text. Throws FormatException for malformed text and ContentError for a member of the wrong type.
template <class T>
T Deserialize(std::string_view json) {
    T record{};
    if (!Engine::Strings::IsBlank(json)) Engine::FromValue(Engine::Json::Parse(json), record);
    return record;
}

/// Every leaf of an object by its path, such as "Stats.Speeds[2]". An empty array or object is a leaf.
Engine::Table FlattenJson(std::string_view json);

}  // namespace TavixStudios::JsonUtilities::JsonConvert
