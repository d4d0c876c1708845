// Looking at scene objects, and setting them up.
#include <fmt/ranges.h>

#include "bake/rules/RecordRule.h"
#include "engine/assets/FieldBinding.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/SceneManager.h"
#include "media/audio/AudioManager.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace Play;

namespace {

constexpr float kPatience = 5.0f;  // seconds that an expectation waits, unless its line says otherwise

bool AnyHolds(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

/// Whether a mask above the element cuts what it draws to the mask's rectangle, as a scrolling list's window does.
bool IsClipped(const Graphic& graphic) {
    for (Ref<Transform> above = graphic.GetTransform()->Parent(); above; above = above->Parent()) {
        if (const Ref<CanvasMask> mask = above->GetGameObject()->GetComponent<CanvasMask>(); mask && mask->IsEnabled())
            return true;
    }
    return false;
}

/// The canvas elements below the object, its own included, that draw something now, uncut.
std::vector<Ref<Graphic>> DrawnGraphics(GameObject& object) {
    std::vector<Ref<Graphic>> drawn;
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        const Ref<Canvas> canvas = graphic->GetCanvas();
        if (graphic->IsActiveAndEnabled() && graphic->GetRect() && canvas && canvas->IsActiveAndEnabled() &&
            !IsClipped(*graphic))
            drawn.push_back(graphic);
    }
    return drawn;
}

std::string PathOf(GameObject& object) {
    std::string path = object.Name();
    for (Ref<Transform> above = object.GetTransform()->Parent(); above; above = above->Parent())
        path = above->GetGameObject()->Name() + "/" + path;
    return path;
}

/// In screen pixels, where a canvas element lies, and the part of the screen that its canvas is drawn in: its camera's
/// view, and no more of it than the column of the fitted interface camera, where every screen and popup belongs even
/// when a camera of the whole window draws it.
std::pair<Rect, Rect> OnScreen(const Graphic& graphic) {
    const Canvas& canvas = graphic.GetCanvas()->RootCanvas();
    const Ref<Camera> camera =
        canvas.RenderMode() == CanvasRenderMode::ScreenSpaceCamera ? canvas.EventCamera() : nullptr;
    std::optional<Rect> place;
    for (const Vector3& corner : graphic.GetRect()->GetWorldCorners()) {
        const Vector2 point(camera ? camera->WorldToScreenPoint(corner) : corner);
        if (!place) place = Rect{point.x, point.y, 0.0f, 0.0f};
        place = Rect::MinMax(std::min(place->XMin(), point.x), std::min(place->YMin(), point.y),
                             std::max(place->XMax(), point.x), std::max(place->YMax(), point.y));
    }
    Rect view = camera ? camera->GetPixelRect() : Rect{0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
    if (const Ref<Camera> column =
            camera && !CameraManager::IsInstanceNull() ? CameraManager::Instance()->GUICamera() : nullptr) {
        const Rect fitted = column->GetPixelRect();
        view = Rect::MinMax(std::max(view.XMin(), fitted.XMin()), std::max(view.YMin(), fitted.YMin()),
                            std::min(view.XMax(), fitted.XMax()), std::min(view.YMax(), fitted.YMax()));
    }
    return {*place, view};
}

/// The camera that draws an object's layer: of those that do, the one drawn first, which is the view's own.
Ref<Camera> DrawingCamera(const GameObject& object) {
    Ref<Camera> found;
    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        if (!camera->IsActiveAndEnabled() || !camera->CullingMask().Contains(object.Layer())) continue;
        if (!found || camera->Depth() < found->Depth()) found = camera;
    }
    return found;
}

// In screen pixels, what the object and its children draw, renderers as the camera of their layer shows them and
// canvas elements as their canvas does, so that a part of the world and a part of the interface are compared where
// they are seen; none when nothing of it is drawn.
std::optional<Bounds> DrawnBounds(GameObject& object) {
    std::optional<Bounds> drawn;
    const auto add = [&](Vector2 min, Vector2 max) {
        const Bounds bounds = Bounds::MinMax({min, 0.0f}, {max, 0.0f});
        drawn ? drawn->Encapsulate(bounds) : void(drawn = bounds);
    };
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsVisible() || dynamic_cast<const Canvas*>(renderer.Get())) continue;
        const Ref<Camera> camera = DrawingCamera(*renderer->GetGameObject());
        if (!camera) continue;
        const Bounds world = renderer->GetBounds();
        std::optional<std::pair<Vector2, Vector2>> seen;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vector2 point(camera->WorldToScreenPoint(world.center + sign * world.extents));
            seen =
                seen ? std::pair{glm::min(seen->first, point), glm::max(seen->second, point)} : std::pair{point, point};
        }
        add(seen->first, seen->second);
    }
    for (const Ref<Graphic>& graphic : DrawnGraphics(object)) {
        const Rect place = OnScreen(*graphic).first;
        add(place.Min(), place.Max());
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

// expect-in-view NAME: every canvas element of the object and its children lies inside the view that its canvas is
// drawn in, the pillar- or letter-boxed column of the game's cameras.
PLAY_STEP("expect-in-view") {
    constexpr float kSlack = 1.5f;  // pixels, for rounding
    const std::vector<Ref<Graphic>> drawn = DrawnGraphics(*RequireObject(line.Text(0)));
    if (drawn.empty()) throw StepFailed(fmt::format("nothing of '{}' is drawn on a canvas", line.Text(0)));
    for (const Ref<Graphic>& graphic : drawn) {
        const auto [place, view] = OnScreen(*graphic);
        const Vector2 out = glm::max(view.Min() - place.Min(), place.Max() - view.Max());
        if (out.x > kSlack || out.y > kSlack) {
            throw StepFailed(
                fmt::format("'{}' reaches {:.0f} x {:.0f} pixels out of its view ({:.0f}, {:.0f}, "
                            "{:.0f} x {:.0f})",
                            PathOf(*graphic->GetGameObject()), std::max(out.x, 0.0f), std::max(out.y, 0.0f), view.x,
                            view.y, view.width, view.height));
        }
    }
}

// expect-opaque NAME: every renderer below the object, its own included, is drawn at full opacity.
PLAY_STEP("expect-opaque") {
    for (const Ref<Renderer>& renderer : RequireObject(line.Text(0))->GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled())
            throw StepFailed(fmt::format("'{}' is not drawn", renderer->GetGameObject()->Name()));
        const float alpha = renderer->SharedMaterial()->GetColor().a;
        if (alpha != 1.0f)
            throw StepFailed(fmt::format("'{}' is drawn at opacity {:.3f}", renderer->GetGameObject()->Name(), alpha));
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
