#include "engine/scene/GameObject.h"
#include "host/native/NativeApp.h"
#include "platform/deeplinks/DeepLinkHandler.h"
#include "support/EngineTest.h"

using namespace TavixStudios::Utilities::DeepLinks;

namespace {

// The handlers are static and cannot reach the running test, so they write to this list, which
// lives as long as the process.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class TestLinks : public IDeepLinkHandler {
public:
    static void Open() { Heard().push_back("open"); }
    static void Pair(std::string first, const std::string& second) { Heard().push_back(first + "+" + second); }
    static void Other(std::string, std::string) { Heard().push_back("other"); }
    static void Counted(std::string name, int count) { Heard().push_back(name + "*" + std::to_string(count)); }
    static void Flag(bool on) { Heard().push_back(on ? "on" : "off"); }
    static void Everything(std::string path) { Heard().push_back("all:" + path); }
    void NotStatic() {}
};

// One host can have several handlers as long as their parameter counts differ: Open takes none
// here and Pair takes two.
DEEP_LINK_HANDLER(TestLinks, Open, "velkartest://pair");
DEEP_LINK_HANDLER(TestLinks, Pair, "velkartest://pair");
DEEP_LINK_HANDLER(TestLinks, Other, "velkartest://pair");  // the first of two-parameter ones wins
DEEP_LINK_HANDLER(TestLinks, NotStatic, "velkartest://pair");
DEEP_LINK_HANDLER(TestLinks, Counted, "velkartest://count");
DEEP_LINK_HANDLER(TestLinks, Flag, "velkartest://count");
// The last argument makes this the overriding handler: it gets the whole path as one string,
// whatever the number of segments.
DEEP_LINK_HANDLER(TestLinks, Everything, "velkartest://all", true);
DEEP_LINK_HANDLER(TestLinks, Open, "velkartest://all");  // never called: the overriding one takes every link
DEEP_LINK_HANDLER(TestLinks, Open, "velkartest://late");
DEEP_LINK_HANDLER(TestLinks, Everything, "velkartest://late", true);
DEEP_LINK_HANDLER(TestLinks, Open, "noscheme");

class DeepLinkTest : public EngineTest {
protected:
    // The fixture is made anew for each test and loads the table each time, so the four
    // registration errors are expected in all of them.
    DeepLinkTest() {
        Heard().clear();
        // The table is built at the first link, and tells then what it could not take.
        ExpectError("velkartest://pair already has a handler which takes 2 parameters!");
        ExpectError("NotStatic in");
        ExpectError("velkartest://all already has a handler that will get all parameters");
        ExpectError("so 1 other handlers for velkartest://late will never be called");
        DeepLinkHandler::Load();
    }

    // Clearing first means that the copy returned holds the calls of this link alone.
    std::vector<std::string> Handle(std::string_view link) {
        Heard().clear();
        DeepLinkHandler::HandleUri(link);
        return Heard();
    }
};

TEST_F(DeepLinkTest, DispatchesByHostAndSegmentCountToTypedHandlers) {
    using testing::ElementsAre;
    EXPECT_THAT(Handle("velkartest://pair/a/b"), ElementsAre("a+b"));
    EXPECT_THAT(Handle("velkartest://pair"), ElementsAre("open"));
    // Outer spaces, the case of the scheme and host, and empty segments do not count, so two
    // parameters are left: a and b.
    EXPECT_THAT(Handle("  VelkarTest://pair//a//b/  "), ElementsAre("a+b"));
    EXPECT_THAT(Handle("velkartest://pair/a%20b/c"), ElementsAre("a b+c"));
    // Two segments pick Counted and one picks Flag, whose bool is read without regard to case.
    EXPECT_THAT(Handle("velkartest://count/crates/3"), ElementsAre("crates*3"));
    EXPECT_THAT(Handle("velkartest://count/TRUE"), ElementsAre("on"));
    EXPECT_THAT(Handle("velkartest://all/a/b/c"), ElementsAre("all:a/b/c"));
    // With no segments the overriding handler is still called, with an empty string.
    EXPECT_THAT(Handle("velkartest://late"), ElementsAre("all:"));
    EXPECT_THAT(Handle(""), ElementsAre());
}

TEST_F(DeepLinkTest, RefusesWhatNoHandlerTakes) {
    // A known host does not help under another scheme. A raw space is malformed although %20 is
    // accepted, and %zz is no valid escape.
    const std::pair<const char*, const char*> refused[] = {
        {"other://pair/a", "unexpected scheme (other://pair/a)"},
        {"velkartest://nobody", "unexpected host (velkartest://nobody)"},
        {"velkartest://pair/a", "No Handler for velkartest://pair takes 1 parameters!"},
        {"velkartest://pair/a b", "malformed deep link URI (velkartest://pair/a b)"},
        {"velkartest://pair/%zz", "malformed deep link URI"},
        {"no link at all", "Invalid Uri Format"}};
    for (const auto& [link, error] : refused) {
        ExpectError(error);
        EXPECT_TRUE(Handle(link).empty()) << link;
    }
    const size_t logged = LoggedErrors().size();
    Handle("  ");  // only an empty text is passed over: a blank one is no link
    EXPECT_EQ(LoggedErrors().size(), logged + 1);

    // The count fits Counted but "many" is no int, so the conversion and the dispatch each log an
    // error and the handler is not called.
    ExpectError("\"many\" is not in a correct format");
    ExpectError("parameters do not match signature for Uri: velkartest://count/crates/many");
    EXPECT_TRUE(Handle("velkartest://count/crates/many").empty());
}

TEST_F(DeepLinkTest, TheManagerTakesTheLinksThatTheSystemOpens) {
    Engine::GameObject::Create("Links")->AddComponent<DeepLinkManager>();
    Heard().clear();
    // The system may hand over a JSON object with a url or the bare link; both arrive at the same
    // handler.
    EXPECT_TRUE(Host::NativeApp::OpenLink(R"({"url": "velkartest://pair/x/y"})"));
    EXPECT_TRUE(Host::NativeApp::OpenLink("velkartest://pair/u/v"));
    EXPECT_THAT(Heard(), testing::ElementsAre("x+y", "u+v"));
}

}  // namespace
