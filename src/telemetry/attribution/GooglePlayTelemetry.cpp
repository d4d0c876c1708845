/*
 * Fetches the store's install referrer through the Java bridge and logs it as an "InstallReferral"
 * event. GooglePlayTelemetry subscribes to its client and requests the details. Stored details are
 * raised at once; otherwise the client connects, and a successful answer reads the JSON, stores
 * it, raises the details and disconnects, in that order. The client's connecting flag spans the
 * wait for an answer and is cleared by each outcome handler, so that a later request can connect
 * again.
 */
#include "telemetry/attribution/GooglePlayTelemetry.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Preferences.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/NativeBridge.h"
#include "persistence/json/TavixJson.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

// ---- Details

std::optional<GooglePlayInstallReferrerDetails> GooglePlayInstallReferrerDetails::FromJson(std::string_view json) {
    // lastDecodeSuccessful speaks of the latest decode, so it must be asked before anything else
    // is decoded. JSON that parses to something other than an object, such as null or a list, also
    // gives none.
    const Value decoded = TavixStudios::JsonUtilities::TavixJson::jsonDecode(json);
    if (!TavixStudios::JsonUtilities::TavixJson::lastDecodeSuccessful()) return std::nullopt;
    const Table* object = decoded.TryAs<Table>();
    if (!object) return std::nullopt;
    GooglePlayInstallReferrerDetails details;
    try {
        for (const auto& [key, value] : *object) {
            // Keys are lowered and lose a leading "m_", so "m_InstallReferrer" and
            // "installReferrer" both become "installreferrer". Unknown keys are skipped, and a
            // missing member keeps its default: "{}" gives details with zero times and an empty
            // referrer.
            std::string name = Strings::ToLower(key);
            if (name.starts_with("m_")) name.erase(0, 2);
            if (name == "googleplayinstant") {
                details.m_GooglePlayInstant = value.ToBool();
            } else if (name == "installbegintimestampseconds") {
                details.m_InstallBeginTimestampSeconds = value.ToInt64();
            } else if (name == "installreferrer") {
                details.m_InstallReferrer = value.As<std::string>();
            } else if (name == "referrerclicktimestampseconds") {
                details.m_ReferrerClickTimestampSeconds = value.ToInt64();
            }
        }
    } catch (const std::exception&) {
        // One value of the wrong type rejects the whole object, so half-read details are never
        // returned.
        return std::nullopt;
    }
    return details;
}

std::string GooglePlayInstallReferrerDetails::ToString() const {
    return Format(
        "\"GooglePlayInstallReferrerDetails\" (GooglePlayInstant=\"{0}\" InstallBeginTimestampSeconds=\"{1}\" "
        "InstallReferrer=\"{2}\" ReferrerClickTimestampSeconds=\"{3}\")",
        m_GooglePlayInstant ? "True" : "False", m_InstallBeginTimestampSeconds, m_InstallReferrer,
        m_ReferrerClickTimestampSeconds);
}

// ---- The client

std::string GooglePlayInstallReferrerClient::PlayerPrefKeys::ReferrerDetailsJson() {
    return Preferences::GetString(REFERRER_DETAILS_JSON);
}

void GooglePlayInstallReferrerClient::PlayerPrefKeys::SetReferrerDetailsJson(std::string_view json) {
    Preferences::SetString(REFERRER_DETAILS_JSON, json);
}

// Reading the preferences here lets RequestDetails answer from memory, without a connection. A
// stored "null" leaves the details empty, so the next request asks the service again.
GooglePlayInstallReferrerClient::GooglePlayInstallReferrerClient() {
    // A stored text that does not read (an older build kept it unread) is as good as none.
    if (const std::string stored = PlayerPrefKeys::ReferrerDetailsJson(); !stored.empty())
        m_Details = GooglePlayInstallReferrerDetails::FromJson(stored);
}

// Known details are raised before this returns, so listeners must be subscribed beforehand.
void GooglePlayInstallReferrerClient::RequestDetails() {
    if (m_Details) {
        OnDetailsReceived(*m_Details);
        return;
    }
    if (IsConnected()) return;
    // Each handler is removed before it is added, so repeated requests leave one subscription
    // apiece. The refresh is added ahead of the disconnect because the JSON can only be read while
    // the connection is open.
    m_Connected.Remove({this, &GooglePlayInstallReferrerClient::RefreshReferrerDetails});
    m_Connected.Add(this, &GooglePlayInstallReferrerClient::RefreshReferrerDetails);
    m_Connected.Remove({this, &GooglePlayInstallReferrerClient::Disconnect});
    m_Connected.Add(this, &GooglePlayInstallReferrerClient::Disconnect);
    Connect();
}

bool GooglePlayInstallReferrerClient::IsConnected() const {
    return NativeBridge::Call(JAVA_CLASS, "isConnected").ToBool();
}

void GooglePlayInstallReferrerClient::Connect() {
    // A second call while an answer is pending does nothing. The flag is set before the bridge
    // call because the answer may be handled on the very next line.
    if (m_IsConnecting) return;
    m_IsConnecting = true;
    OnConnectionAnswer(NativeBridge::Call(JAVA_CLASS, "connect").ToString());
}

// Turns the bridge's text into one outcome handler. An empty text leaves the connecting flag set,
// and any unlisted text counts as a developer error.
void GooglePlayInstallReferrerClient::OnConnectionAnswer(std::string_view response) {
    if (response.empty()) return;  // the answer comes later
    if (response == "OK") {
        OnServiceConnected();
    } else if (response == "SERVICE_DISCONNECTED") {
        OnServiceDisconnected();
    } else if (response == "SERVICE_UNAVAILABLE") {
        OnServiceUnavailable();
    } else if (response == "FEATURE_NOT_SUPPORTED") {
        OnFeatureUnsupported();
    } else {
        OnDeveloperError();
    }
}

void GooglePlayInstallReferrerClient::Disconnect() {
    // A pending connection is closed as well as an open one; with neither, the bridge is not
    // called.
    if (!m_IsConnecting && !IsConnected()) return;
    m_IsConnecting = false;
    NativeBridge::Call(JAVA_CLASS, "disconnect");
}

std::optional<std::string> GooglePlayInstallReferrerClient::GetReferrerDetailsJson() const {
    if (!IsConnected()) return std::nullopt;
    return NativeBridge::Call(JAVA_CLASS, "getReferrerDetailsJSON").ToString();
}

void GooglePlayInstallReferrerClient::RefreshReferrerDetails() {
    const std::optional<std::string> json = GetReferrerDetailsJson();
    if (!json || json->empty()) return;
    const std::optional<GooglePlayInstallReferrerDetails> details = GooglePlayInstallReferrerDetails::FromJson(*json);
    // A plain null is kept, and reads as no details; text that is not such JSON is not kept at all.
    const bool isNull = !details && TavixStudios::JsonUtilities::TavixJson::jsonDecode(*json).IsNull() &&
                        TavixStudios::JsonUtilities::TavixJson::lastDecodeSuccessful();
    // FromJson gives none for null and for broken text alike, so the text was decoded once more to
    // tell them apart. Only broken text stops here; anything stored earlier stays as it was.
    if (!details && !isNull) {
        Detavix::LogWarning("InstallReferrerClient: the referrer details do not read, and are not kept.");
        return;
    }
    // Stored before listeners are told, so the details are already in the preferences whatever a
    // listener does. A null ends here with no event raised.
    PlayerPrefKeys::SetReferrerDetailsJson(*json);
    if (!details) return;
    m_Details = details;
    OnDetailsReceived(*details);
}

// The flag is cleared before the handlers run, so the disconnect among them depends on the real
// state of the connection alone.
void GooglePlayInstallReferrerClient::OnServiceConnected() {
    m_IsConnecting = false;
    Detavix::Log("InstallReferrerClient.InstallReferrerResponse.OK");
    m_Connected();
}

void GooglePlayInstallReferrerClient::OnServiceDisconnected() {
    m_IsConnecting = false;
    Detavix::Log("InstallReferrerClient.InstallReferrerResponse.SERVICE_DISCONNECTED");
}

void GooglePlayInstallReferrerClient::OnServiceUnavailable() {
    m_IsConnecting = false;
    Detavix::LogWarning("InstallReferrerClient.InstallReferrerResponse.SERVICE_UNAVAILABLE");
}

void GooglePlayInstallReferrerClient::OnFeatureUnsupported() {
    m_IsConnecting = false;
    Detavix::Log("InstallReferrerClient.InstallReferrerResponse.FEATURE_NOT_SUPPORTED");
}

void GooglePlayInstallReferrerClient::OnDeveloperError() {
    m_IsConnecting = false;
    Detavix::LogError("InstallReferrerClient.InstallReferrerResponse.DEVELOPER_ERROR");
}

void GooglePlayInstallReferrerClient::OnDetailsReceived(const GooglePlayInstallReferrerDetails& details) {
    m_DetailsReceived(details);
}

// ---- The reporter

GooglePlayTelemetry& GooglePlayTelemetry::Instance() {
    return AppState<GooglePlayTelemetry>();
}

// Subscribes before requesting, since stored details arrive during the request itself. Removing
// first keeps a repeated call from logging the event twice for one answer.
void GooglePlayTelemetry::LogInstallReferrerDetails() {
    m_InstallReferrerClient.DetailsReceived().Remove({this, &GooglePlayTelemetry::OnInstallReferrerDetailsReceived});
    m_InstallReferrerClient.DetailsReceived().Add(this, &GooglePlayTelemetry::OnInstallReferrerDetailsReceived);
    m_InstallReferrerClient.RequestDetails();
}

void GooglePlayTelemetry::OnInstallReferrerDetailsReceived(const GooglePlayInstallReferrerDetails& details) {
    TavixTelemetry::LogEvent(
        "InstallReferral",
        {{"InstallBeginTimestampSeconds", std::to_string(details.InstallBeginTimestampSeconds())},
         {"InstallReferrer", details.InstallReferrer()},
         {"ReferrerClickTimestampSeconds", std::to_string(details.ReferrerClickTimestampSeconds())}});
}
