/*
 * Opens a store's product page and asks for a rating, with one subclass per store behind a common
 * interface. Google Play and Amazon build the page address directly from the base address and a
 * query. Apple's store needs a numeric id first, so its page is opened by a routine that waits for
 * a web lookup. Amazon asks for the rating through the shared dialog, the other two through native
 * calls.
 */
#include "services/settings/rating/AppDistributionPlatform.h"

#include <regex>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/device/NativeBridge.h"
#include "engine/net/WebRequest.h"
#include "platform/native/Utils.h"
#include "services/settings/rating/RateThisAppConfiguration.h"
#include "services/settings/rating/RateThisAppDialogBuilder.h"
#include "services/settings/rating/RateThisAppManager.h"

using namespace Engine;
using Tavix::NativeUtilities::Utils;

namespace {

// A null pointer throws, while an empty string passes and goes into the query as it is.
void RequireIdentifier(const std::string* appIdentifier) {
    if (!appIdentifier) throw ArgumentNull("appIdentifier");
}

}  // namespace

// The address is read from the configuration once, here, so a configuration loaded later does not
// change a store that already exists.
std::unique_ptr<AppDistributionPlatform> AppDistributionPlatform::Create(const Ref<RateThisAppConfiguration>& config) {
    if (!config) throw ArgumentNull("config");
    // The build is for one store.
    return std::make_unique<GooglePlay>(config->Url());
}

std::optional<std::string> AppDistributionPlatform::ToQueryString(const std::optional<Parameters>& parameters) {
    if (!parameters) return std::nullopt;
    if (parameters->empty()) return std::string();
    std::string query = "?";
    // Each entry brings its own trailing "&", and the last one is dropped after the loop: id=a and
    // hl=en give "?id=a&hl=en&" and then "?id=a&hl=en". The empty list returned earlier, otherwise
    // the "?" would be dropped instead.
    for (const auto& [key, value] : *parameters) query += key + "=" + value + "&";
    query.pop_back();
    return query;
}

void AppDistributionPlatform::ShowPrompt() {
    RateThisAppDialogBuilder dialog;
    // The configured flag replaces the builder's own default, which is true. The number of
    // attempts keeps the builder's value.
    dialog.SetUseAgeGate(RateThisAppManager::Instance()->Config()->UseAgeGate());
    dialog.Show();
}

// A key that is already there gets the new value in its old place, so the order holds and the
// caller's own "id" gives way to the identifier.
void AppDistributionPlatform::SetParameter(Parameters& parameters, std::string_view key, std::string_view value) {
    for (auto& [existing, stored] : parameters) {
        if (existing == key) return void(stored = value);
    }
    parameters.emplace_back(key, value);
}

void GooglePlay::OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) {
    RequireIdentifier(appIdentifier);
    if (!parameters) parameters.emplace();
    SetParameter(*parameters, "id", *appIdentifier);
    Utils::OpenUrl(m_BaseProductPageUri + *ToQueryString(parameters));
}

void GooglePlay::TriggerRating() {
    NativeBridge::Call(PLUGIN_CLASS, "TryRate");
}

void AmazonAppStore::OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) {
    RequireIdentifier(appIdentifier);
    if (!parameters) parameters.emplace();
    SetParameter(*parameters, "p", *appIdentifier);
    Utils::OpenUrl(m_BaseProductPageUri + *ToQueryString(parameters));
}

void AppleAppStore::OpenProductPage(const std::string* appIdentifier, std::optional<Parameters> parameters) {
    RequireIdentifier(appIdentifier);
    if (Opening().contains(*appIdentifier)) {
        Log::Warning("Cannot open " + *appIdentifier + " product page due to it already opening or being open.");
        return;
    }
    // Checked before the identifier is marked as opening, because without a manager no routine
    // would run to take the mark away again.
    if (RateThisAppManager::IsInstanceNull()) return;
    Opening().insert(*appIdentifier);
    if (!parameters) parameters.emplace();
    RateThisAppManager::Instance()->StartRoutine(
        OpenWhenFound(m_BaseProductPageUri, *appIdentifier, std::move(*parameters)));
}

void AppleAppStore::TriggerRating() {
    Utils::RequestReview();
}

// The pattern allows no space after the colon: "trackId":123 gives "123".
std::string AppleAppStore::FindTrackId(const std::string& reply) {
    static const std::regex kTrackId(R"re("trackId":(\d+))re");
    std::smatch match;
    return std::regex_search(reply, match, kTrackId) ? match[1].str() : std::string();
}

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine AppleAppStore::OpenWhenFound(std::string baseUri, std::string appIdentifier, Parameters parameters) {
    SetParameter(parameters, "bundleId", appIdentifier);
    const auto lookup = WebRequest::Get(std::string(LOOKUP_URL) + *ToQueryString(parameters));
    co_await lookup->Send();
    if (!lookup->IsNetworkError() && !lookup->Body().empty()) {
        const std::string trackId = FindTrackId(lookup->Body());
        if (!trackId.empty()) {
            // The number goes straight after the base address, and the lookup's parameters follow:
            // a base ending in "id" and the number 123 give "id123?bundleId=com.a".
            Utils::OpenUrl(baseUri + trackId + *ToQueryString(parameters));
            // The identifier stays marked for another half second, so a repeated press in that
            // time does not open the page twice.
            co_await WaitForSeconds(0.5f);
        }
    }
    Opening().erase(appIdentifier);
}

std::set<std::string>& AppleAppStore::Opening() {
    struct State {
        std::set<std::string> identifiers;
    };
    return AppState<State>().identifiers;
}
