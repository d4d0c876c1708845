// Waiting for screens, and opening them without touch.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/ranges.h>

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"

#include "engine/render/Texture.h"
#include "play/driver/Driver.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/ViewNode.h"

using namespace Engine;
using namespace Play;

namespace {

constexpr float kPatience = 15.0f;  // seconds; enough for a launch and a loading screen

std::string TopView() {
    return FlowManager::IsInstanceNull() ? "" : FlowManager::Instance()->CurrentViewKey();
}

bool IsAtRest() {
    return !TopView().empty() && !FlowManager::Instance()->IsBusy();
}

constexpr std::string_view kTexturePrefix = "texture:";  // a packaged texture
constexpr std::string_view kPicturePrefix = "picture:";  // a PNG file, beside the script
constexpr std::string_view kChallengePrefix = "CHALLENGE.";

Ref<Texture> ReadPicture(const Line& line, const std::string& file) {
    const std::filesystem::path script = line.place.substr(0, line.place.rfind(':'));
    std::ifstream stream(script.parent_path() / file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    Owned<Texture> texture = Create<Texture>();
    if (!stream || !texture->LoadImage(bytes.str())) throw StepFailed(fmt::format("'{}' is no picture", file));
    // The screen that is given it may keep it until the game ends.
    return texture.Release();
}

Value ReadValue(const Line& line, const std::string& text) {
    if (text.starts_with(kTexturePrefix)) {
        const Ref<Texture> texture = Resources::Load<Texture>(text.substr(kTexturePrefix.size()));
        if (!texture) throw StepFailed(fmt::format("'{}' names no texture", text));
        return texture;
    }
    if (text.starts_with(kPicturePrefix)) return ReadPicture(line, text.substr(kPicturePrefix.size()));
    if (const auto number = TryParse<int>(text)) return *number;
    if (const auto number = TryParse<float>(text)) return *number;
    if (const auto flag = TryParse<bool>(text)) return *flag;
    return text;
}

}  // namespace

PLAY_STEP("wait-view") {
    if (driver.RunUntil([&] { return TopView() == line.Text(0) && IsAtRest(); }, line.NumberOr(1, kPatience))) return;
    throw StepFailed(fmt::format("the view is '{}', and the flow is {}", TopView(), IsAtRest() ? "idle" : "busy"));
}

PLAY_STEP("expect-view") {
    if (TopView() != line.Text(0)) throw StepFailed(fmt::format("the view is '{}'", TopView()));
}

// expect-stack KEY...: these views are stacked, bottom first, and no others.
PLAY_STEP("expect-stack") {
    const Ref<FlowManager> flow = FlowManager::Instance();
    std::vector<std::string> wanted;
    for (size_t i = 0; i < line.Count(); ++i) wanted.push_back(line.Text(i));
    if (flow->StackedViewKeys() != wanted) {
        throw StepFailed(fmt::format("the views are [{}]", fmt::join(flow->StackedViewKeys(), ", ")));
    }
}

namespace {

/// Every line that the game has logged since the last expect-log found its text.
struct LogRecord {
    LogRecord() {
        Log::AddListener([this](LogLevel, std::string_view message) { lines.emplace_back(message); });
    }
    std::vector<std::string> lines;
};

LogRecord& Logged() {
    static LogRecord record;
    return record;
}

const LogRecord& kStartRecording = Logged();

}  // namespace

// expect-log TEXT [SECONDS]: a line containing TEXT is logged, now or within that time; the lines up to it are done.
PLAY_STEP("expect-log") {
    std::vector<std::string>& lines = Logged().lines;
    const auto found = [&] {
        const auto logged = std::ranges::find_if(
            lines, [&](const std::string& each) { return each.find(line.Text(0)) != std::string::npos; });
        if (logged == lines.end()) return false;
        lines.erase(lines.begin(), logged + 1);
        return true;
    };
    if (!driver.RunUntil(found, line.NumberOr(1, 5.0f))) {
        throw StepFailed(fmt::format("no line '{}' was logged", line.Text(0)));
    }
}

// trigger ACTION KEY=VALUE...: a KEY of CHALLENGE.NAME goes into the parental gate's own table of parameters.
PLAY_STEP("trigger") {
    Table parameters;
    std::shared_ptr<Table> challenge;
    for (size_t i = 1; i < line.Count(); ++i) {
        const std::string& pair = line.Text(i);
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) throw StepFailed(fmt::format("'{}' is not KEY=VALUE", pair));
        const std::string key = pair.substr(0, equals);
        Value value = ReadValue(line, pair.substr(equals + 1));
        if (!key.starts_with(kChallengePrefix)) {
            parameters.Set(key, std::move(value));
            continue;
        }
        if (!challenge) challenge = std::make_shared<Table>();
        challenge->Set(key.substr(kChallengePrefix.size()), std::move(value));
    }
    if (challenge) parameters.Set("CHALLENGE_PARAMETERS", challenge);

    if (!driver.RunUntil(&IsAtRest, kPatience)) throw StepFailed("the flow stays busy");
    if (!FlowManager::Instance()->TriggerAction(line.Text(0), parameters)) {
        throw StepFailed(fmt::format("the action was refused on '{}'; --verbose says why", TopView()));
    }
    driver.Frame();
}

// expect-default-action [ACTION]: what the current view's node does when asked for its default; none when not given.
PLAY_STEP("expect-default-action") {
    const ViewNode* node = FlowManager::Instance()->CurrentViewNode();
    const std::string wanted = line.TextOr(0, "");
    if (node && node->DefaultAction == wanted) return;
    throw StepFailed(fmt::format("the default action is '{}'", node ? node->DefaultAction : "(no view)"));
}
