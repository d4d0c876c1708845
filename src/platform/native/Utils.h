#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {
class GameObject;
}

namespace Tavix::NativeUtilities {

enum class eCameraAvailability { NONE = 0, FRONT = 1, BACK = 2, BOTH = 3, UNSPECIFIED_LOCATION = 4 };
enum class eCustomPopupAlignment { BOTTOM_LEFT = 0, BOTTOM_CENTER = 1, BOTTOM_RIGHT = 2 };

/// The one front of the native utilities plugin. Sizes are in bytes unless the name says otherwise. Empty arguments
/// are refused before the plugin is called, where the operation says so; what the plugin throws reaches the caller.
class Utils {
public:
    static constexpr std::string_view LOG_TAG = "NativeUtilities";
    static constexpr std::string_view NATIVE_POPUP_BUTTON_NAME_SEPARATOR = "__-__";
    static constexpr std::string_view JAVA_CLASS = "com.NativeUtilities.Utils.Utils";
    static constexpr std::string_view POPUP_JAVA_CLASS = "com.NativeUtilities.NativePopup.NativePopup";

    static std::int64_t GetAvailableFreeSpace();
    static std::int64_t GetTotalDeviceSpace();
    /// Whole mebibytes, truncated.
    static double GetPreciseDeviceFreeSpace();
    static int GetDeviceFreeSpace();
    static double ConvertBytesToMegabytes(std::int64_t bytes);
    static std::string GetAndroidDeviceArchitecture();
    static std::string GetVersionCode();
    static std::string GetApplicationRevision() { return GetVersionCode(); }
    static std::string GetNativeApplicationVersion();
    static std::string GetNativeApplicationShortVersion();
    /// "1.4.2 142".
    static std::string GetVersionLabelString();
    static std::string GetNativeApplicationName();
    static std::string GetInstalledApps();
    static std::string GetDeviceName();
    static eCameraAvailability GetDeviceCameraAvailability();
    static bool IsPrimaryCameraAvailable();
    static int GetAndroidAPILevel();
    static std::string GetNativeSystemVersion();
    static bool IsAppInstalled(const std::string& schemeOrPackage);
    static float GetDeviceVolume();
    static bool IsDeviceVolumeOff() { return GetDeviceVolume() == 0.0f; }
    static bool DeviceHasMicrophone();
    static std::string GetDeviceAudioOutput();
    static std::string GetExternalStorageDirectory();
    static std::string RetrieveLocalFile(const std::string& folderPath, const std::string& fileName);
    static bool HasInternalFile(const std::string& folderPath, const std::string& fileName);
    /// Empty when the plugin cannot tell.
    static std::string GetUserCountry();
    static bool IsYouTubeAppOnDevice();
    /// Milliseconds since the device started, time asleep included.
    static std::int64_t GetDeviceUptime();
    static std::string PersistentDataPath();
    /// With `inStreamingAssets`, the path is taken inside the application's streaming assets.
    static bool FileExistsInStreamingAssets(const std::string& filePath, bool inStreamingAssets = false);
    /// None when the plugin gives nothing.
    static std::optional<std::vector<std::string>> GetAndroidAssets(const std::string& folderPath);
    static bool IsInternalDevice();

    static void OpenUrl(const std::string& url);
    static void OpenGoogleStore(const std::string& url);
    static void OpenAmazonStore(const std::string&) {}
    /// Only while the internet is reachable.
    static void OpenStore(const std::string& applicationId, const std::string& url, bool = false);
    static void CloseStore() {}
    /// Touches are not handled while it shows.
    static void ShowSpinner(bool show, bool useOverlay, const std::string& callbackObjectName);
    /// Reports the pressed button to the delegate's INativePopupListener, if it has one.
    static void ShowNativePopup(const std::string& title, const std::string& message,
                                const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles,
                                Engine::Ref<Engine::GameObject> nativePopupDelegate, bool setCancelable);
    static void ShowCustomPopup(eCustomPopupAlignment, const std::string&, Engine::Ref<Engine::GameObject>) {}
    static std::string MoveFileFromApkToDisk(const std::string& fileName, const std::string& folderInPackage,
                                             const std::string& destinationPath);
    static std::string MoveFileFromObbToDisk(const std::string& fileName, const std::string& folderInExpansion,
                                             const std::string& destinationPath);
    static void HideSystemUI();
    static void DisableIdleTimer(bool) {}
    /// The identifier comes later, as a message with one text to that method of that object.
    static void GetGoogleAdvertisingID(const std::string& objectName, const std::string& methodName);
    static bool CreateLocalFile(const std::string& folderPath, const std::string& fileName, const std::string& text);
    /// Wipes the application's data, on the studio's own devices only.
    static void ClearData();
    static void TriggerAndroidBackButton();
    static void OpenSettings();
    static void SendLogsToConsole(const std::string&, const std::string&) {}
    static void RequestReview();
    static void SetApplicationIconBadgeNumber(int);
};

}  // namespace Tavix::NativeUtilities
