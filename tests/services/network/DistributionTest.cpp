/*
 * Checks how store pages are opened and how apps are recognised as installed or blocked in a
 * country. The store tests pass a table of tracking values to a distributor and read the resulting
 * address from the browser's list of opened pages. The app tests go from package names to
 * three-letter codes, and from codes to the installed list or the brand document. A test that
 * registers a network service takes it out again, since the locator is shared.
 */
#include "core/patterns/ServiceLocator.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Browser.h"
#include "engine/device/Platform.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/distribution/TavixNetworkDistribution.h"
#include "support/EngineTest.h"

using namespace TavixStudios::TavixNetwork;

namespace {

class DistributionTest : public EngineTest {
protected:
    // The three values that a GooglePlay page cannot do without; tests remove one to get an
    // incomplete table.
    static Engine::Table Tracking(const std::string& campaign, const std::string& medium, const std::string& source) {
        Engine::Table values;
        values.Set("utm_campaign", campaign);
        values.Set("utm_medium", medium);
        values.Set("utm_source", source);
        return values;
    }
};

TEST_F(DistributionTest, AStorePageCarriesItsTrackingValuesEscaped) {
    GooglePlay googlePlay;
    IAppDistributor& store = googlePlay;
    // Holds characters with a meaning in addresses. Unescaped, the "&x=1" in the package would add
    // a parameter of its own; escaped it becomes %26x%3D1 and stays part of the id.
    Engine::Table values = Tracking("TN_VLK_T1US_P00_Ico_Int_Launch", "Icon", "Hub Interstitial/?#");
    store.OpenProductPage("com.tavix.kite&x=1", values);
    ASSERT_FALSE(Engine::Browser::Opened().empty());
    EXPECT_EQ(Engine::Browser::Opened().back(),
              "https://play.google.com/store/apps/details?id=com.tavix.kite%26x%3D1"
              "&utm_campaign=TN_VLK_T1US_P00_Ico_Int_Launch&utm_medium=Icon&utm_source=Hub%20Interstitial%2F%3F%23");

    // Under the game's own services, the content server stands in for the store.
    Engine::Platform::Current().services.contentServer = "http://127.0.0.1:4000/";
    EXPECT_THAT(GooglePlay::ProductPageURL("com.tavix.bloopbay", values),
                testing::StartsWith("http://127.0.0.1:4000/store/apps/details?id=com.tavix.bloopbay&utm_campaign="));
}

TEST_F(DistributionTest, AStorePageWithoutAllThreeTrackingValuesOpensNothing) {
    GooglePlay store;
    // The count is compared instead of testing for an empty list, so pages opened earlier do not
    // matter.
    const std::size_t opened = Engine::Browser::Opened().size();
    Engine::Table partial = Tracking("a", "b", "c");
    partial.Remove("utm_source");
    const std::string app = "com.tavix.bloopbay";
    EXPECT_THROW(store.OpenProductPage(&app, &partial), Engine::ArgumentException);
    EXPECT_THROW(store.OpenProductPage(nullptr, &partial), Engine::ArgumentException);
    EXPECT_THROW(store.OpenProductPage(&app, nullptr), Engine::ArgumentException);
    EXPECT_EQ(Engine::Browser::Opened().size(), opened);
}

TEST_F(DistributionTest, TheOtherStoreNamesItsAppByIdAndLeavesItsValuesWithTheCaller) {
    AppleAppStore store;
    Engine::Table values;
    values.Set("id", "123456");
    // The values are changed in the caller's table, so the test can read "mt" from it after the
    // call. The app's name may be null because this store takes the "id" value.
    store.PreloadProductPage(nullptr, &values);
    EXPECT_EQ(values.Get("mt", ""), "8");
    store.OpenProductPage(nullptr, &values);
    // The default "none" tells a missing value from an empty one: the key has to be there, with
    // nothing in it.
    EXPECT_EQ(values.Get("pt", "none"), "");  // no network document: no provider token
    EXPECT_THAT(Engine::Browser::Opened().back(), testing::EndsWith("/app/id123456"));
}

TEST_F(DistributionTest, InstalledAppsAreFoundByExactPackageAndCode) {
    AppsQueryInterop query;
    // The entry in capitals and the one with a leading space must not match, since packages are
    // compared exactly. Two entries belong to BLB, yet the code is listed once.
    query.m_Packages =
        "com.tavix.bloopbay,com.example.other,COM.TAVIX.KITEISLAND, com.tavix.marblerun,com.second.bloop";
    // A copy, so the extra package does not get into the built-in table.
    std::map<std::string, std::string> table = TavixStudiosAndroidPackageIds::DEFAULT_PACKAGE_MAPPING();
    table["com.second.bloop"] = "BLB";  // a second package of the same app
    EXPECT_EQ(query.QuerySchemeToAppAcronym(table), "BLB");
    query.m_Packages = "";
    EXPECT_EQ(query.QuerySchemeToAppAcronym(table), "");

    EXPECT_FALSE(AppFilter::IsAppInstalled("BLB"));  // no network service
    TavixNetworkService service;
    service.LoadProfile();
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(std::shared_ptr<TavixNetworkService>(&service, [](auto*) {}));
    // BLBX contains BLB, so a plain text search would wrongly find it; whole codes between the
    // commas are compared.
    TavixNetworkService::User()->UserTelemetry().ListOfInstalledApps = "BLBX,DDC";
    EXPECT_FALSE(AppFilter::IsAppInstalled("BLB"));
    EXPECT_TRUE(AppFilter::IsAppInstalled("DDC"));
    EXPECT_FALSE(AppFilter::IsAppInstalled(""));
    // Must happen before the local service is destroyed, because the registered pointer does not
    // own it.
    Tavix::Core::CoreServices::Set<ITavixNetworkService>(nullptr);
}

TEST_F(DistributionTest, TheBuiltInTableHasFiftyOneAppsWithDistinctCodes) {
    const auto& table = TavixStudiosAndroidPackageIds::DEFAULT_PACKAGE_MAPPING();
    std::set<std::string> codes;
    for (const auto& [package, code] : table) {
        const auto parts = std::count(package.begin(), package.end(), '.') + 1;
        // Parts are the dots plus one: com.tavix.bloopbay has two dots and three parts.
        EXPECT_TRUE(parts == 3 || parts == 4) << package;
        EXPECT_EQ(code.size(), 3u) << package;
        EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; })) << code;
        codes.insert(code);
    }
    EXPECT_GE(table.size(), 51u);  // documents may add to it
    EXPECT_EQ(codes.size(), table.size());
}

TEST_F(DistributionTest, ABlockedBrandIsHiddenOnlyInItsCountries) {
    // An app stays available unless the document clearly blocks it, so a missing document or brand
    // hides nothing.
    EXPECT_TRUE(TavixNetworkDistributionUtility::IsAppAvailable("KTI"));  // before the document exists
    const auto document =
        TavixStudios::Configurations::DynamicConfiguration::Create<TavixNetworkDistributionConfiguration>();
    EXPECT_TRUE(document->IsAppAvailable("KTI", "KR"));  // no brands yet
    document->LoadFromJsonString(R"({"APP_BRANDS": {"KTI": "Skyward", "BLB": "Tavix", "DDC": "", "MRB": 7},
                                     "BRAND_BLOCKED": {"Skyward": ["KR", "JP"], "Tavix": "everywhere"}})");
    // Only KTI in KR is blocked. "kr" does not match because case counts. A brand blocked by a
    // text instead of a list, an empty brand, a brand that is a number and an unknown app all stay
    // available.
    const struct {
        const char* app;
        const char* country;
        bool available;
    } cases[] = {{"KTI", "KR", false}, {"KTI", "kr", true}, {"KTI", "US", true}, {"BLB", "KR", true},
                 {"DDC", "KR", true},  {"MRB", "KR", true}, {"XYZ", "KR", true}};
    for (const auto& c : cases)
        EXPECT_EQ(document->IsAppAvailable(c.app, c.country), c.available) << c.app << c.country;
    EXPECT_TRUE(HasWarned("not a list"));
}

}  // namespace
