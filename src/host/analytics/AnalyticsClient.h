#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class WebRequest;
}

namespace Host {

/// The game's analytics client. It numbers each event and change of user properties, keeps them in a bounded queue,
/// and sends them in batches to the analytics service, by default the one that runs on this machine beside the game
/// (Platform::services.analytics); with no service there it sends nothing at all. While the service cannot be reached,
/// or the platform is offline, the queue waits, losing its oldest entries when it is full, and it is kept across
/// launches. Nothing is collected about the device beyond what the game hands over. Main thread only.
class AnalyticsClient final : public Engine::Tracked {
public:
    static constexpr size_t MAX_QUEUE = 1000;
    static constexpr size_t MAX_BATCH = 50;
    static constexpr float FLUSH_SECONDS = 30.0f;
    static constexpr float FIRST_RETRY_SECONDS = 5.0f;
    static constexpr float LAST_RETRY_SECONDS = 120.0f;
    static constexpr std::string_view QUEUE_FILE = "analytics-queue.json";
    /// In bytes: a full queue takes a small part of it, so a larger file is damaged.
    static constexpr std::int64_t MAX_QUEUE_FILE_SIZE = 8 << 20;

    using Properties = std::map<std::string, std::string>;

    static AnalyticsClient& Instance();

    AnalyticsClient();
    ~AnalyticsClient() override;

    void setTrackingOptions(const std::map<std::string, bool>& options) { m_TrackingOptions = options; }
    /// Nothing that could tell who the player is leaves the game in any case; the flag is sent with each batch.
    void enableCoppaControl() { m_IsCoppaControlEnabled = true; }
    void init(const std::string& apiKey) { init(apiKey, ""); }
    void init(const std::string& apiKey, const std::string& userId);
    /// An empty address is the platform's own analytics service.
    void setServerUrl(const std::string& url) { m_ServerUrl = url; }
    /// Logs each batch and its answer.
    bool logging = false;
    /// A start of session now, and its end when the application quits.
    void trackSessionEvents(bool isTracked);

    void setOnceUserProperty(const std::string& name, const std::string& value);
    void addUserProperty(const std::string& name, std::int64_t amount);
    void addUserProperty(const std::string& name, const Properties& values);
    void appendUserProperty(const std::string& name, const Properties& values);
    void setUserProperties(const Properties& properties);
    void logEvent(const std::string& name) { logEvent(name, {}); }
    void logEvent(const std::string& name, const Properties& properties);

    bool IsStarted() const { return m_IsStarted; }
    size_t QueuedCount() const { return m_Queue.size(); }
    /// Sends the next batch now, unless one is on its way.
    void Flush();
    /// Where the batches go; empty while there is nowhere to send them.
    std::string Endpoint() const;
    const std::map<std::string, bool>& TrackingOptions() const { return m_TrackingOptions; }

private:
    void Enqueue(nlohmann::json entry);
    void Identify(const char* operation, nlohmann::json values);
    bool MaySend() const;
    void Send();
    void OnAnswer(const Engine::WebRequest& request, size_t sent);
    Engine::Routine Pace();
    void Save() const;
    void Restore();

    bool m_IsStarted = false;
    bool m_IsCoppaControlEnabled = false;
    bool m_TracksSessions = false;
    std::string m_ApiKey;
    std::string m_UserId;
    std::string m_ServerUrl;
    std::map<std::string, bool> m_TrackingOptions;
    std::deque<nlohmann::json> m_Queue;
    std::int64_t m_NextSequence = 0;
    size_t m_Dropped = 0;
    std::shared_ptr<Engine::WebRequest> m_InFlight;
    float m_RetrySeconds = 0.0f;  // 0 while the service answers
    double m_NextAttempt = 0.0;   // uptime
    Engine::RoutineHandle m_Pacing;
};

}  // namespace Host
