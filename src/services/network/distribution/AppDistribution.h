#pragma once

#include <map>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace TavixStudios::TavixNetwork {

/// A store in which the maker's apps can be opened. The caller owns the parameters and fills them.
class IAppDistributor {
public:
    virtual ~IAppDistributor() = default;
    /// Opens the app's store page now.
    virtual void OpenProductPage(const std::string* appIdentifier, Engine::Table* parameters) = 0;
    /// Opens the page that PreloadProductPage prepared.
    virtual void OpenPreloadedProductPage(const std::string* appIdentifier, Engine::Table* parameters) = 0;
    /// Prepares the page without showing it.
    virtual void PreloadProductPage(const std::string* appIdentifier, Engine::Table* parameters) = 0;
    /// Whether a store view is showing inside the app.
    virtual bool StoreViewActive() const = 0;
    /// Raised with true when a store view shows inside the app, with false when it goes.
    virtual Engine::Event<bool>& StoreViewOpened() = 0;

    void OpenProductPage(const std::string& appIdentifier, Engine::Table& parameters) {
        OpenProductPage(&appIdentifier, &parameters);
    }
};

/// What every store shares: no store view inside the app, and one event for all of them.
class AppDistributor : public IAppDistributor {
public:
    bool StoreViewActive() const override { return false; }
    Engine::Event<bool>& StoreViewOpened() override;
    static void OpenUrl(const std::string& url);
};

/// The platform's store, which this game is built for.
class GooglePlay final : public AppDistributor {
public:
    static constexpr const char* DETAILS_PATH = "/store/apps/details";
    static constexpr const char* PUBLIC_HOST = "https://play.google.com";

    /// Throws ArgumentException "appIdentifier" or "parameters" for null, and for parameters without one of the
    /// three tracking values.
    void OpenProductPage(const std::string* appIdentifier, Engine::Table* parameters) override;
    void OpenPreloadedProductPage(const std::string* appIdentifier, Engine::Table* parameters) override {
        OpenProductPage(appIdentifier, parameters);
    }
    void PreloadProductPage(const std::string*, Engine::Table*) override {}

    /// The app's details page: on the local content server when the platform has one, else on the store's own host.
    /// Every value is percent-encoded.
    static std::string ProductPageURL(const std::string& appIdentifier, const Engine::Table& parameters);
};

/// The other phone platform's store: the app is named by the entry "id" of the parameters.
class AppleAppStore final : public AppDistributor {
public:
    static constexpr const char* PUBLIC_HOST = "https://apps.apple.com";

    void OpenProductPage(const std::string* appIdentifier, Engine::Table* parameters) override;
    void OpenPreloadedProductPage(const std::string* appIdentifier, Engine::Table* parameters) override {
        OpenProductPage(appIdentifier, parameters);
    }
    /// Sets "mt" and "pt" only.
    void PreloadProductPage(const std::string* appIdentifier, Engine::Table* parameters) override;
};

class AmazonAppStore final : public AppDistributor {
public:
    void OpenProductPage(const std::string* appIdentifier, Engine::Table* parameters) override;
    void OpenPreloadedProductPage(const std::string* appIdentifier, Engine::Table* parameters) override {
        OpenProductPage(appIdentifier, parameters);
    }
    void PreloadProductPage(const std::string*, Engine::Table*) override {}
};

/// The maker's apps: each Android package id with its three-letter app code.
struct TavixStudiosAndroidPackageIds {
    /// The built-in table, which the network's document adds to (TavixNetworkConfiguration::PackageIdMap).
    static std::map<std::string, std::string>& DEFAULT_PACKAGE_MAPPING();
};

/// The device's answer on installed apps.
class AppsQueryInterop {
public:
    /// The codes of the maker's apps among the packages that the device reports, by the built-in table.
    std::string DetectInstalledApps();
    std::string QuerySchemeToAppAcronym(const std::map<std::string, std::string>& packageMap) const;
    bool CheckAppInstalled(const std::string&) const { return false; }

    /// The comma-separated package names that the device reported last.
    std::string m_Packages;
};

/// Which of the maker's apps are installed.
class AppsQueryService {
public:
    /// The comma-separated codes of the maker's installed apps.
    std::string GetListOfInstalledApps() { return m_Interop.DetectInstalledApps(); }
    /// The packages detected last, mapped through the table.
    std::string QuerySchemeToAppAcronym(const std::map<std::string, std::string>& packageMap) const {
        return m_Interop.QuerySchemeToAppAcronym(packageMap);
    }
    bool CheckAppInstalled(const std::string& app) const { return m_Interop.CheckAppInstalled(app); }

private:
    AppsQueryInterop m_Interop;
};

class AppFilter {
public:
    /// Whether the app code is among the maker's apps that the profile found installed (exact match).
    static bool IsAppInstalled(const std::string& app);
};

}  // namespace TavixStudios::TavixNetwork
