#include "play/driver/Driver.h"

#include "app/startup/LoadHooks.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/input/InputFeed.h"
#include "engine/net/Network.h"
#include "play/driver/Inspection.h"

namespace Play {

using namespace Engine;

namespace {

constexpr int kFingerId = 0;
constexpr int kFramesOfATap = 4;

std::map<std::string, Driver::Step, std::less<>>& Steps() {
    static std::map<std::string, Driver::Step, std::less<>> steps;
    return steps;
}

}  // namespace

bool Driver::RegisterStep(const char* name, Step step) {
    return Steps().emplace(name, step).second;
}

Driver::Driver(Options options) : m_Options(std::move(options)), m_Platform(Platform::Virtual(m_Options.dataFolder)) {
    m_Platform.seed = m_Options.seed;
    // A window of any size keeps the density of the phone that the game is laid out for, as it does on a desktop.
    m_Platform.dpi = m_Platform.Dpi();
    m_Platform.screenWidth = m_Options.size.x;
    m_Platform.screenHeight = m_Options.size.y;
    m_Platform.display = m_Options.shotsFolder.empty() ? DisplayMode::None : DisplayMode::Offscreen;
    m_Platform.drawsEveryFrame = false;
    if (!m_Options.isOffline) {
        m_Services = std::make_unique<LocalServices>(m_Options.servedFolder);
        m_Platform.services = m_Services->Addresses();
        // The time server tells the real time, which a virtual clock does not follow.
        m_Platform.services.timeHost.clear();
        m_Platform.isOnline = true;
    }
}

void Driver::Perform(const Line& line) {
    const auto step = Steps().find(line.step);
    if (step == Steps().end()) throw StepFailed(fmt::format("there is no step '{}'", line.step));
    step->second(*this, line);
    FailOnErrors();
}

std::string Driver::Finish() {
    Prepare();
    const std::string hash = HashOfState();
    Quit();
    FailOnErrors();
    return hash;
}

void Driver::Prepare() {
    PrepareState();
    Window::Open();
}

void Driver::PrepareState() {
    if (m_Application) return;
    m_Application = std::make_unique<Application>(m_Platform);
    Network::SetWaitsForReplies(true);
    TellNetworkOfHeldReplies();
    Audio::ClipStarted().Add(this, [this](Ref<AudioClip> clip) { heardSounds.push_back(clip->Name()); });
}

void Driver::SetServiceFault(const std::string& service, const std::string& fault) {
    if (!m_Services) return;
    if (service == "cloud") {
        m_Services->SetCloudFault(fault);
    } else if (service == "content") {
        m_Services->SetContentFault(fault);
    } else if (service == "analytics") {
        m_Services->SetAnalyticsFault(fault);
    } else {
        m_Services->SetDataFault(fault);
    }
    if (fault == "silence" || fault == "trickle" || fault == "wrong-length") {
        m_HoldingServices.insert(service);
    } else {
        m_HoldingServices.erase(service);
    }
    if (m_Application) TellNetworkOfHeldReplies();
}

// A service that is silent, trickles or falls silent short of its announced length keeps a reply for as long as the
// request's time-out, which the game, frame after frame, does not wait for; every other reply is waited for, however
// late it comes.
void Driver::TellNetworkOfHeldReplies() const {
    Network::SetRepliesMayBeHeld(!m_HoldingServices.empty());
}

void Driver::Frame() {
    if (!m_HasStarted) {
        // A launch begins from what is on disk: the state that saved values were set up in goes first.
        Quit();
        Prepare();
        m_HasStarted = true;
        Launching();
        m_Application->Start({&App::RunHooksBeforeFirstScene, &App::RunHooksAfterFirstScene});
    }
    m_Application->Step();
    ++m_FramesEnded;
    FailOnErrors();
}

void Driver::RunFor(float seconds) {
    for (long frames = std::lround(seconds / Clock().FrameSeconds()); frames > 0; --frames) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    if (!m_HasStarted) Frame();
    for (double passed = 0.0; !condition(); passed += Clock().FrameSeconds()) {
        if (passed >= seconds) return false;
        Frame();
    }
    return true;
}

void Driver::Quit() {
    m_Application.reset();
    m_HasStarted = false;
    m_IsFingerDown = false;
}

void Driver::Press(Vector2 position) {
    Release();
    m_IsFingerDown = true;
    m_Finger = position;
    InputFeed::Current().FingerDown(kFingerId, position * Screen::Size());
}

void Driver::MoveFinger(Vector2 position) {
    if (!m_IsFingerDown) throw StepFailed("no finger is down");
    m_Finger = position;
    InputFeed::Current().FingerMove(kFingerId, position * Screen::Size());
}

void Driver::Release() {
    if (std::exchange(m_IsFingerDown, false)) InputFeed::Current().FingerUp(kFingerId, m_Finger * Screen::Size());
}

void Driver::Tap(Vector2 position) {
    Press(position);
    for (int i = 0; i < kFramesOfATap; ++i) Frame();
    Release();
    Frame();
}

void Driver::Back() {
    for (const bool isDown : {true, false}) {
        InputFeed::Current().Key(KeyCode::Escape, isDown);
        Frame();
    }
}

void Driver::Background(double seconds) {
    Release();
    Frame();
    Application::SetFocused(false);
    Application::SetPaused(true);
    Clock().Advance(seconds);
    Application::SetPaused(false);
    Application::SetFocused(true);
    Frame();
}

void Driver::SetOnline(bool isOnline) {
    m_Platform.isOnline = Platform::Current().isOnline = isOnline && !m_Options.isOffline;
}

void Driver::FailOnErrors() const {
    const std::vector<std::string> errors = m_Errors.Unexpected();
    if (!errors.empty()) throw StepFailed("the game logged: " + errors.front());
}

}  // namespace Play
