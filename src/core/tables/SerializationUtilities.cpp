/*
 * Reads numbers and points from a document by way of their text. ParseVector2List gets its list
 * through GetValue and each coordinate through ReadCoordinate, with defaults for what can't be
 * read.
 */
#include "core/tables/SerializationUtilities.h"

#include "core/logging/Detavix.h"

namespace TavixStudios::Velkar::Serialization::SerializationUtilities {
namespace {

// The axis picks both the default point and its coordinate: with defaults (1, 2) and (3, 4), an
// unreadable x becomes 1 and an unreadable y becomes 4.
float ReadCoordinate(const Engine::List& pair, int axis, const std::vector<Engine::Vector2>& defaultList) {
    const auto number =
        Engine::TryParse<float>(ConvertToString(pair[axis]), Engine::NumberStyle::Default, Engine::Culture::Current());
    if (number) return *number;
    // Reached only after a failed parse, so a short default list does no harm while the
    // coordinates are readable.
    if (axis >= std::ssize(defaultList)) throw Engine::ArgumentOutOfRange("defaultList");
    return defaultList[axis][axis];
}

}  // namespace

std::string ConvertToString(const Engine::Value& value) {
    return Engine::ToText(value, {}, Engine::Culture::Current());
}

int ConvertToInt(const Engine::Value& value) {
    // Writing and parsing both use the current culture, so they agree on the decimal separator.
    return Common::ConversionUtility::Convert<int>(ConvertToString(value));
}

float ConvertToFloat(const Engine::Value& value) {
    return Common::ConversionUtility::Convert<float>(ConvertToString(value));
}

std::shared_ptr<Engine::List> FindList(const Engine::Table& hash, std::string_view listKey) {
    // A pointer lets callers tell a missing list from an empty one.
    return Extensions::HashtableExtensions::GetValue<std::shared_ptr<Engine::List>>(hash, listKey);
}

std::vector<Engine::Vector2> ParseVector2List(const Engine::Table& hash, std::string_view listKey,
                                              const std::vector<Engine::Vector2>& defaultList) {
    std::vector<Engine::Vector2> points;
    for (const Engine::Value& item : Extensions::HashtableExtensions::GetValue<Engine::List>(hash, listKey)) {
        const Engine::List* pair = item.TryAs<Engine::List>();
        // Skipped elements leave no gap, so a point's index may differ from its index in the
        // document.
        if (!pair || pair->size() != 2) continue;
        points.emplace_back(ReadCoordinate(*pair, 0, defaultList), ReadCoordinate(*pair, 1, defaultList));
    }
    // A missing list, an empty one and one without any pair all end in the default.
    if (!points.empty()) return points;
    Detavix::Log(Engine::Format("Could not parse {0} from json. Returning default list.", listKey));
    return defaultList;
}

}  // namespace TavixStudios::Velkar::Serialization::SerializationUtilities
