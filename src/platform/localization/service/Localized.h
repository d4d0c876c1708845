#pragma once

#include <map>

#include "platform/localization/locales/Locale.h"

namespace Tavix::Localization::Assets {

/// One value for each locale; identifiers that differ only in case are one locale.
template <class T>
class Localized {
public:
    /// Null when none is stored. It lasts as long as this does.
    const T* GetValue(const Locales::Locale& locale) const {
        const auto found = m_Content.find(locale.ID());
        return found != m_Content.end() ? &found->second : nullptr;
    }

    void SetValue(const Locales::Locale& locale, T value) { m_Content.insert_or_assign(locale.ID(), std::move(value)); }

private:
    struct IgnoringCase {
        bool operator()(const std::string& left, const std::string& right) const {
            return Engine::Strings::ToUpper(left) < Engine::Strings::ToUpper(right);
        }
    };
    std::map<std::string, T, IgnoringCase> m_Content;
};

}  // namespace Tavix::Localization::Assets
