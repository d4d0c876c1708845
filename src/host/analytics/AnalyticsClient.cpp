#include "host/analytics/AnalyticsClient.h"

#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/device/Platform.h"
#include "engine/net/WebRequest.h"

namespace Host {
namespace {

using nlohmann::json;

const Engine::Platform& Here() {
    return Engine::Platform::Current();
}

std::int64_t NowMilliseconds() {
    return Here().clock->UnixMicroseconds() / 1000;
}

std::filesystem::path QueuePath() {
    return std::filesystem::path(Here().dataFolder) / AnalyticsClient::QUEUE_FILE;
}

json ToJson(const AnalyticsClient::Properties& properties) {
    json object = json::object();
    for (const auto& [key, value] : properties) object[key] = value;
    return object;
}

}  // namespace

AnalyticsClient& AnalyticsClient::Instance() {
    return Engine::AppState<AnalyticsClient>();
}

AnalyticsClient::AnalyticsClient() {
    // Numbers go on rising from launch to launch, so that the service never takes a new entry for one it has.
    m_NextSequence = Here().clock->UnixMicroseconds();
    Restore();
    Engine::Application::Flushing().Add(this, &AnalyticsClient::Save);
    Engine::Application::Quitting().Add(this, [this] {
        if (m_TracksSessions && m_IsStarted) logEvent("session_end");
    });
    m_Pacing = Engine::StartRoutine(this, Pace());
}

AnalyticsClient::~AnalyticsClient() {
    Engine::Application::Flushing().RemoveAll(this);
    Engine::Application::Quitting().RemoveAll(this);
}

void AnalyticsClient::init(const std::string& apiKey, const std::string& userId) {
    m_ApiKey = apiKey;
    m_UserId = userId;
    m_IsStarted = true;
}

void AnalyticsClient::trackSessionEvents(bool isTracked) {
    const bool starts = isTracked && !m_TracksSessions && m_IsStarted;
    m_TracksSessions = isTracked;
    if (starts) logEvent("session_start");
}

void AnalyticsClient::Identify(const char* operation, json values) {
    Enqueue({{"type", "identify"}, {"user_properties", {{operation, std::move(values)}}}});
}

void AnalyticsClient::setOnceUserProperty(const std::string& name, const std::string& value) {
    Identify("$setOnce", {{name, value}});
}

void AnalyticsClient::addUserProperty(const std::string& name, std::int64_t amount) {
    Identify("$add", {{name, amount}});
}

void AnalyticsClient::addUserProperty(const std::string& name, const Properties& values) {
    Identify("$add", {{name, ToJson(values)}});
}

void AnalyticsClient::appendUserProperty(const std::string& name, const Properties& values) {
    Identify("$append", {{name, ToJson(values)}});
}

void AnalyticsClient::setUserProperties(const Properties& properties) {
    Identify("$set", ToJson(properties));
}

void AnalyticsClient::logEvent(const std::string& name, const Properties& properties) {
    Enqueue({{"type", "event"}, {"name", name}, {"properties", ToJson(properties)}});
}

void AnalyticsClient::Enqueue(json entry) {
    entry["seq"] = m_NextSequence++;
    entry["time"] = NowMilliseconds();
    if (m_Queue.size() >= MAX_QUEUE) {
        // An entry on its way stays: its answer removes it.
        const size_t oldest = m_InFlight ? std::min(m_Queue.size() - 1, MAX_BATCH) : 0;
        m_Queue.erase(m_Queue.begin() + static_cast<std::ptrdiff_t>(oldest));
        if (m_Dropped++ == 0) Engine::Log::Warning("The analytics queue is full; its oldest entries are dropped.");
    }
    m_Queue.push_back(std::move(entry));
}

std::string AnalyticsClient::Endpoint() const {
    if (!m_ServerUrl.empty()) return m_ServerUrl;
    const std::string& service = Here().services.analytics;
    if (service.empty()) return "";
    return service + (service.ends_with('/') ? "" : "/") + "batch";
}

bool AnalyticsClient::MaySend() const {
    return m_IsStarted && !m_InFlight && !m_Queue.empty() && Here().isOnline != false && !Endpoint().empty();
}

void AnalyticsClient::Flush() {
    m_NextAttempt = 0.0;
    if (MaySend()) Send();
}

void AnalyticsClient::Send() {
    const size_t count = std::min(m_Queue.size(), MAX_BATCH);
    json events = json::array();
    for (size_t index = 0; index < count; ++index) events.push_back(m_Queue[index]);
    const json batch = {{"api_key", m_ApiKey},
                        {"device_id", Engine::DeviceIdentity::UniqueIdentifier()},
                        {"user_id", m_UserId},
                        {"coppa", m_IsCoppaControlEnabled},
                        {"events", std::move(events)}};
    m_InFlight = Engine::WebRequest::Post(Endpoint(), batch.dump());
    m_InFlight->SetHeader("Content-Type", "application/json");
    m_InFlight->SetTimeout(20.0f);
    if (logging) Engine::Log::Info("Analytics: sending {} entries to {}.", count, Endpoint());
    // The answer's handler holds the request weakly: the request holds its handlers, and one that held it back would
    // keep both alive for good when the game ends with the batch still on its way.
    const std::weak_ptr<Engine::WebRequest> request = m_InFlight;
    m_InFlight->Send()->WhenDone({this, [this, request, count] {
                                      if (const std::shared_ptr<Engine::WebRequest> answered = request.lock())
                                          OnAnswer(*answered, count);
                                  }});
}

void AnalyticsClient::OnAnswer(const Engine::WebRequest& request, size_t sent) {
    m_InFlight.reset();
    size_t accepted = 0;
    if (request.IsSuccess()) {
        const json answer = json::parse(request.Body(), nullptr, false);
        if (answer.is_object() && answer.contains("accepted") && answer["accepted"].is_number_unsigned())
            accepted = std::min(answer["accepted"].get<size_t>(), sent);
    }
    if (logging) Engine::Log::Info("Analytics: {} of {} entries taken ({}).", accepted, sent, request.ResponseCode());
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(std::min(accepted, m_Queue.size())));

    if (accepted == sent) {
        m_RetrySeconds = 0.0f;
        m_NextAttempt = 0.0;
        if (m_Queue.size() >= MAX_BATCH) Flush();  // the rest of a full queue goes at once
        return;
    }
    if (request.IsHttpError() && request.ResponseCode() < 500) {
        // The service will not take this batch however often it comes: it would block all behind it.
        Engine::Log::Error("The analytics service refused a batch ({}): {}", request.ResponseCode(), request.Body());
        m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(std::min(sent, m_Queue.size())));
        return;
    }
    m_RetrySeconds = m_RetrySeconds == 0.0f ? FIRST_RETRY_SECONDS : std::min(m_RetrySeconds * 2, LAST_RETRY_SECONDS);
    m_NextAttempt = Here().clock->Uptime() + m_RetrySeconds;
}

Engine::Routine AnalyticsClient::Pace() {
    double lastSent = Here().clock->Uptime();
    std::optional<bool> wasOnline = Here().isOnline;
    for (;;) {
        co_await Engine::WaitForNextFrame();
        const double now = Here().clock->Uptime();
        // Coming back online sends at once.
        if (std::exchange(wasOnline, Here().isOnline) == false && Here().isOnline != false) m_NextAttempt = 0.0;
        const bool isDue = m_Queue.size() >= MAX_BATCH || now - lastSent >= FLUSH_SECONDS;
        if (isDue && now >= m_NextAttempt && MaySend()) {
            lastSent = now;
            Send();
        }
    }
}

void AnalyticsClient::Save() const {
    if (Here().dataFolder.empty()) return;
    std::error_code error;
    if (m_Queue.empty()) {
        std::filesystem::remove(QueuePath(), error);
        return;
    }
    json kept = json::array();
    for (const json& entry : m_Queue) kept.push_back(entry);
    // In one step, so that a game killed while writing still finds the queue of the write before.
    try {
        Engine::Files::Write(QueuePath().string(), json{{"next", m_NextSequence}, {"queue", kept}}.dump());
    } catch (const std::exception& failure) {
        Engine::Log::Error("The analytics entries could not be kept for the next launch: {}", failure.what());
    }
}

void AnalyticsClient::Restore() {
    if (Here().dataFolder.empty()) return;
    const std::string path = QueuePath().string();
    json saved;
    try {
        // A folder in the way is set aside, so that the next save can put the file there.
        if (Engine::Files::DirectoryExists(path)) {
            Engine::Files::SetAside(path);
            throw Engine::IOException("It is a folder.");
        }
        if (!Engine::Files::Exists(path)) return;
        if (Engine::Files::Size(path) > MAX_QUEUE_FILE_SIZE) throw Engine::IOException("It is far too large.");
        saved = json::parse(Engine::Files::ReadAllText(path), nullptr, false);
    } catch (const std::exception& error) {
        Engine::Log::Error("The analytics entries kept from the last launch cannot be read, and are dropped. {}",
                           error.what());
        return;
    }
    if (!saved.is_object() || !saved.contains("queue") || !saved["queue"].is_array()) {
        Engine::Log::Error("The analytics entries kept from the last launch cannot be read, and are dropped.");
        return;
    }
    for (const json& entry : saved["queue"]) {
        if (entry.is_object() && entry.contains("seq") && m_Queue.size() < MAX_QUEUE) m_Queue.push_back(entry);
    }
    if (saved.contains("next") && saved["next"].is_number_integer())
        m_NextSequence = std::max(m_NextSequence, saved["next"].get<std::int64_t>());
}

}  // namespace Host
