/*
 * Makes a server misbehave on purpose, in a way chosen by POST /control. The chosen fault is
 * shared state: handlers read it through Current, and waits sleep on m_Changed until it changes,
 * their time runs out or Release is called. AnswerHostile takes over the four replies that strain
 * a client's reading; the other faults are left to the server that owns the object.
 */
#include "Faults.h"

#include <map>

#include "support/Gzip.h"

namespace Services {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kBombBytes = std::size_t{600} << 20;
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
/// A trickle sends so much so often: enough that it never counts as a silent server.
constexpr std::size_t kTrickleBytes = 4;
constexpr auto kTrickleInterval = 250ms;
/// What a reply of the wrong length announces, and what it sends before it falls silent.
constexpr std::size_t kAnnouncedBytes = std::size_t{64} << 10;
// 65536 bytes are promised and 1000 come, so the client is left waiting for 64536 more.
constexpr std::size_t kSentBytes = 1000;
/// A hostile reply still ends by itself, so that a forgotten client cannot hold a worker for ever.
constexpr auto kLongestHostileReply = 5min;

const std::string& Bomb() {
    // Built on the first request that needs it and kept, so later ones do not pack 600 MiB of
    // zeros again.
    static const std::string bomb = GzipOfZeros(kBombBytes);
    return bomb;
}

}  // namespace

void Faults::Mount(httplib::Server& server) {
    server.Post("/control", [this](const httplib::Request& request, httplib::Response& response) {
        static const std::map<std::string, Fault> kNames{
            {"none", Fault::None},         {"tamper", Fault::Tamper},   {"garbage", Fault::Garbage},
            {"error", Fault::ServerError}, {"silence", Fault::Silence}, {"endless", Fault::Endless},
            {"bomb", Fault::Bomb},         {"trickle", Fault::Trickle}, {"wrong-length", Fault::WrongLength}};
        const auto named = kNames.find(request.get_param_value("fault"));
        if (named == kNames.end()) {
            response.status = 400;
            response.set_content(
                "fault is one of none, tamper, garbage, error, silence, endless, bomb, trickle, wrong-length",
                "text/plain");
            return;
        }
        {
            // The lock matters to the waiters: without it a change could fall between a waiter's
            // check and its sleep, and the notice would be missed.
            const std::lock_guard lock(m_Mutex);
            m_Fault = named->second;
        }
        m_Changed.notify_all();
        response.set_content("ok", "text/plain");
    });
}

void Faults::WaitWhileSilent() {
    std::unique_lock lock(m_Mutex);
    // Ends after a minute at the latest and does not say why, so a caller that needs to know must
    // read Current again.
    m_Changed.wait_for(lock, std::chrono::minutes(1),
                       [this] { return m_IsStopping || m_Fault.load() != Fault::Silence; });
}

bool Faults::HoldsFor(Fault fault, std::chrono::milliseconds longest) {
    std::unique_lock lock(m_Mutex);
    // wait_for returns the predicate, so the negation is true when the full time passed with the
    // fault unchanged, and false as soon as it changes or Release is called.
    return !m_Changed.wait_for(lock, longest, [this, fault] { return m_IsStopping || m_Fault.load() != fault; });
}

bool Faults::AnswerHostile(httplib::Response& response) {
    // The providers run after this method has returned, so they take the deadline by value, and
    // this object must outlive the replies.
    const auto deadline = std::chrono::steady_clock::now() + kLongestHostileReply;
    switch (Current()) {
        case Fault::Endless:
            response.set_chunked_content_provider("application/json", [deadline](std::size_t, httplib::DataSink& sink) {
                static const std::string block(kBlockBytes, ' ');
                return std::chrono::steady_clock::now() < deadline && sink.write(block.data(), block.size());
            });
            return true;
        case Fault::Bomb:
            response.set_header("Content-Encoding", "gzip");
            response.set_content(Bomb(), "application/octet-stream");
            return true;
        case Fault::Trickle:
            response.set_chunked_content_provider(
                "application/json", [this, deadline](std::size_t, httplib::DataSink& sink) {
                    static const std::string bytes(kTrickleBytes, ' ');
                    // Four bytes after each 250 ms make 16 a second, at most about 4800 in five
                    // minutes.
                    return std::chrono::steady_clock::now() < deadline && HoldsFor(Fault::Trickle, kTrickleInterval) &&
                           sink.write(bytes.data(), bytes.size());
                });
            return true;
        case Fault::WrongLength:
            response.set_content_provider(kAnnouncedBytes, "application/json",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              static const std::string sent(kSentBytes, ' ');
                                              if (offset == 0 && !sink.write(sent.data(), sent.size())) return false;
                                              HoldsFor(Fault::WrongLength, kLongestHostileReply);
                                              return false;
                                          });
            return true;
        default: return false;
    }
}

void Faults::Release() {
    {
        const std::lock_guard lock(m_Mutex);
        // Nothing here clears it again, so every later wait returns at once.
        m_IsStopping = true;
    }
    m_Changed.notify_all();
}

}  // namespace Services
