#include "platform/deeplinks/DeepLinkHandler.h"

#include <charconv>

#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "persistence/json/TavixJson.h"
#include "platform/native/NativeFronts.h"

namespace TavixStudios::Utilities::DeepLinks {
namespace {

using Engine::Value;

std::vector<DeepLinkHandler::Declaration>& Declarations() {
    static auto& declarations = *new std::vector<DeepLinkHandler::Declaration>;
    return declarations;
}

void LogError(std::string_view format, const auto&... parameters) {
    Detavix::LogErrorFormat(DeepLinkHandler::LOG_TAG, format, parameters...);
}

/// Built at the first link of each application, so that it logs its faults where they can be seen.
struct Table {
    Table() {
        for (const DeepLinkHandler::Declaration& declaration : Declarations()) Add(declaration);
    }

    void Add(const DeepLinkHandler::Declaration& declaration) {
        if (!declaration.handler) {
            LogError(DeepLinkHandler::Errors::NOT_STATIC, declaration.methodName, declaration.className);
            return;
        }
        const std::optional<Uri>& uri = declaration.attribute.m_Uri;
        if (!uri || uri->scheme.empty() || uri->host.empty()) return;
        ParameterDictionary& handlers = schemes[uri->scheme][uri->host];
        const DeepLinkHandlerInfo& info = *declaration.handler;
        const int count = info.NbParameters();
        const bool hasOverriding = handlers.HasOverridingHandler() != nullptr;
        if (handlers.HasHandlerWithNbParams(count)) {
            LogError(DeepLinkHandler::Errors::DUPLICATE_HANDLER, uri->scheme, uri->host, count,
                     info.m_ClassAndMethodName);
        } else if (hasOverriding) {
            LogError(DeepLinkHandler::Errors::EXISTING_OVERRIDING_HANDLER, uri->scheme, uri->host,
                     info.m_ClassAndMethodName);
        } else {
            if (info.m_IsOverridingHandler && !handlers.empty()) {
                LogError(DeepLinkHandler::Errors::ADDING_OVERRIDING_HANDLER, info.m_ClassAndMethodName, uri->scheme,
                         uri->host, handlers.size());
            }
            handlers.emplace(count, info);
        }
    }

    SchemeDictionary schemes;
};

bool IsUnreserved(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != std::string_view::npos;
}

bool IsAllowedInUri(char c) {
    return IsUnreserved(c) || std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0) {
            plain.push_back(static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2])));
            at += 2;
        } else {
            plain.push_back(text[at]);
        }
    }
    return plain;
}

/// The segment as the parameter's type, or the reason it is not one.
std::variant<Value, std::string> Convert(const std::string& segment, eParameterType type) {
    using enum eParameterType;
    const auto failure = [&] {
        return Engine::Format("The segment \"{0}\" is not in a correct format for its parameter.", segment);
    };
    const auto whole = [&]<class T>(T) -> std::variant<Value, std::string> {
        T number{};
        const char* end = segment.data() + segment.size();
        const auto [at, error] = std::from_chars(segment.data() + (segment.starts_with('+') ? 1 : 0), end, number);
        if (error != std::errc() || at != end || segment.empty()) return failure();
        return Value(number);
    };
    switch (type) {
        case Text: return Value(segment);
        case Integer: return whole(int());
        case Integer64: return whole(std::int64_t());
        case Single: return whole(float());
        case Double: return whole(double());
        case Boolean: {
            const std::string lower = Engine::Strings::ToLower(Engine::Strings::Trim(segment));
            if (lower == "true") return Value(true);
            if (lower == "false") return Value(false);
            return failure();
        }
    }
    return failure();
}

}  // namespace

// ---- Links

bool Uri::IsWithin(std::string_view domain) const {
    const std::string lower = Engine::Strings::ToLower(Engine::Strings::Trim(domain));
    const std::string name = Engine::Strings::ToLower(host);
    return !lower.empty() && (name == lower || name.ends_with("." + lower));
}

std::optional<Uri> Uri::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    for (const char c : text.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    Uri uri;
    uri.text = std::string(text);
    uri.scheme = Engine::Strings::ToLower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t end = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, end);
        if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
        if (const size_t port = authority.rfind(':'); port != std::string_view::npos)
            authority = authority.substr(0, port);
        uri.host = std::string(authority);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    uri.path = std::string(rest.substr(0, rest.find_first_of("?#")));
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool isEscape = c == '%';
        if (!IsAllowedInUri(c) ||
            (isEscape && (at + 2 >= text.size() || HexValue(text[at + 1]) < 0 || HexValue(text[at + 2]) < 0))) {
            uri.isWellFormed = false;
            break;
        }
    }
    return uri;
}

DeepLinkAttribute::DeepLinkAttribute(std::string_view uri, bool getFullParameters)
    : m_Uri(Uri::Parse(uri)), m_GetFullParameters(getFullParameters) {}

// ---- The handlers

bool DeepLinkHandler::Declare(Declaration declaration) {
    Declarations().push_back(std::move(declaration));
    return true;
}

const SchemeDictionary& DeepLinkHandler::Handlers() {
    return Engine::AppState<Table>().schemes;
}

void DeepLinkHandler::Load() {
    Handlers();
}

void DeepLinkHandler::HandleUri(std::string_view text) {
    if (text.empty()) return;
    const std::string trimmed = Engine::Strings::Trim(text);  // a blank text is no link, and is refused as one
    const std::optional<Uri> uri = Uri::Parse(trimmed);
    if (!uri) {
        LogError(Errors::INVALID_URI_FORMAT);
        return;
    }
    const SchemeDictionary& schemes = Handlers();
    if (!uri->isWellFormed) {
        LogError(Errors::MALFORMED_URI, uri->text);
        return;
    }
    if (!schemes.HasSchemeHandler(uri->scheme)) {
        LogError(Errors::UNEXPECTED_SCHEME, uri->text);
        return;
    }
    const HostDictionary& hosts = schemes.GetSchemeHandler(uri->scheme);
    if (!hosts.HasHostHandler(uri->host)) {
        LogError(Errors::UNEXPECTED_HOST, uri->text);
        return;
    }

    std::string path = Unescape(uri->path);
    path.erase(0, path.find_first_not_of('/'));
    const std::vector<std::string> segments = Engine::Strings::Split(path, '/', Engine::Strings::Empty::Remove);
    const int count = static_cast<int>(segments.size());

    const ParameterDictionary& handlers = hosts.GetHostHandler(uri->host);
    const DeepLinkHandlerInfo* chosen = handlers.HasOverridingHandler();
    if (!chosen && handlers.HasHandlerWithNbParams(count)) chosen = &handlers.GetHandlerWithNbParams(count);
    if (!chosen) {
        LogError(Errors::NO_HANDLER_FOUND, uri->scheme, uri->host, count);
        return;
    }
    const DeepLinkHandlerInfo& handler = *chosen;

    std::vector<Value> arguments;
    if (handler.NbParameters() == 1 && handler.m_Parameters[0] == eParameterType::Text &&
        handler.m_IsOverridingHandler) {
        arguments.emplace_back(path);
    } else if (count == handler.NbParameters() && count != 0) {
        for (int index = 0; index < count; ++index) {
            auto converted = Convert(segments[index], handler.m_Parameters[index]);
            if (auto* value = std::get_if<Value>(&converted)) {
                arguments.push_back(std::move(*value));
            } else {
                Detavix::LogError(LOG_TAG, std::get<std::string>(converted));
            }
        }
    }
    if (!handler.m_MethodInfo(arguments)) LogError(Errors::MISMATCHED_PARAMETERS, uri->text);
}

// ---- The receiver

ENGINE_CLASS(DeepLinkManager, Engine::Component);

void DeepLinkManager::Describe(Engine::Fields<DeepLinkManager>& fields) {
    fields.Method("OnOpenUrl", &DeepLinkManager::OnOpenUrl);
}

void DeepLinkManager::Initialize() {
    SingletonComponent::Initialize();
    if (std::exchange(m_IsInitialized, true)) return;
    Tavix::NativeUtilities::NativeApp::SetListener(*this);
}

void DeepLinkManager::OnOpenUrl(std::string_view uri) {
    if (uri.empty()) return;
    std::string link(uri);
    try {
        const Value message = JsonUtilities::TavixJson::jsonDecode(uri);
        if (const Engine::Table* object = message.TryAs<Engine::Table>(); object && object->Contains(URL_KEY))
            link = object->Get(URL_KEY).ToString();
    } catch (const std::exception&) {
        // Not JSON: the text is the link.
    }
    DeepLinkHandler::HandleUri(link);
}

}  // namespace TavixStudios::Utilities::DeepLinks
