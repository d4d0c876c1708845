// The desktop's locale bridge: the system's language, and money as each language writes it.

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"

namespace Host {
namespace {

constexpr std::string_view kClassName = "com.Tavix.Localization.Localization";

/// "fr_CA.UTF-8@euro" is "fr-CA".
Engine::Value GetLocaleID(const Engine::List&) {
    const std::string& name = Engine::Platform::Current().systemLocale;
    return Engine::Strings::Replace(name.substr(0, name.find_first_of(".@")), "_", "-");
}

Engine::Value FormatCurrency(const Engine::List& arguments) {
    const Engine::Culture* culture = Engine::Culture::Find(arguments.at(0).ToString());
    return Engine::ToText(arguments.at(1).ToDouble(), "C", culture ? *culture : Engine::Culture::Invariant());
}

ENGINE_NATIVE_METHOD(kClassName, "getLocaleID", &GetLocaleID);
ENGINE_NATIVE_METHOD(kClassName, "formatCurrency", &FormatCurrency);

}  // namespace
}  // namespace Host
