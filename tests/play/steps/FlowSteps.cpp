// Waiting for screens, and opening them without touch.
#include "engine/base/Format.h"
#include "play/driver/Driver.h"
#include "ui/flow/screens/FlowManager.h"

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

Value ReadValue(const std::string& text) {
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

PLAY_STEP("trigger") {
    Table parameters;
    for (size_t i = 1; i < line.Count(); ++i) {
        const std::string& pair = line.Text(i);
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) throw StepFailed(fmt::format("'{}' is not KEY=VALUE", pair));
        parameters.Set(pair.substr(0, equals), ReadValue(pair.substr(equals + 1)));
    }

    if (!driver.RunUntil(&IsAtRest, kPatience)) throw StepFailed("the flow stays busy");
    if (!FlowManager::Instance()->TriggerAction(line.Text(0), parameters)) {
        throw StepFailed(fmt::format("the action was refused on '{}'; --verbose says why", TopView()));
    }
    driver.Frame();
}
