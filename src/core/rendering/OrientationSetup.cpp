/*
 * Limits the screen to the allowed rotations and turns it at once if it is shown in another. A
 * forced rotation is held for a short time with automatic rotation off, and then a routine turns
 * that on again. The settings live in the shared ScreenRotation, so the latest call from any
 * instance decides.
 */
#include "core/rendering/OrientationSetup.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/ScreenRotation.h"

using Engine::ScreenOrientation;
using Engine::ScreenRotation;

namespace {

// How long a forced rotation holds before automatic rotation returns.
constexpr float kForcedSeconds = 2.0f;

/// The first is the one to force when the device is held in none of them.
std::vector<ScreenOrientation> RotationsOf(OrientationSetup::Orientation orientation) {
    using enum ScreenOrientation;
    using Allowed = OrientationSetup::Orientation;
    switch (orientation) {
        case Allowed::LandscapeBoth: return {LandscapeLeft, LandscapeRight};
        case Allowed::PortraitBoth: return {Portrait, PortraitUpsideDown};
        case Allowed::LandscapeLeft: return {LandscapeLeft};
        case Allowed::LandscapeRight: return {LandscapeRight};
        case Allowed::Portrait: return {Portrait};
        case Allowed::PortraitUpsideDown: return {PortraitUpsideDown};
        case Allowed::All: break;
    }
    // Reached for All, and also for a value outside the enum, so the list is never empty and
    // front() is valid.
    return {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight};
}

}  // namespace

ENGINE_CLASS(OrientationSetup, Engine::Component);

void OrientationSetup::Describe(Engine::Fields<OrientationSetup>& fields) {
    fields.Required("m_AllowedOrientation", &OrientationSetup::m_AllowedOrientation);
}

int OrientationSetup::GetScreenOrientation() {
    return Engine::NativeBridge::Call("com.Core.OrientationInfo", "GetScreenOrientation").ToInt();
}

void OrientationSetup::SetAllowedOrientation(Orientation orientation) {
    m_AllowedOrientation = orientation;
    UpdateOrientation();
}

void OrientationSetup::UpdateOrientation() {
    // Stops the wait of an earlier call, which would otherwise end the new forced rotation too
    // soon.
    StopAllRoutines();
    const std::vector<ScreenOrientation> rotations = RotationsOf(m_AllowedOrientation);
    ScreenRotation& screen = ScreenRotation::Current();
    screen.allowed = {rotations.begin(), rotations.end()};
    // Nothing needs forcing when the screen already shows an allowed rotation.
    screen.isAutomatic = screen.allowed.contains(screen.shown);
    // With both landscapes allowed and Portrait shown, a device held in LandscapeRight gets that;
    // one held in Portrait gets LandscapeLeft, the first in the list.
    if (!screen.isAutomatic) screen.shown = screen.allowed.contains(screen.held) ? screen.held : rotations.front();
    // Started in both cases; when rotation is already automatic, it merely sets the same value
    // again.
    StartRoutine(ReturnToAutoRotation());
}

Engine::Routine OrientationSetup::ReturnToAutoRotation() {
    co_await Engine::WaitForSeconds(kForcedSeconds);
    // The allowed set stays in place, so automatic rotation chooses only among those rotations.
    ScreenRotation::Current().isAutomatic = true;
}
