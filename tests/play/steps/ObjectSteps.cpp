// Looking at scene objects, and setting them up.
#include <fmt/ranges.h>

#include "bake/rules/RecordRule.h"
#include "engine/assets/FieldBinding.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/SceneManager.h"
#include "media/audio/AudioManager.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"

using namespace Engine;
using namespace Play;

namespace {

constexpr float kPatience = 5.0f;  // seconds that an expectation waits, unless its line says otherwise

bool AnyHolds(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// Across the screen's plane, what the object and its children draw; none when nothing of it is drawn.
std::optional<Bounds> DrawnBounds(GameObject& object) {
    std::optional<Bounds> drawn;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsVisible()) continue;
        drawn ? drawn->Encapsulate(renderer->GetBounds()) : void(drawn = renderer->GetBounds());
    }
    return drawn;
}

}  // namespace

PLAY_STEP("expect-object") {
    driver.RunUntil([&] { return !FindObjects(line.Text(0)).empty(); }, line.NumberOr(1, kPatience));
    RequireObject(line.Text(0));
}

PLAY_STEP("expect-no-object") {
    if (!driver.RunUntil([&] { return FindObjects(line.Text(0)).empty(); }, line.NumberOr(1, kPatience))) {
        throw StepFailed(fmt::format("'{}' is still there", line.Text(0)));
    }
}

PLAY_STEP("expect-text") {
    if (!driver.RunUntil([&] { return AnyHolds(VisibleTexts(), line.Text(0)); }, line.NumberOr(1, kPatience))) {
        throw StepFailed(fmt::format("'{}' is not among {}", line.Text(0), VisibleTexts()));
    }
}

PLAY_STEP("expect-sound") {
    if (!driver.RunUntil([&] { return AnyHolds(driver.heardSounds, line.Text(0)); }, line.NumberOr(1, kPatience))) {
        throw StepFailed(fmt::format("'{}' has not played", line.Text(0)));
    }
    std::erase_if(driver.heardSounds, [&](const std::string& name) { return AnyHolds({name}, line.Text(0)); });
}

PLAY_STEP("expect-music") {
    const bool paused = line.Text(0) == "paused";
    const auto holds = [paused] {
        return !AudioManager::IsInstanceNull() && AudioManager::Instance()->MusicPaused() == paused;
    };
    if (!driver.RunUntil(holds, line.NumberOr(1, kPatience))) {
        throw StepFailed(fmt::format("the music is not {}", paused ? "paused" : "playing"));
    }
}

PLAY_STEP("load-scene") {
    driver.Frame();
    SceneManager::LoadSceneNow(line.Text(0), LoadSceneMode::Additive);
}

PLAY_STEP("spawn") {
    driver.Frame();
    const Ref<GameObject> original = Resources::Load<GameObject>(line.Text(0));
    if (!original) throw StepFailed(fmt::format("there is no template '{}'", line.Text(0)));
    const Vector3 position(line.NumberOr(1, 0.0f), line.NumberOr(2, 0.0f), line.NumberOr(3, 0.0f));
    Instantiate(original, position, original->GetTransform()->LocalRotation());
}

PLAY_STEP("set") {
    for (const Ref<Component>& component : RequireObject(line.Text(0))->GetComponents<Component>()) {
        if (const FieldBinding field(component, line.Text(1)); field)
            return field.Set(Bake::ParseYaml(line.Text(2), line.place));
    }
    throw StepFailed(fmt::format("no component there has a field '{}'", line.Text(1)));
}

PLAY_STEP("call") {
    MethodCall{RequireObject(line.Text(0)), line.Text(1), line.TextOr(2, "")}.Invoke();
}

PLAY_STEP("expect-apart") {
    std::vector<Bounds> drawn;
    for (const std::string_view name : {line.Text(0), line.Text(1)}) {
        const std::optional<Bounds> bounds = DrawnBounds(*RequireObject(name));
        if (!bounds) throw StepFailed(fmt::format("nothing of '{}' is drawn", name));
        drawn.push_back(*bounds);
    }
    const Vector2 gap = Vector2(glm::abs(drawn[0].center - drawn[1].center) - drawn[0].extents - drawn[1].extents);
    if (gap.x < 0.0f && gap.y < 0.0f) {
        throw StepFailed(
            fmt::format("'{}' lies on '{}' by {:.0f} x {:.0f}", line.Text(0), line.Text(1), -gap.x, -gap.y));
    }
}

PLAY_STEP("dump") {
    const int depth = static_cast<int>(line.NumberOr(1, 3.0f));
    if (line.Count() > 0) return fmt::print("{}", DescribeTree(*RequireObject(line.Text(0)), depth));
    for (const Ref<Scene>& scene : SceneManager::AllScenes()) {
        fmt::print("== {}\n", scene->Name());
        for (const Ref<Transform>& root : scene->Roots()) fmt::print("{}", DescribeTree(*root->GetGameObject(), 1));
    }
}
