#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "platform/native/NativePopupProxy.h"
#include "ui/flow/screens/View.h"

namespace Engine {
class BoxCollider;
}

namespace Tavix::Permissions {

enum class eMediaType {
    CAMERA = 0,
    MIC = 1,
    CONTACTS = 2,
    LOCATION = 3,
    PHONE = 4,
    SENSORS = 5,
    SMS = 6,
    STORAGE = 7,
    PHOTO = 8
};
ENGINE_ENUM(eMediaType, CAMERA, MIC, CONTACTS, LOCATION, PHONE, SENSORS, SMS, STORAGE, PHOTO);
enum class eStatusType { UNRESTRICTED = -1, UNKNOWN = 0, GRANTED = 1, DENIED = 2, RESTRICTED = 3 };

/// The front of the permissions plugin, with a status of the game's own per permission in the save store.
class Permissions {
public:
    static constexpr std::string_view JAVA_CLASS = "com.Permissions.Permissions";
    static constexpr std::string_view PERMISSION_CALLBACK_GRANTED = "GRANTED";
    static constexpr std::string_view PERMISSION_CALLBACK_DENIED = "DENIED";
    static constexpr std::string_view PERMISSION_CALLBACK_UNRESTRICTED = "UNRESTRICTED";

    /// Where the system's permission dialog and its button sit, in units of the interface camera.
    static inline const Engine::Bounds IPAD_WINDOW_BOUNDS{{0.55f, 0.2f, 0.0f}, {269.99f, 126.3f, 1.0f}};
    static inline const Engine::Bounds IPAD_BUTTON_BOUNDS{{68.2f, -40.4f, 0.0f}, {135.4f, 44.6f, 1.0f}};
    static Engine::Bounds NativePopupBounds() { return IPAD_WINDOW_BOUNDS; }
    static Engine::Bounds NativeOkButtonBounds() { return IPAD_BUTTON_BOUNDS; }

    /// GRANTED or UNKNOWN.
    static eStatusType GetDeviceStatus(eMediaType mediaType);
    /// The answer comes later, as that message to that object.
    static void RequestPermission(eMediaType mediaType, const std::string& callbackObject,
                                  const std::string& callbackMethod);
    static bool AreRequiredPermissionsGranted();
    static eStatusType GetTavixStatus(eMediaType mediaType);
    static void SetTavixStatus(eMediaType mediaType, eStatusType statusType);
    static void GoToPrivacySettings() {}
    static std::string StatusKey(eMediaType mediaType);
};

/// Places its guide texts and arrow around the system's permission dialog, and asks for the camera.
class PermissionsGuide : public View {
public:
    static void Describe(Engine::Fields<PermissionsGuide>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    virtual void RequestMicPermission();
    virtual void OnPermissionsComplete();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> m_Arrow;
    Engine::Ref<Engine::BoxCollider> m_TopText;
    Engine::Ref<Engine::BoxCollider> m_LeftText;
    Engine::Ref<Engine::BoxCollider> m_RightText;
    Engine::Ref<Engine::BoxCollider> m_BottomText;
};

/// Finds the expansion files beside the package and starts their download when the main one is missing.
class OBBDownloader final : public Engine::Component {
public:
    enum class eDOWNLOADFAILEDREASON { CANCELED = 0, UNKNOWN = 1, FETCHING_URL = 2 };
    static constexpr std::string_view JAVA_CLASS = "com.Permissions.ExpansionFiles";

    static void Describe(Engine::Fields<OBBDownloader>& fields);
    static Engine::Ref<OBBDownloader> Instance();
    static bool IsInstanceNull();

    std::optional<std::string> GetExpansionFilePath();
    std::optional<std::string> GetMainOBBPath();
    std::optional<std::string> GetPatchOBBPath(const std::string& expansionFilePath);
    void DownloadOBB();
    void DownloadCompleted();
    void DownloadFailed(std::string_view reason);

    Engine::Action<> m_DownloadSucceeded;
    Engine::Action<std::string> m_DownloadFailed;

private:
    void Awake() override;
    void OnDestroy() override;
    void ReadPackage();

    std::string m_OBBPackage;
    int m_OBBVersion = 0;
};

/// The start screen that explains and asks for storage in the device's language, then loads the game's first scene.
class OBBDownloaderView final : public Engine::Component, public NativeUtilities::INativePopupListener {
public:
    static constexpr std::string_view INITIAL_EXPLANATION_KEY = "INITIAL_EXPLANATION_KEY";

    /// The keys of each language's texts.
    static constexpr std::string_view TITLE_KEY = "PERMISSION_DENIED_POPUP_TITLE";
    static constexpr std::string_view BUTTON_KEY = "PERMISSIONS_CONFIRM_BUTTON_KEY";
    static constexpr std::string_view SETTINGS_MESSAGE_KEY = "PERMISSION_DENIED_POPUP_FULL_MESSAGE";
    static constexpr std::string_view STORAGE_MESSAGE_KEY = "PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE";
    using StringTable = std::map<std::string, std::string>;
    static const StringTable STRINGS_EN, STRINGS_FR, STRINGS_ES, STRINGS_PT, STRINGS_ZH, STRINGS_ZH_HANT, STRINGS_IT,
        STRINGS_DE, STRINGS_RU, STRINGS_TR, STRINGS_SV, STRINGS_NL;

    struct Texts {
        std::string title, button, settingsMessage, storageMessage;
    };
    /// By the system's language; English for one that has none.
    static const StringTable& TableFor(std::string_view language);
    static Texts TextsFor(std::string_view language);

    static void Describe(Engine::Fields<OBBDownloaderView>& fields);

    void OnNativePopupCancel(std::string_view buttonIndex) override;
    void OnNativePopupOtherButton(std::string_view) override {}
    void OnRequestPermissionsResult() { m_Processing = false; }

    const std::string& JustificationMessage() const { return m_JustificationMessage; }

private:
    void Awake() override;
    void LateUpdate() override;
    void RequestPermissions();
    static Engine::Routine RequestRoutine(Engine::Ref<OBBDownloaderView> self);
    void CheckPermissions();
    void ContinueToTargetedView();
    void ShowPopup(const std::string& message, bool isCancellable = false);

    std::vector<eMediaType> ListOfRequiredPermissions{eMediaType::STORAGE};
    std::string m_PermissionsTitle;
    std::string m_JustificationMessage;
    std::string m_GoToSettingsMessage;
    std::string m_PermissionsOk;
    bool m_Processing = false;
    bool m_ConfirmationPopup = false;
    bool m_AskedPermissionsTwice = false;
    std::string m_TargetedView = "AppLauncher";
    bool m_UseAPKExpansionFiles = false;
    bool m_AllPermissionPromptsAsked = false;
    Engine::RoutineHandle m_Requesting;
};

}  // namespace Tavix::Permissions
