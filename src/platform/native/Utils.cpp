/*
 * Turns C++ calls into named calls on the native plugin's Java classes and converts the returned
 * values to C++ types. Most operations go through CallUtils to one class, while popups go to a
 * class of their own. Several operations first check their arguments, the connection or the kind
 * of device, and then return without calling the plugin. While the program loads, the file also
 * gives the encrypted save file its writer for external copies.
 */
#include "platform/native/Utils.h"

#include <filesystem>

#include "core/logging/Detavix.h"
#include "core/touch/TouchManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Browser.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/EncryptedSaveFile.h"
#include "platform/device/Device.h"
#include "platform/native/NativePopupProxy.h"

using Engine::NativeBridge::Call;

namespace Tavix::NativeUtilities {
namespace {

// Methods are found by name at run time, so each string must match the Java method exactly,
// including its case: "getUserCountry" but "GetDeviceName". A wrong name still compiles.
Engine::Value CallUtils(std::string_view method, const Engine::List& arguments = {}) {
    return Call(Utils::JAVA_CLASS, method, arguments);
}

// The earlier save file keeps its copy in the device's shared storage.
[[maybe_unused]] const bool kIsExternalCopyWritten = [] {
    TavixStudios::SaveManagerModule::FileStorage::EncryptedSaveFile::SetExternalCopyWriter(&Utils::CreateLocalFile);
    return true;
}();

}  // namespace

std::int64_t Utils::GetAvailableFreeSpace() {
    return CallUtils("GetDeviceFreeSpace").ToInt64();
}

std::int64_t Utils::GetTotalDeviceSpace() {
    return CallUtils("GetTotalDeviceSpace").ToInt64();
}

double Utils::GetPreciseDeviceFreeSpace() {
    // The division is done on integers before the conversion, so the fraction is lost: 5,767,168
    // bytes, which is 5.5 MiB, gives 5.0.
    return static_cast<double>(GetAvailableFreeSpace() / 1'048'576);
}

int Utils::GetDeviceFreeSpace() {
    return static_cast<int>(GetPreciseDeviceFreeSpace());
}

double Utils::ConvertBytesToMegabytes(std::int64_t bytes) {
    // This one keeps the fraction: 1,572,864 bytes gives 1.5. The arithmetic is in float, so above
    // 16,777,216 bytes the count may be rounded before it is scaled, although the result is a
    // double.
    return static_cast<float>(bytes) * (1.0f / 1024.0f) * (1.0f / 1024.0f);
}

std::string Utils::GetAndroidDeviceArchitecture() {
    return CallUtils("GetDeviceArchitecture").ToString();
}

std::string Utils::GetVersionCode() {
    return CallUtils("GetApplicationVersionCode").ToString();
}

std::string Utils::GetNativeApplicationVersion() {
    return CallUtils("GetApplicationVersion").ToString();
}

std::string Utils::GetNativeApplicationShortVersion() {
    // The same plugin call as in GetNativeApplicationVersion, so there is no separate short form
    // here.
    return CallUtils("GetApplicationVersion").ToString();
}

std::string Utils::GetVersionLabelString() {
    return GetNativeApplicationVersion() + " " + GetVersionCode();
}

std::string Utils::GetNativeApplicationName() {
    return CallUtils("GetApplicationName").ToString();
}

std::string Utils::GetInstalledApps() {
    return CallUtils("GetInstalledApps").ToString();
}

std::string Utils::GetDeviceName() {
    return CallUtils("GetDeviceName").ToString();
}

eCameraAvailability Utils::GetDeviceCameraAvailability() {
    // The plugin's number becomes the enumerator directly, so the values of eCameraAvailability
    // must stay equal to the plugin's.
    return static_cast<eCameraAvailability>(CallUtils("GetDeviceCameraAvailability").ToInt());
}

bool Utils::IsPrimaryCameraAvailable() {
    return CallUtils("CheckIfPrimaryCameraAvailable").ToBool();
}

int Utils::GetAndroidAPILevel() {
    return CallUtils("GetDeviceAPILevel").ToInt();
}

std::string Utils::GetNativeSystemVersion() {
    // This is the codename as text; GetAndroidAPILevel gives the number to compare.
    return CallUtils("GetDeviceAPICodename").ToString();
}

bool Utils::IsAppInstalled(const std::string& schemeOrPackage) {
    // An empty name answers false without a call to the plugin.
    return !schemeOrPackage.empty() && CallUtils("IsAppInstalled", {schemeOrPackage}).ToBool();
}

float Utils::GetDeviceVolume() {
    return CallUtils("GetDeviceVolume").ToFloat();
}

bool Utils::DeviceHasMicrophone() {
    return CallUtils("DeviceHasMicrophone").ToBool();
}

std::string Utils::GetDeviceAudioOutput() {
    return CallUtils("GetDeviceAudioSource").ToString();
}

std::string Utils::GetExternalStorageDirectory() {
    return CallUtils("GetExternalStorageDirectory").ToString();
}

std::string Utils::RetrieveLocalFile(const std::string& folderPath, const std::string& fileName) {
    return CallUtils("RetrieveLocalFile", {folderPath, fileName}).ToString();
}

bool Utils::HasInternalFile(const std::string& folderPath, const std::string& fileName) {
    return CallUtils("HasInternalFile", {folderPath, fileName}).ToBool();
}

std::string Utils::GetUserCountry() {
    return CallUtils("getUserCountry").ToString();
}

bool Utils::IsYouTubeAppOnDevice() {
    return CallUtils("IsYouTubeAppOnDevice").ToBool();
}

std::int64_t Utils::GetDeviceUptime() {
    return CallUtils("GetDeviceUptime").ToInt64();
}

std::string Utils::PersistentDataPath() {
    return CallUtils("PersistentDataPath").ToString();
}

bool Utils::FileExistsInStreamingAssets(const std::string& filePath, bool inStreamingAssets) {
    const std::string path =
        inStreamingAssets ? (std::filesystem::path(Engine::Application::StreamingAssetsPath()) / filePath).string()
                          : filePath;
    return CallUtils("fileExistsInStreamingAssets", {path}).ToBool();
}

std::optional<std::vector<std::string>> Utils::GetAndroidAssets(const std::string& folderPath) {
    const Engine::Value result = CallUtils("getAssetList", {folderPath});
    const Engine::List* names = result.TryAs<Engine::List>();
    // A result that is not a list gives nullopt, while an empty list gives an empty vector, so
    // callers can tell the two apart.
    if (!names) return std::nullopt;
    std::vector<std::string> assets;
    for (const Engine::Value& name : *names) assets.push_back(name.ToString());
    return assets;
}

bool Utils::IsInternalDevice() {
    return Tavix::Hardware::Device::IsInternal();
}

void Utils::OpenUrl(const std::string& url) {
    // Goes through the engine's browser, not the plugin.
    if (!url.empty()) Engine::Browser::Open(url);
}

void Utils::OpenGoogleStore(const std::string& url) {
    if (!url.empty()) CallUtils("OpenGoogleStoreWithURL", {url});
}

void Utils::OpenStore(const std::string& applicationId, const std::string& url, bool) {
    if (applicationId.empty() || url.empty()) return;
    // When offline, the request is dropped silently and is not repeated later.
    if (!TavixInternetReachability::Instance()->IsInternetReachable()) return;
    CallUtils("OpenStore", {applicationId, url});
}

void Utils::ShowSpinner(bool show, bool useOverlay, const std::string& callbackObjectName) {
    // Showing turns touch handling off and hiding turns it on again, so each call with show set
    // needs a later one without it. If there is no touch manager, the spinner is still shown or
    // hidden.
    if (const auto touches = TouchManager::Instance()) touches->SetIsHandlingTouches(!show);
    CallUtils("ShowSpinner", {show, useOverlay, callbackObjectName});
}

void Utils::ShowNativePopup(const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
                            const std::vector<std::string>& otherButtonTitles,
                            Engine::Ref<Engine::GameObject> nativePopupDelegate, bool setCancelable) {
    // A refused popup is only logged: the caller gets no result and the delegate hears nothing. A
    // title or a message alone is enough.
    if (cancelButtonTitle.empty()) {
        Detavix::LogError("Utils: A Native Popup must have a cancel button.");
        return;
    }
    if (title.empty() && message.empty()) {
        Detavix::LogError("Utils: A Native Popup must have a title or a message.");
        return;
    }
    std::vector<std::string> kept;
    for (const std::string& other : otherButtonTitles) {
        // Empty texts are left out before joining, so "Yes", "" and "No" become "Yes__-__No". The
        // texts after a dropped one move up by one place in the list.
        if (!other.empty()) kept.push_back(other);
    }
    // The plugin gets the delegate's name, not a reference. The name is left empty when the object
    // is null or has no INativePopupListener, and the popup is shown all the same.
    const std::string listener = nativePopupDelegate && nativePopupDelegate->GetComponent<INativePopupListener>()
                                     ? nativePopupDelegate->Name()
                                     : std::string();
    // The separator is sent as an argument too, next to the joined texts, so a button text must
    // not contain it.
    Call(POPUP_JAVA_CLASS, "ShowPopup",
         {title, message, cancelButtonTitle, Engine::Strings::Join(kept, NATIVE_POPUP_BUTTON_NAME_SEPARATOR),
          std::string(NATIVE_POPUP_BUTTON_NAME_SEPARATOR), listener, setCancelable});
}

std::string Utils::MoveFileFromApkToDisk(const std::string& fileName, const std::string& folderInPackage,
                                         const std::string& destinationPath) {
    return CallUtils("MoveFileFromApkToDisk", {fileName, folderInPackage, destinationPath}).ToString();
}

std::string Utils::MoveFileFromObbToDisk(const std::string& fileName, const std::string& folderInExpansion,
                                         const std::string& destinationPath) {
    return CallUtils("MoveFileFromObbToDisk", {fileName, folderInExpansion, destinationPath}).ToString();
}

void Utils::HideSystemUI() {
    CallUtils("HideSystemUI");
}

void Utils::GetGoogleAdvertisingID(const std::string& objectName, const std::string& methodName) {
    CallUtils("GetAndroidAdvertisingID", {objectName, methodName});
}

bool Utils::CreateLocalFile(const std::string& folderPath, const std::string& fileName, const std::string& text) {
    const bool created = CallUtils("CreateLocalFile", {folderPath, fileName, text}).ToBool();
    // The failure is logged here with the full path and also returned, so callers need not log it
    // again.
    if (!created) {
        Detavix::LogErrorFormat(LOG_TAG, "Failed to create file (\"{0}\"). Check WRITE_EXTERNAL_STORAGE permission!",
                                (std::filesystem::path(folderPath) / fileName).string());
    }
    return created;
}

void Utils::ClearData() {
    // On other devices this does nothing and logs nothing.
    if (IsInternalDevice()) CallUtils("clearAllData");
}

void Utils::TriggerAndroidBackButton() {
    CallUtils("TriggerAndroidBackButton");
}

void Utils::OpenSettings() {
    CallUtils("OpenSettings");
}

void Utils::RequestReview() {
    // Only a log line is written; the plugin is not called.
    Detavix::Log("RequestReview is only supported on iOS");
}

void Utils::SetApplicationIconBadgeNumber(int) {
    Detavix::Log("SetApplicationBadgeNumber is only supported on iOS");
}

}  // namespace Tavix::NativeUtilities
