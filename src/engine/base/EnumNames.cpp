#include "engine/base/EnumNames.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"

namespace Engine {

void EnumTable::AssignNames(std::string_view names) {
    for (Member& member : m_Members) {
        const std::size_t comma = std::min(names.find(','), names.size());
        member.name = Strings::TrimView(names.substr(0, comma));
        if (member.name.ends_with('_')) member.name.remove_suffix(1);
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
    std::ranges::stable_sort(m_Members, {}, &Member::value);
}

const EnumTable::Member* EnumTable::Find(std::int64_t value) const {
    const auto found = std::ranges::lower_bound(m_Members, value, {}, &Member::value);
    return found != m_Members.end() && found->value == value ? &*found : nullptr;
}

const EnumTable::Member* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    const auto found = std::ranges::find_if(m_Members, [&](const Member& member) {
        return ignoreCase ? Strings::EqualsIgnoreCase(member.name, name) : member.name == name;
    });
    return found != m_Members.end() ? &*found : nullptr;
}

std::string EnumTable::Name(std::int64_t value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::TryParse(std::string_view text, bool ignoreCase) const {
    text = Strings::TrimView(text);
    if (const Member* member = Find(text, ignoreCase)) return member->value;

    if (text.starts_with('+')) text.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::int64_t EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    if (const auto value = TryParse(text, ignoreCase)) return *value;
    throw ArgumentException(fmt::format("Requested value '{}' was not found in {}.", text, m_TypeName));
}

}  // namespace Engine
