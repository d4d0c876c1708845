#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "engine/base/Value.h"

namespace TavixStudios::Utilities::DeepLinks {

/// Marks a class whose functions may be declared as deep-link handlers.
class IDeepLinkHandler {
public:
    virtual ~IDeepLinkHandler() = default;
};

/// A link as the handlers see it: "scheme://host/path". The scheme is lower case; the host stays as written.
struct Uri {
    /// None where the text is no absolute URI.
    static std::optional<Uri> Parse(std::string_view text);
    /// Whether the host is the domain or one of its subdomains, whatever the case; a blank domain holds nothing.
    bool IsWithin(std::string_view domain) const;

    std::string text;
    std::string scheme;
    std::string host;
    std::string path;  // escaped, as written, with its leading "/"
    /// False where the text holds what must be escaped, or an escape that means nothing.
    bool isWellFormed = true;
};

/// What is declared on a handler function: the link's scheme and host, and whether it takes the whole path.
struct DeepLinkAttribute {
    DeepLinkAttribute(std::string_view uri, bool getFullParameters = false);

    std::optional<Uri> m_Uri;
    bool m_GetFullParameters = false;

    bool OverrideHandlers() const { return m_GetFullParameters; }
};

/// The kinds that a path segment can be read as.
enum class eParameterType { Text, Integer, Integer64, Single, Double, Boolean };

/// One handler of the table.
struct DeepLinkHandlerInfo {
    /// Gives false when the arguments do not match the parameters.
    std::function<bool(const std::vector<Engine::Value>&)> m_MethodInfo;
    bool m_IsOverridingHandler = false;
    std::string m_ClassAndMethodName;
    std::vector<eParameterType> m_Parameters;

    int NbParameters() const { return static_cast<int>(m_Parameters.size()); }
};

/// The handlers of one host, by their number of parameters.
struct ParameterDictionary : std::map<int, DeepLinkHandlerInfo> {
    bool HasHandlerWithNbParams(int count) const { return contains(count); }
    const DeepLinkHandlerInfo& GetHandlerWithNbParams(int count) const { return at(count); }
    /// One that takes every link of the host; null when none does.
    const DeepLinkHandlerInfo* HasOverridingHandler() const {
        for (const auto& [count, handler] : *this) {
            if (handler.m_IsOverridingHandler) return &handler;
        }
        return nullptr;
    }
};

/// The hosts of one scheme. Hosts and schemes match exactly.
struct HostDictionary : std::map<std::string, ParameterDictionary, std::less<>> {
    bool HasHostHandler(std::string_view host) const { return contains(host); }
    const ParameterDictionary& GetHostHandler(std::string_view host) const { return find(host)->second; }
};

struct SchemeDictionary : std::map<std::string, HostDictionary, std::less<>> {
    bool HasSchemeHandler(std::string_view scheme) const { return contains(scheme); }
    const HostDictionary& GetSchemeHandler(std::string_view scheme) const { return find(scheme)->second; }
};

/// Parses opened links and calls the handler declared for their scheme, host and number of path segments, with the
/// segments read as its parameters' types. Declare a handler with DEEP_LINK_HANDLER in the handler's .cpp file.
class DeepLinkHandler {
public:
    static constexpr std::string_view PATH_SEPARATOR = "/";
    static constexpr std::string_view LOG_TAG = "DeepLinkHandler";

    struct Errors {
        static constexpr std::string_view NOT_STATIC =
            "{0} in {1} uses [DeepLink] attribute but it is not a static function and will not be called!";
        static constexpr std::string_view DUPLICATE_HANDLER =
            "{0}://{1} already has a handler which takes {2} parameters! {3} will not be called!";
        static constexpr std::string_view EXISTING_OVERRIDING_HANDLER =
            "{0}://{1} already has a handler that will get all parameters, so {2} will never be called";
        static constexpr std::string_view ADDING_OVERRIDING_HANDLER =
            "Adding handler {0} which will recieve all parameters, so {3} other handlers for {1}://{2} will never be "
            "called.";
        static constexpr std::string_view INVALID_URI_FORMAT = "Invalid Uri Format";
        static constexpr std::string_view MALFORMED_URI = "Received malformed deep link URI ({0}).";
        static constexpr std::string_view UNEXPECTED_SCHEME = "Received deep link URI with an unexpected scheme ({0}).";
        static constexpr std::string_view UNEXPECTED_HOST = "Received deep link URI with an unexpected host ({0}).";
        static constexpr std::string_view NO_HANDLER_FOUND = "No Handler for {0}://{1} takes {2} parameters!";
        static constexpr std::string_view MISMATCHED_PARAMETERS =
            "TargetParameterCountException: parameters do not match signature for Uri: {0}";
    };

    /// One declaration. The function is null for one that is not static.
    struct Declaration {
        std::string className;
        std::string methodName;
        DeepLinkAttribute attribute;
        std::optional<DeepLinkHandlerInfo> handler;
    };

    static void HandleUri(std::string_view uri);
    /// Builds the table ahead of the first link.
    static void Load();
    static const SchemeDictionary& Handlers();

    /// For DEEP_LINK_HANDLER. Handlers are taken in the order of their declaration.
    static bool Declare(Declaration declaration);

    template <class Class, class Result, class... Parameters>
    static Declaration Describe(std::string_view methodName, DeepLinkAttribute attribute,
                                Result (*function)(Parameters...)) {
        static_assert(std::is_base_of_v<IDeepLinkHandler, Class>, "A handler's class is an IDeepLinkHandler");
        DeepLinkHandlerInfo info;
        info.m_IsOverridingHandler = attribute.OverrideHandlers();
        info.m_ClassAndMethodName = Engine::Format("{0}:{1}", Engine::FullTypeName(typeid(Class)), methodName);
        info.m_Parameters = {TypeOf<std::remove_cvref_t<Parameters>>()...};
        info.m_MethodInfo = [function](const std::vector<Engine::Value>& arguments) {
            if (arguments.size() != sizeof...(Parameters)) return false;
            Call(function, arguments, std::index_sequence_for<Parameters...>());
            return true;
        };
        return {Engine::FullTypeName(typeid(Class)), std::string(methodName), std::move(attribute), std::move(info)};
    }

    /// A function of each object is refused when the table is built.
    template <class Class, class Result, class Object, class... Parameters>
    static Declaration Describe(std::string_view methodName, DeepLinkAttribute attribute,
                                Result (Object::*)(Parameters...)) {
        static_assert(std::is_base_of_v<IDeepLinkHandler, Class>, "A handler's class is an IDeepLinkHandler");
        return {Engine::FullTypeName(typeid(Class)), std::string(methodName), std::move(attribute), std::nullopt};
    }

private:
    template <class T>
    static constexpr eParameterType TypeOf() {
        using enum eParameterType;
        if constexpr (std::is_same_v<T, std::string>)
            return Text;
        else if constexpr (std::is_same_v<T, bool>)
            return Boolean;
        else if constexpr (std::is_same_v<T, int>)
            return Integer;
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return Integer64;
        else if constexpr (std::is_same_v<T, float>)
            return Single;
        else if constexpr (std::is_same_v<T, double>)
            return Double;
        else
            static_assert(sizeof(T) == 0, "A deep link's parameter is a text, a number or a truth value");
    }

    template <class Result, class... Parameters, size_t... Index>
    static void Call(Result (*function)(Parameters...), const std::vector<Engine::Value>& arguments,
                     std::index_sequence<Index...>) {
        function(arguments[Index].template As<std::remove_cvref_t<Parameters>>()...);
    }
};

/// Hears the application's opened links. A scene that wants them holds one.
class DeepLinkManager final : public SingletonComponent<DeepLinkManager> {
public:
    static constexpr std::string_view URL_KEY = "url";
    static constexpr std::string_view LOG_TAG = "DeepLinkManager";

    static void Describe(Engine::Fields<DeepLinkManager>& fields);

    void OpenUri(std::string_view uri) { OnOpenUrl(uri); }
    /// The plugin's message: the link, or a JSON object whose "url" is the link.
    void OnOpenUrl(std::string_view uri);

private:
    void Initialize() override;

    bool m_IsInitialized = false;
};

}  // namespace TavixStudios::Utilities::DeepLinks

/// Declares a handler: DEEP_LINK_HANDLER(Rewards, OpenCrate, "velkar://crate") or, for one that takes the whole path,
/// DEEP_LINK_HANDLER(Rewards, OpenAny, "velkar://crate", true).
#define DEEP_LINK_HANDLER(Class, Method, ...)                                       \
    [[maybe_unused]] static const bool ENGINE_JOIN(kIsDeclared, __LINE__) =         \
        ::TavixStudios::Utilities::DeepLinks::DeepLinkHandler::Declare(             \
            ::TavixStudios::Utilities::DeepLinks::DeepLinkHandler::Describe<Class>( \
                #Method, ::TavixStudios::Utilities::DeepLinks::DeepLinkAttribute(__VA_ARGS__), &Class::Method))
