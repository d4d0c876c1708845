/*
 * Forwards locale and currency requests to the Java plugin and turns its text answers into the
 * types that localization uses.
 */
#include "platform/localization/sources/AndroidInterop.h"

#include "engine/device/NativeBridge.h"

namespace Tavix::Localization::Interop {

std::optional<Locales::Locale> AndroidInterop::GetCurrentLocale() {
    const std::string id = Engine::NativeBridge::Call(JAVA_CLASS_NAME, MethodNames::GET_LOCALE_ID).ToString();
    // The hyphen belongs to each prefix, so only a whole language code matches: "in-ID" becomes
    // "id-ID". The first match ends the search.
    for (const auto& [withdrawn, current] : LANGUAGE_CODE_SUBSTITUTIONS) {
        if (id.starts_with(withdrawn)) return Locales::Locale::Parse(Engine::Strings::Replace(id, withdrawn, current));
    }
    return Locales::Locale::Parse(id);
}

std::string AndroidInterop::FormatCurrency(const Locales::Locale& locale, double value) const {
    if (locale.ID().empty()) return {};
    return Engine::NativeBridge::Call(JAVA_CLASS_NAME, MethodNames::FORMAT_CURRENCY, {locale.ID(), value}).ToString();
}

}  // namespace Tavix::Localization::Interop
