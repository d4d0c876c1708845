/*
 * Finds game objects by path, tells where they lie on the screen, and writes the state of the game
 * as text or as a hash. Path matching walks from an object up through its parents, and the
 * searches for objects build on it. The hash joins transforms, velocities, effects, sounds,
 * visible texts and saved values into one string, so the order in which they are gathered is part
 * of the result. Nothing is kept between calls.
 */
#include "play/driver/Inspection.h"

#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Json.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/device/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/physics/touch/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "persistence/save/SaveManager.h"
#include "play/driver/Script.h"

namespace Play {

using namespace Engine;

namespace {

// Compares the last name of the pattern with this transform, then calls itself on the transforms
// above with what is left of the pattern.
bool Matches(const Transform& transform, std::string_view pattern) {
    const size_t slash = pattern.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the name is the whole pattern.
    const std::string_view name = pattern.substr(slash + 1);
    if (transform.Name() != name && transform.Name() != fmt::format("{}(Clone)", name)) return false;
    if (slash == std::string_view::npos) return true;

    // In "Popup//Close" the last slash is at 6 with another before it, so the rest is cut at 5 to
    // "Popup" and any ancestor may match. In "Popup/Close" the slash is at 5, the rest is "Popup"
    // too, but the parent alone is tried.
    const bool skipsLevels = slash > 0 && pattern[slash - 1] == '/';
    for (Ref<Transform> above = transform.Parent(); above; above = skipsLevels ? above->Parent() : nullptr) {
        if (Matches(*above, pattern.substr(0, slash - skipsLevels))) return true;
    }
    return false;
}

// A touch collider in the object or below it goes before a 2D one, and the transform's position
// serves when there is neither.
Vector3 TouchablePoint(GameObject& object) {
    if (const auto box = object.GetComponentInChildren<Collider>()) return box->GetBounds().center;
    if (const auto shape = object.GetComponentInChildren<Collider2D>()) return shape->GetBounds().center;
    return object.GetTransform()->Position();
}

}  // namespace

std::vector<Ref<GameObject>> FindObjects(std::string_view name) {
    std::vector<Ref<GameObject>> found;
    for (const Ref<Scene>& scene : SceneManager::AllScenes()) {
        std::vector<Ref<GameObject>> inScene;
        for (const Ref<Transform>& root : scene->Roots()) {
            for (const Ref<Transform>& transform : root->GetComponentsInChildren<Transform>()) {
                const Ref<GameObject> object = transform->GetGameObject();
                if (object->IsActiveInHierarchy() && Matches(*transform, name)) inScene.push_back(object);
            }
        }
        // Inserting at the front puts scenes that come later in the list first, while the order
        // within a scene stays as it was found.
        found.insert(found.begin(), inScene.begin(), inScene.end());
    }
    return found;
}

Ref<GameObject> RequireObject(std::string_view name) {
    const std::vector<Ref<GameObject>> found = FindObjects(name);
    if (found.empty()) throw StepFailed(fmt::format("there is no active object '{}'", name));
    return found.front();
}

// Canvas elements and objects of the world take separate ways here, but both end as pixels divided
// by the screen's size.
std::optional<Vector2> PlaceOnScreen(GameObject& object) {
    // A canvas element lies where its rectangle's middle meets the screen.
    if (const Ref<CanvasRect> rect = object.GetComponent<CanvasRect>()) {
        const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
        if (!canvas || !object.IsActiveInHierarchy()) return std::nullopt;
        const Vector3 middle = rect->GetTransform()->TransformPoint(Vector3(rect->GetRect().Center(), 0.0f));
        Vector2 point(middle);
        // Without an event camera the transformed middle is itself taken as the point in pixels.
        if (const Ref<Camera> camera = canvas->EventCamera()) point = camera->WorldToScreenPoint(middle);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        return screen.Contains(point) ? std::optional(point / Screen::Size()) : std::nullopt;
    }
    std::optional<Vector2> place;
    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        // A camera that draws into a texture does not count, nor does one whose mask leaves out
        // the object's layer.
        if (camera->TargetTexture() || !camera->CullingMask().Contains(object.Layer())) continue;
        const Vector2 point = camera->WorldToScreenPoint(TouchablePoint(object));
        // The loop goes on after a hit, so the last camera in the list that shows the point
        // decides.
        if (camera->GetPixelRect().Contains(point)) place = point / Screen::Size();
    }
    return place;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<TextRenderer>& text : FindObjectsOfType<TextRenderer>()) {
        // Zero-width spaces are taken out, so that a text can be compared with what a reader sees.
        if (text->IsVisible() && !text->Text().empty()) texts.push_back(Strings::Replace(text->Text(), "\u200B", ""));
    }
    for (const Ref<CanvasLabel>& label : FindObjectsOfType<CanvasLabel>()) {
        if (label->IsActiveAndEnabled() && label->GetCanvas() && label->GetCanvas()->IsActiveAndEnabled() &&
            !label->Text().empty())
            texts.push_back(Strings::Replace(label->Text(), "\u200B", ""));
    }
    return texts;
}

// Builds the object's own line first, then indents the description of each child below it.
std::string DescribeTree(GameObject& object, int depth) {
    const Vector3 at = object.GetTransform()->Position();
    std::string lines = fmt::format("{}{} ({:.2f}, {:.2f}, {:.2f})", object.Name(),
                                    object.IsActiveSelf() ? "" : " [off]", at.x, at.y, at.z);
    // The component at index 0 is left out of the line.
    for (size_t i = 1; i < object.ComponentCount(); ++i) lines += " " + object.ComponentAt(i)->ClassName();
    lines += "\n";
    // The depth falls by one per level and stops at 0. A negative depth never meets 0, so the tree
    // is followed down to its leaves or to objects that are switched off.
    if (depth == 0 || !object.IsActiveSelf()) return lines;

    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        const std::string below = DescribeTree(*child->GetGameObject(), depth - 1);
        // Each pass copies one line with its newline, two blanks in front. The text ends in a
        // newline, so the last search leaves `start` at the size and ends the loop. A grandchild
        // is indented once per level, by four blanks in all.
        for (size_t start = 0; start < below.size(); start = below.find('\n', start) + 1) {
            lines += "  " + below.substr(start, below.find('\n', start) + 1 - start);
        }
    }
    return lines;
}

std::string HashOfState() {
    std::string state;
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        const Vector3 at = transform->Position();
        const Quaternion turn = transform->Rotation();
        // Numbers are written without a set precision, in the shortest form that reads back as the
        // same value, so even a tiny drift changes the hash.
        state += fmt::format("{} {} {} {} {} {} {} {}\n", transform->Name(), at.x, at.y, at.z, turn.w, turn.x, turn.y,
                             turn.z);
    }
    for (const Ref<Rigidbody2D>& body : FindObjectsOfType<Rigidbody2D>()) {
        const Vector2 velocity = body->Velocity();
        state += fmt::format("{} {} {}\n", body->Name(), velocity.x, velocity.y);
    }
    // What moves without a transform of its own: particles, trails, sounds and movies.
    for (const Ref<ParticleSystem>& system : FindObjectsOfType<ParticleSystem>()) {
        Vector3 sum;
        for (const Particle& particle : system->Particles()) sum += particle.position;
        state += fmt::format("{} {} {} {} {}\n", system->Name(), system->ParticleCount(), sum.x, sum.y, sum.z);
    }
    for (const Ref<TrailRenderer>& trail : FindObjectsOfType<TrailRenderer>()) {
        state += fmt::format("{} {}\n", trail->Name(), trail->PositionCount());
    }
    for (const Ref<AudioSource>& source : FindObjectsOfType<AudioSource>()) {
        // A source may have no clip; its name is then written as empty, and the line keeps its
        // four fields.
        const Ref<AudioClip> clip = source->Clip();
        state += fmt::format("{} {} {} {}\n", source->Name(), clip ? clip->Name() : "", source->IsPlaying(),
                             source->TimeSamples());
    }
    for (const Ref<VideoPlayer>& player : FindObjectsOfType<VideoPlayer>()) {
        state += fmt::format("{} {} {}\n", player->Name(), player->Frame(), player->Time());
    }
    for (const std::string& text : VisibleTexts()) state += text;
    // Saved values: the preferences, and the signed save while it is open.
    for (const std::string& key : Preferences::Keys())
        state += fmt::format("{}={}\n", key, Json::Write(Preferences::Get(key)));
    if (!SaveManager::IsInstanceNull()) state += Json::Write(SaveManager::Instance()->SecureValues()) + "\n";

    std::string hash;
    // The first 8 bytes of the digest become 16 hex digits. The byte is unsigned so that values
    // from 128 up do not turn negative.
    for (const unsigned char byte : Crypto::Sha256(state).substr(0, 8)) hash += fmt::format("{:02x}", byte);
    return hash;
}

}  // namespace Play
