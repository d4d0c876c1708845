#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

class RateThisAppConfiguration;

/// A store: how to open a product page and how to ask for a rating.
class AppDistributionPlatform {
public:
    /// In the order of adding, as a store expects them.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AppDistributionPlatform() = default;

    /// The variant of the store that the build is for. ArgumentNullException for a missing record or address.
    static std::unique_ptr<AppDistributionPlatform> Create(const Engine::Ref<RateThisAppConfiguration>& config);
    /// "?a=1&b=2", unescaped; empty for no entries, none for none.
    static std::optional<std::string> ToQueryString(const std::optional<Parameters>& parameters);
    /// The store-independent rating dialog.
    static void ShowPrompt();

    const std::string& BaseProductPageUri() const { return m_BaseProductPageUri; }
    virtual void OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) = 0;
    virtual void TriggerRating() = 0;

    explicit AppDistributionPlatform(std::string baseProductPageUri)
        : m_BaseProductPageUri(std::move(baseProductPageUri)) {}

protected:
    static void SetParameter(Parameters& parameters, std::string_view key, std::string_view value);

    std::string m_BaseProductPageUri;
};

class GooglePlay final : public AppDistributionPlatform {
public:
    static constexpr std::string_view PLUGIN_CLASS = "com.RateThisApp.RateThisAppWrapper";

    using AppDistributionPlatform::AppDistributionPlatform;
    void OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) override;
    /// The store's own rating flow, which says nothing back.
    void TriggerRating() override;
};

class AmazonAppStore final : public AppDistributionPlatform {
public:
    using AppDistributionPlatform::AppDistributionPlatform;
    void OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) override;
    void TriggerRating() override { ShowPrompt(); }
};

/// Finds the page's number through the store's lookup service first.
class AppleAppStore final : public AppDistributionPlatform {
public:
    static constexpr std::string_view LOOKUP_URL = "https://itunes.apple.com/lookup";

    using AppDistributionPlatform::AppDistributionPlatform;
    void OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) override;
    void TriggerRating() override;

    /// The digits of the first "trackId" member of a lookup's reply; empty when there is none.
    static std::string FindTrackId(const std::string& reply);

private:
    static Engine::Routine OpenWhenFound(std::string baseUri, std::string appIdentifier, Parameters parameters);

    static std::set<std::string>& Opening();
};
