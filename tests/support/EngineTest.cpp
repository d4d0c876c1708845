/*
 * Boots an application on a virtual platform in the constructor, drives it frame by frame and
 * turns the error log into test failures in the destructor. RunFor, RunUntil and WaitUntil all
 * advance through Step, so app time moves only in whole frames. The error watch is a member built
 * before the application, so it also hears what startup logs.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

#include "bake/rules/RecordRule.h"
#include "core/time/UpdateRunner.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/device/Window.h"

using namespace Engine;

EngineTest::EngineTest(std::function<void(Platform&)> configure) : m_Platform(Platform::Virtual(m_Folder.Path())) {
    if (configure) configure(m_Platform);
    StartApplication();
}

EngineTest::~EngineTest() {
    // The application goes first, so that errors logged while it shuts down are still counted
    // below.
    m_Application.reset();
    for (const std::string& error : m_Errors.Unexpected()) ADD_FAILURE() << "Logged: " << error;
    for (const std::string& error : m_Errors.Missing()) ADD_FAILURE() << "Never logged: " << error;
}

void EngineTest::StartApplication() {
    m_Application = std::make_unique<Application>(m_Platform);
    Window::Open();
    UpdateRunner::CreateInstance();
}

void EngineTest::Restart() {
    // Without this reset, the new application would be constructed while the old one still lives,
    // since the assignment in StartApplication frees the old one last.
    m_Application.reset();
    StartApplication();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Application->Step();
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest frame, since truncation could lose one to float error: 0.5 seconds at
    // a sixtieth each is 30 frames.
    Step(static_cast<int>(std::lround(seconds / Clock().FrameSeconds())));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, so one that already holds takes no step, and a
    // limit of zero still tests it once.
    for (double passed = 0.0; !condition(); passed += Clock().FrameSeconds()) {
        if (passed >= seconds) return false;
        Step();
    }
    return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each round costs at least 2 ms of real time but a whole frame of virtual time: 20 real
        // seconds can pass up to 10,000 frames, about 167 virtual seconds at 60 a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    return true;
}

void EngineTest::AddContent(const std::string& path, const std::string& yaml) {
    Node node = Bake::ParseYaml(yaml, path);
    node.SetFile(path + ".yaml");
    AppState<ResourceStore>().AddNode(path, std::move(node));
}

void EngineTest::AddText(const std::string& path, const std::string& text) {
    AppState<ResourceStore>().AddAsset(path, std::make_unique<TextAsset>(text));
}

Ref<GameObject> EngineTest::Make(const std::string& yaml) {
    // The counter gives each call its own path: Test/Made1, then Test/Made2.
    const std::string path = fmt::format("Test/Made{}", ++m_MadeCount);
    AddContent(path, yaml);
    const Ref<GameObject> original = Resources::Load<GameObject>(path);
    const Ref<GameObject> made = Instantiate(original);
    if (made) made->SetName(original->Name());
    return made;
}
