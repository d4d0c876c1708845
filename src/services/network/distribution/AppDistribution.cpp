#include "services/network/distribution/AppDistribution.h"

#include <algorithm>

#include "core/patterns/ServiceLocator.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Uri.h"
#include "engine/device/Platform.h"
#include "platform/native/Utils.h"
#include "services/network/core/TavixNetwork.h"
#include "telemetry/front/TavixTelemetry.h"

namespace TavixStudios::TavixNetwork {
namespace {

using Tavix::NativeUtilities::Utils;

/// The local content server stands in for the stores while the game's services run beside it.
std::string StoreHost(const char* publicHost) {
    const std::string& server = Engine::Platform::Current().services.contentServer;
    return server.empty() ? std::string(publicHost) : Engine::Strings::TrimEnd(server, "/");
}

const Engine::Value& Required(const Engine::Table& parameters, std::string_view key) {
    if (!parameters.Contains(key))
        throw Engine::ArgumentException(Engine::Format("The tracking value \"{0}\" is missing.", key), "parameters");
    return parameters.Get(key);
}

std::string Escaped(const Engine::Value& value) {
    return Engine::Uri::EscapeDataString(value.ToString());
}

}  // namespace

// ---- The stores

Engine::Event<bool>& AppDistributor::StoreViewOpened() {
    static auto& opened = *new Engine::Event<bool>;
    return opened;
}

void AppDistributor::OpenUrl(const std::string& url) {
    Utils::OpenUrl(url);
}

std::string GooglePlay::ProductPageURL(const std::string& appIdentifier, const Engine::Table& parameters) {
    return Engine::Format(Engine::Culture::Invariant(), "{0}{1}?id={2}&utm_campaign={3}&utm_medium={4}&utm_source={5}",
                          StoreHost(PUBLIC_HOST), DETAILS_PATH, Engine::Uri::EscapeDataString(appIdentifier),
                          Escaped(Required(parameters, "utm_campaign")), Escaped(Required(parameters, "utm_medium")),
                          Escaped(Required(parameters, "utm_source")));
}

void GooglePlay::OpenProductPage(const std::string* appIdentifier, Engine::Table* parameters) {
    if (!appIdentifier) throw Engine::ArgumentException("The app is not named.", "appIdentifier");
    if (!parameters) throw Engine::ArgumentException("The tracking values are missing.", "parameters");
    // Store keys and tracking values come from remote documents: each is escaped, so none can change the address.
    const std::string address = ProductPageURL(*appIdentifier, *parameters);
    TavixTelemetry::LogDebug("DEBUG", {{"url", address}});
    Utils::OpenGoogleStore(address);
}

void AppleAppStore::PreloadProductPage(const std::string*, Engine::Table* parameters) {
    if (!parameters) throw Engine::ArgumentException("The store values are missing.", "parameters");
    const auto configuration = TavixNetworkService::Configuration();
    parameters->Set("mt", "8");
    parameters->Set("pt", configuration ? configuration->ProviderToken : std::string());
}

void AppleAppStore::OpenProductPage(const std::string* appIdentifier, Engine::Table* parameters) {
    PreloadProductPage(appIdentifier, parameters);
    OpenUrl(Engine::Format(Engine::Culture::Invariant(), "{0}/app/id{1}", PUBLIC_HOST,
                           Engine::Uri::EscapeDataString(parameters->Get("id").ToString())));
}

void AmazonAppStore::OpenProductPage(const std::string* appIdentifier, Engine::Table*) {
    if (!appIdentifier) throw Engine::ArgumentException("The app is not named.", "appIdentifier");
    Utils::OpenAmazonStore(Engine::Format("amzn://apps/android?p={0}", Engine::Uri::EscapeDataString(*appIdentifier)));
}

// ---- The maker's apps on the device

std::map<std::string, std::string>& TavixStudiosAndroidPackageIds::DEFAULT_PACKAGE_MAPPING() {
    static auto& packages = *new std::map<std::string, std::string>{
        {"com.tavix.bloopbay", "BLB"},
        {"com.tavix.dinodig", "DDC"},
        {"com.tavix.kiteisland", "KTI"},
        {"com.tavix.marblerun", "MRB"},
        {"com.tavix.velkar", "VLK"},
        {"com.tavix.puddlejump", "PDJ"},
        {"com.tavix.rocketpals", "RKP"},
        {"com.tavix.snowfort", "SNF"},
        {"com.tavix.tinytrains", "TTR"},
        {"com.tavix.beebuzz", "BBZ"},
        {"com.tavix.cloudbakery", "CLB"},
        {"com.tavix.froghop", "FRH"},
        {"com.tavix.gardengnomes", "GGN"},
        {"com.tavix.honeyhive", "HHV"},
        {"com.tavix.jellyjam", "JLJ"},
        {"com.tavix.lanternfest", "LTF"},
        {"com.tavix.moonmarket", "MNM"},
        {"com.tavix.noodlenest", "NDN"},
        {"com.tavix.owlschool", "OWS"},
        {"com.tavix.pebblepets", "PBP"},
        {"com.tavix.quackrace", "QKR"},
        {"com.tavix.robotrally", "RBR"},
        {"com.tavix.sandcastle", "SDC"},
        {"com.tavix.teatimetales", "TTT"},
        {"com.tavix.umbrellaparade", "UMP"},
        {"com.tavix.volcanovilla", "VCV"},
        {"com.tavix.wobblywheels", "WBW"},
        {"com.tavix.yetiyard", "YTY"},
        {"com.tavix.zebrazoom", "ZBZ"},
        {"com.tavix.acornacademy", "ACA"},
        {"com.tavix.bubblebath", "BBT"},
        {"com.tavix.candycaves", "CCV"},
        {"com.tavix.drumdragon", "DRD"},
        {"com.tavix.fairyferry", "FFY"},
        {"com.tavix.gigglegarage", "GGG"},
        {"com.tavix.kids.hedgehoghike", "HHK"},
        {"com.tavix.kids.icecreamisle", "ICI"},
        {"com.tavix.kids.junglejeep", "JJP"},
        {"com.tavix.kids.koalakitchen", "KKT"},
        {"com.tavix.kids.llamaland", "LLL"},
        {"com.tavix.kids.mousemaze", "MSM"},
        {"com.tavix.kids.nightnurse", "NNR"},
        {"com.tavix.kids.octopusopera", "OCO"},
        {"com.tavix.kids.pandapost", "PPT"},
        {"com.tavix.kids.rainbowrails", "RBW"},
        {"com.tavix.kids.seasidesalon", "SSS"},
        {"com.tavix.kids.turtletown", "TRT"},
        {"com.tavix.kids.unicornunits", "UCU"},
        {"com.tavix.kids.vikingvoyage", "VKV"},
        {"com.tavix.kids.walruswash", "WRW"},
        {"com.tavix.kids.xylophonex", "XYX"},
    };
    return packages;
}

std::string AppsQueryInterop::DetectInstalledApps() {
    m_Packages = Utils::GetInstalledApps();
    return QuerySchemeToAppAcronym(TavixStudiosAndroidPackageIds::DEFAULT_PACKAGE_MAPPING());
}

std::string AppsQueryInterop::QuerySchemeToAppAcronym(const std::map<std::string, std::string>& packageMap) const {
    std::vector<std::string> codes;
    for (const std::string& name : Engine::Strings::Split(m_Packages, ',')) {
        const auto found = packageMap.find(name);
        if (found != packageMap.end() && std::ranges::find(codes, found->second) == codes.end())
            codes.push_back(found->second);
    }
    return Engine::Strings::Join(codes, ",");
}

bool AppFilter::IsAppInstalled(const std::string& app) {
    if (!Tavix::Core::CoreServices::Get<ITavixNetworkService>() || app.empty()) return false;
    TavixNetworkUser* user = TavixNetworkService::User();
    if (!user) return false;
    const std::string& installed = user->UserTelemetry().ListOfInstalledApps;
    if (installed.empty()) return false;
    const std::vector<std::string> codes = Engine::Strings::Split(installed, ',');
    return std::ranges::find(codes, app) != codes.end();
}

}  // namespace TavixStudios::TavixNetwork
