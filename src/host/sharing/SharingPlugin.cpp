// The desktop's sharing plugin: an e-mail goes to the system's mail program as a mailto address. A desktop mail
// link carries no attachment, so one is left out.

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/device/Browser.h"
#include "engine/device/NativeBridge.h"

namespace Host {
namespace {

std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

Engine::Value SendEmail(const Engine::List& arguments) {
    const std::string receivers = arguments.at(0).ToString();
    const std::string address = "mailto:" + Escaped(receivers) + "?subject=" + Escaped(arguments.at(1).ToString()) +
                                "&body=" + Escaped(arguments.at(2).ToString());
    if (arguments.at(3).ToBool()) Engine::Log::Info("The attachment of an e-mail is left out on this desktop.");
    Engine::Browser::Open(address);
    return {};
}

}  // namespace
}  // namespace Host

ENGINE_NATIVE_METHOD("com.tavix.sharing.SharingManager", "SendEmail", &Host::SendEmail);
