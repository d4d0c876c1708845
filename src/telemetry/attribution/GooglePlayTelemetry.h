#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Event.h"

/// The store's install referrer: the campaign text handed to the installed app, with its click and install times.
struct GooglePlayInstallReferrerDetails {
    bool m_GooglePlayInstant = false;
    std::int64_t m_InstallBeginTimestampSeconds = 0;
    std::string m_InstallReferrer;
    std::int64_t m_ReferrerClickTimestampSeconds = 0;

    bool GooglePlayInstant() const { return m_GooglePlayInstant; }
    std::int64_t InstallBeginTimestampSeconds() const { return m_InstallBeginTimestampSeconds; }
    const std::string& InstallReferrer() const { return m_InstallReferrer; }
    std::int64_t ReferrerClickTimestampSeconds() const { return m_ReferrerClickTimestampSeconds; }

    /// None for JSON that does not parse or does not hold an object of these members (matched ignoring case).
    static std::optional<GooglePlayInstallReferrerDetails> FromJson(std::string_view json);
    std::string ToString() const;
};

/// The client of the store's referrer service. It asks the service once per installation and keeps the details in
/// the preferences; every later launch replays them.
class GooglePlayInstallReferrerClient final : public Engine::Tracked {
public:
    static constexpr std::string_view JAVA_CLASS = "com.tavix.telemetry.GooglePlayInstallReferrerClient";

    struct PlayerPrefKeys {
        static constexpr std::string_view REFERRER_DETAILS_JSON = "ReferrerDetailsJson";
        static std::string ReferrerDetailsJson();
        static void SetReferrerDetailsJson(std::string_view json);
    };

    GooglePlayInstallReferrerClient();

    void RequestDetails();
    bool IsConnected() const;
    void Connect();
    void Disconnect();
    std::optional<std::string> GetReferrerDetailsJson() const;
    void RefreshReferrerDetails();
    const std::optional<GooglePlayInstallReferrerDetails>& Details() const { return m_Details; }

    // What the service answers.
    void OnServiceConnected();
    void OnServiceDisconnected();
    void OnServiceUnavailable();
    void OnFeatureUnsupported();
    void OnDeveloperError();
    void OnDetailsReceived(const GooglePlayInstallReferrerDetails& details);

    Engine::Event<const GooglePlayInstallReferrerDetails&>& DetailsReceived() { return m_DetailsReceived; }

private:
    void OnConnectionAnswer(std::string_view response);

    Engine::Event<> m_Connected;
    Engine::Event<const GooglePlayInstallReferrerDetails&> m_DetailsReceived;
    std::optional<GooglePlayInstallReferrerDetails> m_Details;
    bool m_IsConnecting = false;
};

/// Logs "InstallReferral" with the referrer's details at each launch.
class GooglePlayTelemetry final : public Engine::Tracked {
public:
    static GooglePlayTelemetry& Instance();

    void LogInstallReferrerDetails();
    void OnInstallReferrerDetailsReceived(const GooglePlayInstallReferrerDetails& details);
    GooglePlayInstallReferrerClient& Client() { return m_InstallReferrerClient; }

private:
    GooglePlayInstallReferrerClient m_InstallReferrerClient;
};
