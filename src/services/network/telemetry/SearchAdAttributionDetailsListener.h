#pragma once

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Event.h"

namespace TavixStudios::Configurations {
class DynamicConfiguration;
}

/// Turns the store's search-ad attribution record into user properties. The native layer calls its three entry
/// points by name, each with one text.
class SearchAdAttributionDetailsListener final : public SingletonComponent<SearchAdAttributionDetailsListener> {
public:
    static constexpr std::string_view ATTRIBUTION_TOKEN_SENT = "AttributionTokenSent";
    static constexpr std::string_view DEFAULT_USER_PROPERTIES_SET = "DefaultUserPropertiesSet";
    static const std::vector<std::string>& AttributionKeys();

    static void Describe(Engine::Fields<SearchAdAttributionDetailsListener>& fields);

    /// Heard after a positive attribution: the attributes, and true.
    Engine::Event<const Engine::Table&, bool> Result;
    static bool UserClickOnSearchAd();

    void AdAttributionDetailsJson(std::string_view attributionJson);
    void UserLimitedAdTracking(std::string_view adTrackingLimited);
    void AttributionTokenReceived(std::string_view token);

    void Clear() override;

private:
    void Initialize() override;
    void OnServerResponseReceived(TavixStudios::Configurations::DynamicConfiguration& configuration);
};
