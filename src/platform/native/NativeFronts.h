#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
}

namespace Tavix::NativeUtilities {

/// The application's own messages from the native side (opened links among them) go to one scene object.
class NativeApp {
public:
    static constexpr std::string_view JAVA_CLASS = "com.NativeUtilities.App.NativeApp";

    enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    static void SetListener(const Engine::Component& component);
    static AuthorizationStatus GetCameraAuthorizationStatus() { return AuthorizationStatus::NotDetermined; }
    static void AskForCameraAuthorization() {}
};

/// The phone's own sound routing, which this platform leaves to the mixer.
class NativeAudio {
public:
    static void Init() {}
    static void Close() {}
    static void ForceSpeaker() {}
    static void SetRingSilentSwitch(bool) {}
    static bool AreHeadphonesPluggedIn() { return false; }
};

/// Recording is not part of this game: every operation logs an error and gives nothing.
class TavixMicrophone {
public:
    static std::vector<std::string> devices();
    static Engine::Ref<Engine::AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    static int GetPosition(const std::string& deviceName);
    static void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);
};

/// A base for components that hear native plugins, with a way to the screen flow.
class NativeListener : public Engine::Component {
public:
    /// How a listener reaches the screens. Given by the screen flow at program start; unset, nothing is triggered or
    /// shown.
    struct Screens {
        void (*triggerFlowAction)(std::string_view action, const Engine::Table& parameters) = nullptr;
        void (*buildDialogBox)(std::string_view confirmationButtonText, std::string_view message) = nullptr;
    };
    static void SetScreens(Screens screens);

protected:
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters = {});
    /// A one-button message box whose button closes it.
    static void BuildDialogBox(std::string_view confirmationButtonText, std::string_view message);
};

/// Marks an object for screens with a notch.
class iPhoneX final : public Engine::Component {
public:
    static void Describe(Engine::Fields<iPhoneX>&) {}
    iPhoneX() : Component(Passive{}) {}
};

}  // namespace Tavix::NativeUtilities
