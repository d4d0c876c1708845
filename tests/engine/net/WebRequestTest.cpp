/*
 * Runs a real HTTP or HTTPS server on the loopback address and checks what a request reports on
 * success, HTTP errors, network errors, time-outs, size limits and certificates. The server
 * listens on its own thread while the test thread sends requests and polls until they are done. A
 * test picks the server's behaviour by path: echo, redirect, stall or a broken body. The stalled
 * route waits on a promise that the fixture fulfils on destruction, before it joins the server
 * thread.
 */
#include "engine/net/WebRequest.h"

#include <httplib.h>

#include <csignal>
#include <future>
#include <thread>

#include "engine/base/Exceptions.h"
#include "engine/net/CertificateHandler.h"
#include "support/EngineTest.h"
#include "support/Gzip.h"
#include "support/SelfSignedIdentity.h"

namespace Engine {
namespace {

using httplib::Request;
using httplib::Response;

using Identity = SelfSignedIdentity;

// Accepts a certificate only if the text of its public key equals the given key, whoever signed
// it.
class Pin final : public CertificateHandler {
public:
    explicit Pin(std::string key) : m_Key(std::move(key)) {}
    bool ValidateCertificate(std::span<const std::uint8_t> data) override { return PublicKeyText(data) == m_Key; }

private:
    std::string m_Key;
};

class WebRequestTest : public EngineTest {
protected:
    ~WebRequestTest() override {
        // The promise comes first: a handler still waiting in "/silent" would otherwise keep the
        // server from finishing, and the join below would hang.
        m_Release.set_value();
        // Without a call to Serve there is neither a server nor a running thread, and joining a
        // thread that never started throws.
        if (!m_Server) return;
        m_Server->stop();
        m_Thread.join();
    }

    /// Returns "127.0.0.1:port".
    std::string Serve(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>()) {
        m_Server = std::move(server);
        const auto echo = [](const Request& request, Response& response) {
            response.set_header("Server", "Loopback");
            // The reply joins method, token and body, so one comparison covers all three. A POST
            // with token 7 and body "ab" comes back as "POST7ab".
            response.set_content(request.method + request.get_header_value("X-Token") + request.body, "text/plain");
        };
        m_Server->Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        m_Server->Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        m_Server->Get("/escape",
                      [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        // Blocks a server thread until the fixture is destroyed, so no reply comes while the test
        // body runs.
        m_Server->Get("/silent", [this](const Request&, Response&) { m_Released.wait(); });
        // Longer than a frame is ever kept waiting for a server that may be holding its reply back.
        m_Server->Get("/late", [](const Request&, Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3500));
            response.set_content("late", "text/plain");
        });
        // Hostile replies: without end, a small body that unpacks to 64 MB, more than announced, less than announced.
        m_Server->Get("/endless", [](const Request&, Response& response) {
            // The provider never signals an end. It stops only when a write fails, which is when
            // the client has closed the connection.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                static const std::string block(std::size_t{1} << 16, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        m_Server->Get("/bomb", [bomb = GzipOfZeros(std::size_t{64} << 20)](const Request&, Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(bomb, "application/octet-stream");
        });
        for (const auto& [path, announced] :
             {std::pair{"/long", std::size_t{8} << 20}, std::pair{"/short", std::size_t{1000}}}) {
            m_Server->Get(path, [announced](const Request&, Response& response) {
                // Ten bytes are sent at offset 0, and the next call returns false, which breaks
                // the reply off. "/long" therefore never sends the 8 MiB it announces, so only its
                // announced length can exceed a limit.
                response.set_content_provider(announced, "text/plain",
                                              [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                  return offset == 0 && sink.write("0123456789", 10);
                                              });
            });
        }
        m_Server->set_keep_alive_max_count(1);

        // Binding before the thread starts makes the port known here. Letting the system choose it
        // keeps parallel runs from colliding.
        const int port = m_Server->bind_to_any_port("127.0.0.1");
        // The loop below waits until the server is running, because stopping a server that is not
        // yet running would have no effect and leave the thread listening.
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::yield();
        return fmt::format("127.0.0.1:{}", port);
    }

    std::shared_ptr<WebRequest> Await(const std::shared_ptr<WebRequest>& request) {
        EXPECT_TRUE(WaitUntil([&] { return request->IsDone(); }));
        return request;
    }

private:
    std::promise<void> m_Release;
    // Must be declared after the promise, since members are initialized in order of declaration
    // and this one takes its future from it.
    std::shared_future<void> m_Released = m_Release.get_future();
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
};

TEST_F(WebRequestTest, CarriesMethodsHeadersAndBinaryBodies) {
    const std::string base = "http://" + Serve();
    // The explicit length 3 keeps the zero byte, which would otherwise end the literal. The 0xff
    // bytes are not valid UTF-8, so treating the body as text would show.
    const std::string bytes = std::string("a\0b", 3) + std::string(300000, '\xff');
    for (const auto& request : {WebRequest::Post(base + "/echo", bytes), WebRequest::Put(base + "/echo", bytes)}) {
        request->SetHeader("x-token", "old");
        // Header names match without regard to case, so this replaces "old". The echo below shows
        // 7.
        request->SetHeader("X-Token", "7");
        // A line break in a value would start a second header. The refused call leaves the earlier
        // value in place.
        EXPECT_THROW(request->SetHeader("X-Token", "7\r\nHost: elsewhere"), ArgumentException);
        EXPECT_TRUE(Await(request->Send())->IsSuccess());
        EXPECT_TRUE(request->Body() == request->Method() + "7" + bytes);
        // A request can be sent once only, even after it has succeeded.
        EXPECT_THROW(request->Send(), InvalidOperation);
    }

    const auto moved = Await(WebRequest::Get(base + "/moved")->Send());
    // The redirect was followed: the body is the method alone, as neither token nor body was sent.
    // The headers are those of the final reply, hence no Location.
    EXPECT_EQ(moved->Body(), "GET");
    EXPECT_EQ(moved->ResponseHeader("server"), "Loopback");
    EXPECT_FALSE(moved->ResponseHeader("Location"));
}

TEST_F(WebRequestTest, TellsHttpErrorsFromNetworkErrors) {
    const std::string base = "http://" + Serve();
    const auto missing = Await(WebRequest::Get(base + "/missing")->Send());
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(missing->ResponseCode(), 404);

    // Covers a refused connection, an empty and a malformed address, a scheme other than HTTP, and
    // a redirect that leads from HTTP to a file.
    for (const std::string& url :
         std::vector<std::string>{"http://127.0.0.1:1/", "", "http://[", "file:///etc/passwd", base + "/escape"}) {
        const auto request = Await(WebRequest::Get(url)->Send());
        EXPECT_TRUE(request->IsNetworkError()) << url;
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST_F(WebRequestTest, ASilentServerEndsByTimeOutOrAbort) {
    const std::string url = "http://" + Serve() + "/silent";
    const auto patient = WebRequest::Get(url)->Send();
    const auto hasty = WebRequest::Get(url);
    hasty->SetTimeout(0.05f);
    EXPECT_TRUE(Await(hasty->Send())->IsNetworkError());

    // Both requests wait on the same route, so the short time-out of one must not end the other.
    EXPECT_FALSE(patient->IsDone());
    patient->Abort();
    Step();
    EXPECT_EQ(patient->Error(), "Request aborted");
}

TEST_F(WebRequestTest, AReplyPastItsLimitOrShortOfItsLengthFails) {
    const std::string base = "http://" + Serve();
    for (const std::string path : {"/endless", "/bomb", "/long"}) {
        ExpectError(fmt::format("The reply is larger than 1048576 bytes from {}{}", base, path));
        const auto request = WebRequest::Get(base + path);
        // The limit counts unpacked bytes, which is why the small "/bomb" body fails, and it
        // applies to the announced length too. What had already arrived is dropped.
        request->SetBodyLimit(std::size_t{1} << 20);
        EXPECT_EQ(Await(request->Send())->Error(), "The reply is larger than 1048576 bytes") << path;
        EXPECT_EQ(request->Body(), "") << path;
    }

    EXPECT_TRUE(Await(WebRequest::Get(base + "/short")->Send())->IsNetworkError());
}

TEST_F(WebRequestTest, CallbacksMayQueueRequestsAndGoWithTheirOwner) {
    const std::string url = "http://" + Serve() + "/echo";
    Network::SetWaitsForReplies(true);
    const Tracked owner;
    std::shared_ptr<WebRequest> second;
    WebRequest::Get(url)->Send()->WhenDone({&owner, [&] { second = WebRequest::Get(url)->Send(); }});
    {
        const Tracked gone;
        // The owner dies at the end of this block, before the reply is handled, and its callback
        // must then not run.
        WebRequest::Get(url)->Send()->WhenDone({&gone, [] { ADD_FAILURE(); }});
    }
    ASSERT_TRUE(WaitUntil([&] { return second != nullptr; }));
    // A request sent from a callback is still open when first seen, even though frames wait for
    // replies.
    EXPECT_FALSE(second->IsDone());
    EXPECT_TRUE(Await(second)->IsSuccess());
}

TEST_F(WebRequestTest, AWaitingFrameHasEvenALateReplyButNotOneThatIsHeld) {
    const std::string base = "http://" + Serve();
    Network::SetWaitsForReplies(true);
    const auto late = WebRequest::Get(base + "/late")->Send();
    // A single step has to last the 3.5 seconds that the server takes.
    Step();
    EXPECT_EQ(late->Body(), "late");

    Network::SetRepliesMayBeHeld(true);
    const auto held = WebRequest::Get(base + "/silent")->Send();
    // With replies that may be held, the step gives up waiting and leaves the request open, so it
    // can still be aborted.
    Step();
    EXPECT_FALSE(held->IsDone());
    held->Abort();
    Step();
    EXPECT_EQ(held->Error(), "Request aborted");
}

TEST_F(WebRequestTest, AnUnknownCertificatePassesOnlyWhereItIsPinned) {
    std::signal(SIGPIPE, SIG_IGN);  // the server writes to connections that were refused
    const Identity identity;
    const std::string url =
        "https://" + Serve(std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get())) +
        "/echo";
    const auto fetch = [&](std::shared_ptr<CertificateHandler> handler) {
        // Each attempt needs a new request, because one cannot be sent twice.
        const auto request = WebRequest::Get(url);
        request->SetCertificateHandler(std::move(handler));
        return Await(request->Send());
    };

    EXPECT_EQ(fetch(std::make_shared<Pin>(identity.PublicKeyText()))->Body(), "GET");
    EXPECT_TRUE(fetch(std::make_shared<Pin>("00"))->IsNetworkError());
    // With no handler the ordinary check applies, and a self-signed certificate fails it.
    EXPECT_TRUE(fetch(nullptr)->IsNetworkError());
}

}  // namespace
}  // namespace Engine
