/*
 * Tests the web download class against a real HTTP server that runs on a thread of its own in the
 * same process, and its text transcoder without any network. A test calls Serve to get the base
 * address, starts a download, and passes it through Await, which first checks the unfinished state
 * and then waits until it is done. The results are then read as text, headers, pictures or
 * bundles. The last test waits from a routine and ends a download early.
 */
#include "core/web/WWW.h"

#include <httplib.h>

#include <thread>

#include "core/web/WWWTranscoder.h"
#include "engine/assets/Node.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Compatibility;
using httplib::Request;
using httplib::Response;

namespace {

TEST(WWWTranscoder, EscapesAndUnescapesAsTheFormsAsk) {
    struct Case {
        std::string_view input;
        std::optional<std::string> expected;
        // A plain function pointer is enough because the lambdas below capture nothing; those
        // whose function returns a bare string wrap it to fit this signature.
        std::optional<std::string> (*convert)(std::string_view);
    };
    const auto escape = [](std::string_view s) { return WWW::EscapeURL(std::string(s)); };
    const auto unescape = [](std::string_view s) { return WWW::UnEscapeURL(std::string(s)); };
    const auto qp = [](std::string_view s) { return std::optional(WWWTranscoder::QPEncode(s)); };
    const auto qpBack = [](std::string_view s) { return std::optional(WWWTranscoder::QPDecode(s)); };
    const auto decode = [](std::string_view s) { return std::optional(WWWTranscoder::URLDecode(s)); };
    const Case cases[] = {
        {"a b/c", "a+b%2fc", escape},
        {"a+b%2Fc", "a b/c", unescape},
        {"\xC3\xA9", "%c3%a9", escape},
        {"%C3%A9", "\xC3\xA9", decode},
        {"%4", "%4", decode},
        {"100%", "100%", decode},
        {"%zz", "?", decode},
        {"plain", "plain", unescape},
        {"", "", unescape},
        {"", "", escape},
        {"a b=c", "a_b=3Dc", qp},
        {"a_b=3Dc", "a b=c", qpBack},
        {"tab\there", "tab%09here", escape},
    };
    // Escapes are written in lower-case hex. When decoding, an escape cut short, as in "%4" or
    // "100%", stays as it is, while "%zz" with its wrong digits becomes a question mark.
    for (const Case& each : cases) EXPECT_EQ(each.convert(each.input), each.expected) << each.input;

    EXPECT_EQ(WWW::EscapeURL(std::nullopt), std::nullopt);
    EXPECT_EQ(WWW::EscapeURL("x", std::nullopt), std::nullopt);
    EXPECT_EQ(WWW::UnEscapeURL(std::nullopt), std::nullopt);
    // The encoding decides the bytes that are escaped: this letter takes two in UTF-8 but the
    // single E9 in ISO-8859-1. Unescaping turns it back into UTF-8.
    EXPECT_EQ(WWW::EscapeURL("\xC3\xA9", "ISO-8859-1"), "%e9");
    EXPECT_EQ(WWW::UnEscapeURL("%E9+", "ISO-8859-1"), "\xC3\xA9 ");
    // The input holds digit values, not characters: 1 * 16 + 2 = 0x12.
    EXPECT_EQ(WWWTranscoder::Hex2Byte(std::string("\x01\x02", 2)), '\x12');
    // A tab counts as unclean although it is below 128.
    EXPECT_FALSE(WWWTranscoder::SevenBitClean("a\tb"));
    EXPECT_FALSE(WWWTranscoder::SevenBitClean("\xC3\xA9"));
    EXPECT_TRUE(WWWTranscoder::SevenBitClean("a b~"));
}

TEST(WWWTranscoder, ParsesHeaderTextLineByLineWithKeysThatIgnoreCase) {
    const HeaderTable headers =
        WWW::ParseHTTPHeaderString("HTTP/1.1 200 OK\r\ncontent-type: text/plain\nX-A: 1: 2\nbroken\nx-a: 3");
    // Five lines leave three entries: the status line gets a key of its own, the line without a
    // colon is skipped, and the later x-a replaces X-A.
    EXPECT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers.at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(headers.at("Content-Type"), "text/plain");
    EXPECT_EQ(headers.at("X-A"), "3");
    EXPECT_THROW(WWW::ParseHTTPHeaderString(std::nullopt), ArgumentNull);
}

class WWWTest : public EngineTest {
protected:
    ~WWWTest() override {
        // The listening call returns only after the stop, so joining first would wait for ever. A
        // thread still joinable when destroyed would end the program.
        m_Server.stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    std::string Serve() {
        m_Server.Get("/latin", [](const Request&, Response& response) {
            response.set_header("X-First", "1");
            response.set_content("caf\xE9", "text/plain; charset=\"ISO-8859-1\"; format=flowed");
        });
        m_Server.Get("/odd", [](const Request&, Response& response) {
            response.set_content("caf\xC3\xA9", "text/plain; charset=klingon");
        });
        m_Server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(
                request.body + "|" + request.get_header_value("Cookie") + "|" + request.get_header_value("X-Token"),
                "text/plain");
        });
        m_Server.Get("/picture", [this](const Request&, Response& response) {
            response.set_content(Image(3, 5, {255, 0, 0, 255}).EncodePng(), "image/png");
        });
        m_Server.Get("/bundle", [this](const Request&, Response& response) {
            // The bytes are read when the request arrives, so a test must fill m_Bundle before it
            // asks for this path.
            response.set_content(m_Bundle, "application/octet-stream");
        });
        // Binding comes before the thread starts, so the port is known here and any free one will
        // do.
        const int port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
        return fmt::format("http://127.0.0.1:{}", port);
    }

    WWW Await(WWW www) {
        // Until the download is done, asking for text throws, whereas asking for bytes just gives
        // nothing.
        EXPECT_THROW(www.text(), Exception);
        EXPECT_FALSE(www.bytes());
        EXPECT_TRUE(WaitUntil([&] { return www.isDone(); }));
        return www;
    }

    std::string m_Bundle;

private:
    httplib::Server m_Server;
    std::thread m_Thread;
};

TEST_F(WWWTest, EveryResponseHeaderIsReadAndTheCharsetDecodesTheText) {
    const std::string base = Serve();
    const WWW latin = Await(WWW(base + "/latin"));
    EXPECT_EQ(latin.text(), "caf\xC3\xA9");
    // The size counts the bytes received, four in ISO-8859-1, while the decoded text has five in
    // UTF-8. The charset is found although it is quoted and followed by another parameter.
    EXPECT_EQ(latin.size(), 4u);
    const HeaderTable headers = latin.responseHeaders();
    EXPECT_EQ(headers.at("x-first"), "1");
    EXPECT_EQ(headers.at("Content-Type"), "text/plain; charset=\"ISO-8859-1\"; format=flowed");
    EXPECT_FLOAT_EQ(latin.progress(), 1.0f);
    EXPECT_EQ(latin.error(), "");

    ExpectError("Unsupported encoding: 'klingon'");
    // An unknown charset is reported and the text is then read as UTF-8.
    EXPECT_EQ(Await(WWW(base + "/odd")).text(), "caf\xC3\xA9");
}

TEST_F(WWWTest, PostsBytesWithoutTheHeadersThatTheNetworkSetsItself) {
    const std::string base = Serve();
    const WWW exact = Await(WWW(base + "/echo", "a=1", {"Cookie", "secret", "X-Token", "old", "X-Token", "7"}));
    // The list alternates names and values. Cookie is left out, and of the two X-Token entries the
    // last one counts.
    EXPECT_EQ(exact.text(), "a=1||7");
    const WWW lower = Await(WWW(base + "/echo", "b", HeaderTable{{"cookie", "kept"}}));
    // Given in lower case through a table, the cookie header does go out.
    EXPECT_EQ(lower.text(), "b|kept|");

    ExpectError("The header \"X-Token\" is not sent");
    // A line break in the value would begin another header, so the whole header is dropped with an
    // error, while the body is still posted.
    EXPECT_EQ(Await(WWW(base + "/echo", "c", std::vector<std::string>{"X-Token", "7\r\nHost: elsewhere"})).text(),
              "c||");
}

TEST_F(WWWTest, GivesPicturesAndBundlesFromTheDownload) {
    Node record(Node::Kind::Map);
    Node folders(Node::Kind::List);
    folders.Append(Node::Scalar("Heavy"));
    record.Set("folders", folders);
    // The bundle holds no assets itself; it names the content folder "Heavy", in which LoadAsset
    // later finds "Crate".
    m_Bundle = record.Encode();
    AddContent("Heavy/Crate", "position: [1, 0, 0]");
    const std::string base = Serve();

    const WWW picture = Await(WWW(base + "/picture"));
    const Owned<Texture> texture = picture.texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), Vector2(3, 5));
    const Owned<Texture> other = Create<Texture>();
    // The texture starts without the picture's size and takes both size and pixels from the
    // download.
    picture.LoadImageIntoTexture(other);
    EXPECT_EQ(other->Pixels().GetPixel(2, 4), Color32(255, 0, 0, 255));

    const Owned<AssetBundle> bundle = Await(WWW(base + "/bundle")).assetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->LoadAsset<GameObject>("Crate"));

    ExpectError("The bundle could not be read");
    // A PNG is not a bundle record, so this reports the expected error and gives nothing.
    EXPECT_FALSE(picture.assetBundle());
    EXPECT_THROW(picture.audioClip(), NoSoundFromDownload);
    EXPECT_EQ(WWW::GetTextureFromURL(base + "/picture"), nullptr);
}

TEST_F(WWWTest, ARoutineWaitsForTheDownloadAndDisposingEndsIt) {
    const std::string base = Serve();
    auto www = std::make_shared<WWW>(base + "/latin");
    Tracked owner;
    bool isOver = false;
    // The download is passed by value so that the routine's frame keeps it alive across the wait;
    // the flag is a reference and must outlive the routine.
    const auto wait = [](std::shared_ptr<WWW> download, bool& flag) -> Routine {
        co_await download->UntilDone();
        flag = download->isDone();
    };
    StartRoutine(&owner, wait(www, isOver));
    EXPECT_TRUE(WaitUntil([&] { return isOver; }));

    WWW dropped(base + "/latin");
    dropped.Dispose();
    // Disposing ends the download at once: it counts as done without a wait, and its address and
    // bytes are gone.
    EXPECT_TRUE(dropped.isDone());
    EXPECT_EQ(dropped.url(), "");
    EXPECT_FALSE(dropped.bytes());
}

}  // namespace
