/*
 * Reaches Android's permissions and expansion files through the native bridge and runs the two
 * screens that ask for permissions. A request goes out with an object name and a method name, and
 * the answer comes back later to the method registered under that string in Describe, so the two
 * spellings must agree. The first downloader to wake is kept in the app state and looks for the
 * main expansion file before it starts a download. The start screen alternates system prompts and
 * popups until the required permissions are granted, then loads its target scene and destroys
 * itself, or quits after the last refusal.
 */
#include "ui/permissions/Permissions.h"

#include <charconv>
#include <filesystem>

#include "core/logging/Detavix.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "persistence/save/SaveManager.h"
#include "platform/native/Utils.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/screens/FlowManager.h"

namespace Tavix::Permissions {

using Engine::Vector3;
using Engine::NativeBridge::Call;

// ---- The front

std::string Permissions::StatusKey(eMediaType mediaType) {
    // The enumerator's name is part of the save key, as in "CAMERA_TAVIX_PERMISSION_STATUS" for
    // CAMERA. Renaming an enumerator would leave the status saved under the old key unread.
    return Engine::EnumName(mediaType) + "_TAVIX_PERMISSION_STATUS";
}

// The number of the media type crosses the bridge, so CAMERA = 0, MIC = 1 and the rest are a
// contract with the Java class and must not be renumbered on one side alone. A false answer does
// not tell a refusal from a permission that was never asked for, hence UNKNOWN and not DENIED.
eStatusType Permissions::GetDeviceStatus(eMediaType mediaType) {
    return Call(JAVA_CLASS, "CheckPermission", {static_cast<int>(mediaType)}).ToBool() ? eStatusType::GRANTED
                                                                                       : eStatusType::UNKNOWN;
}

// Returns before the user has answered. The callback object is found by name, so the caller passes
// the name of its own game object and a method listed in its Describe.
void Permissions::RequestPermission(eMediaType mediaType, const std::string& callbackObject,
                                    const std::string& callbackMethod) {
    Call(JAVA_CLASS, "RequestPermission", {static_cast<int>(mediaType), callbackObject, callbackMethod});
}

// Takes no list: the Java side decides which permissions count as required. Editing
// ListOfRequiredPermissions on the start screen changes what is asked for, not what is checked
// here.
bool Permissions::AreRequiredPermissionsGranted() {
    return Call(JAVA_CLASS, "AreRequiredPermissionsGranted").ToBool();
}

// A permission with nothing saved loads as 0, which is UNKNOWN. The status is stored as a plain
// integer and cast back without a range check, so the enumerators must keep their numbers for old
// saves to read correctly.
eStatusType Permissions::GetTavixStatus(eMediaType mediaType) {
    return static_cast<eStatusType>(SaveManager::Instance()->Load(StatusKey(mediaType), 0));
}

// Writes the game's own record only; it neither asks the device nor changes what GetDeviceStatus
// returns.
void Permissions::SetTavixStatus(eMediaType mediaType, eStatusType statusType) {
    SaveManager::Instance()->Save(StatusKey(mediaType), static_cast<int>(statusType));
}

// ---- The guide

ENGINE_CLASS(PermissionsGuide, View);

// The string "OnPermissionsComplete" is the one handed to RequestPermission below; the answer
// finds the method by it, so rename both together.
void PermissionsGuide::Describe(Engine::Fields<PermissionsGuide>& fields) {
    fields.Optional("m_Arrow", &PermissionsGuide::m_Arrow);
    fields.Optional("m_TopText", &PermissionsGuide::m_TopText);
    fields.Optional("m_LeftText", &PermissionsGuide::m_LeftText);
    fields.Optional("m_RightText", &PermissionsGuide::m_RightText);
    fields.Optional("m_BottomText", &PermissionsGuide::m_BottomText);
    fields.Method("OnPermissionsComplete", &PermissionsGuide::OnPermissionsComplete);
}

// Fills the four strips between the screen's edges and the system dialog with the text boxes, then
// points the arrow at the dialog's button. Without a camera manager or an interface camera the
// authored layout stays as it is.
void PermissionsGuide::Awake() {
    View::Awake();
    const auto camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance()->GUICamera();
    if (camera) {
        // The viewport's corners (0, 0) and (1, 1) turned into world units give the visible
        // rectangle, which the dialog's bounds are measured against.
        const Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
        const Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
        const Engine::Bounds popup = Permissions::NativePopupBounds();
        const Engine::Bounds button = Permissions::NativeOkButtonBounds();
        // Moves a box in x and y but keeps its own depth, so the drawing order set in the scene
        // survives. A text that was not assigned is skipped.
        const auto place = [](const Engine::Ref<Engine::BoxCollider>& box, float x, float y, Vector3 size) {
            if (!box) return;
            const auto transform = box->GetTransform();
            transform->SetPosition({x, y, transform->Position().z});
            box->SetSize(size);
        };
        const float width = high.x - low.x;
        // Each box is centred midway between a screen edge and the facing dialog edge and is as
        // large as the gap. With the screen's top at 160 and the dialog's top at 60, the top box
        // sits at y = 110 and is 100 high.
        place(m_TopText, 0.0f, (high.y + popup.Max().y) / 2, {width, std::abs(high.y - popup.Max().y), 1.0f});
        place(m_BottomText, 0.0f, (low.y + popup.Min().y) / 2, {width, std::abs(popup.Min().y - low.y), 1.0f});
        // The side boxes take only the dialog's height, while the top and bottom ones span the
        // whole screen width, so the corners belong to the latter. With the screen's left at -240
        // and the dialog's left at -140, the left box is 100 wide around x = -190.
        place(m_LeftText, (low.x + popup.Min().x) / 2, 0.0f, {std::abs(popup.Min().x - low.x), popup.Size().y, 1.0f});
        place(m_RightText, (high.x + popup.Max().x) / 2, 0.0f,
              {std::abs(high.x - popup.Max().x), popup.Size().y, 1.0f});
        if (m_Arrow) {
            const auto arrow = m_Arrow->GetTransform();
            // The arrow stands 20 units left of and 40 below the button's lower left corner.
            arrow->SetPosition({button.Min().x - 20.0f, button.Min().y - 40.0f, arrow->Position().z});
            // Computed after the move, since the direction runs from the arrow's new position to
            // the button's centre. Using the arrow's own z for the target makes the z difference
            // zero, so the arrow turns within the screen plane.
            arrow->SetUp(Engine::Vector3(button.center.x, button.center.y, arrow->Position().z) - arrow->Position());
        }
    }
    // With no flow manager to load the view, it starts itself with empty parameters, after the
    // layout is done.
    if (FlowManager::IsInstanceNull()) OnViewLoaded({});
}

// GetDeviceStatus yields only GRANTED or UNKNOWN, so anything but UNKNOWN means the camera is
// already allowed and the guide closes without a system dialog.
void PermissionsGuide::OnViewLoaded(const Engine::Table& parameters) {
    View::OnViewLoaded(parameters);
    if (Permissions::GetDeviceStatus(eMediaType::CAMERA) != eStatusType::UNKNOWN) {
        OnPermissionsComplete();
    } else {
        Permissions::RequestPermission(eMediaType::CAMERA, GetGameObject()->Name(), "OnPermissionsComplete");
    }
}

// Asks without looking at the device status first and shares the camera's callback, so its answer
// closes the guide too.
void PermissionsGuide::RequestMicPermission() {
    Permissions::RequestPermission(eMediaType::MIC, GetGameObject()->Name(), "OnPermissionsComplete");
}

// Runs for a grant and a refusal alike, as it takes no result; whoever needs the outcome must
// query the device status. Without a flow manager there is nothing to close.
void PermissionsGuide::OnPermissionsComplete() {
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction("CLOSE");
}

// ---- Expansion files

namespace {

// Holds the one registered downloader as app state rather than in a plain static variable.
struct Downloader {
    Engine::Ref<OBBDownloader> instance;
};

// Returns a reference, because Awake and OnDestroy assign through it.
Engine::Ref<OBBDownloader>& Current() {
    return Engine::AppState<Downloader>().instance;
}

// The error_code overload makes a missing or unreadable path plain false instead of an exception.
// A directory of that name is false as well.
bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

ENGINE_CLASS(OBBDownloader, Engine::Component);

// These names let the downloader activity's answers, addressed to the object by name, reach the
// two methods.
void OBBDownloader::Describe(Engine::Fields<OBBDownloader>& fields) {
    fields.Method("DownloadCompleted", &OBBDownloader::DownloadCompleted);
    fields.Method("DownloadFailed", &OBBDownloader::DownloadFailed);
}

// Creates the object on first use. The result of AddComponent is not used: Awake must have
// registered the component by the time it returns, or Current() would still be null here.
Engine::Ref<OBBDownloader> OBBDownloader::Instance() {
    if (IsInstanceNull()) Engine::GameObject::Create("OBBDownloader")->AddComponent<OBBDownloader>();
    return Current();
}

bool OBBDownloader::IsInstanceNull() {
    return !Current();
}

// The first component to wake becomes the instance, and a later one does not displace it. Each
// keeps its object across scene loads, so a download can outlast the scene that began it.
void OBBDownloader::Awake() {
    if (!Current()) Current() = this;
    Engine::DontDestroyOnLoad(GetGameObject());
}

// Only the registered component clears the entry; destroying a second one leaves the instance in
// place.
void OBBDownloader::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

// Version 0 marks "not read yet", so the bridge is asked once and later calls return at once.
// Every method that uses the package name or version must run this first.
void OBBDownloader::ReadPackage() {
    if (m_OBBVersion != 0) return;
    m_OBBPackage = Call(JAVA_CLASS, "GetPackageName").ToString();
    m_OBBVersion = Call(JAVA_CLASS, "GetVersionCode").ToInt();
}

// Gives the folder whether or not it exists, for example "<storage>/Android/obb/a.b" for package
// a.b. Any storage state other than "mounted", a read-only mount included, gives nullopt.
std::optional<std::string> OBBDownloader::GetExpansionFilePath() {
    ReadPackage();
    if (Call(JAVA_CLASS, "GetExternalStorageState").ToString() != "mounted") return std::nullopt;
    return Engine::Format("{0}/{1}/{2}", NativeUtilities::Utils::GetExternalStorageDirectory(), "Android/obb",
                          m_OBBPackage);
}

// GetExpansionFilePath has already filled in package and version, so they are not read again here.
// For version 12 of package a.b the name is "main.12.a.b.obb"; a file from another version does
// not match and counts as missing.
std::optional<std::string> OBBDownloader::GetMainOBBPath() {
    const std::optional<std::string> folder = GetExpansionFilePath();
    if (!folder) return std::nullopt;
    const std::string path = Engine::Format("{0}/main.{1}.{2}.obb", *folder, m_OBBVersion, m_OBBPackage);
    return FileExists(path) ? std::optional(path) : std::nullopt;
}

// The folder comes from the caller, so nothing guarantees that the package was read before; hence
// the call of its own. The patch file is looked up under the same version number as the main one.
std::optional<std::string> OBBDownloader::GetPatchOBBPath(const std::string& expansionFilePath) {
    ReadPackage();
    const std::string path = Engine::Format("{0}/patch.{1}.{2}.obb", expansionFilePath, m_OBBVersion, m_OBBPackage);
    return FileExists(path) ? std::optional(path) : std::nullopt;
}

// When the file is already there, success is raised inside this call, so listeners must be added
// to m_DownloadSucceeded and m_DownloadFailed beforehand. Otherwise the activity gets this
// object's name to answer to. An exception on starting it is logged here and does not reach the
// caller.
void OBBDownloader::DownloadOBB() {
    if (GetMainOBBPath()) {
        m_DownloadSucceeded();
        return;
    }
    try {
        Call(JAVA_CLASS, "StartDownloaderActivity", {GetGameObject()->Name()});
    } catch (const std::exception& error) {
        Detavix::LogError(
            "Exception occurred while attempting to start DownloaderActivity - is the AndroidManifest.xml incorrect?");
        Detavix::LogException(error);
    }
}

void OBBDownloader::DownloadCompleted() {
    m_DownloadSucceeded();
}

// Turns the numeric reason into a name for the listeners: "2" becomes "FETCHING_URL", while a
// number outside the table, such as "7", is passed on as "7". Text that is no whole number, empty
// text included, counts as UNKNOWN.
void OBBDownloader::DownloadFailed(std::string_view reason) {
    // The order follows eDOWNLOADFAILEDREASON, whose values serve as the index.
    const std::string names[] = {"CANCELED", "UNKNOWN", "FETCHING_URL"};
    int index = 1;
    const auto [end, error] = std::from_chars(reason.data(), reason.data() + reason.size(), index);
    // The second test rejects trailing characters: "2x" parses as 2 without an error but stops
    // before the end.
    if (error != std::errc() || end != reason.data() + reason.size()) {
        Detavix::LogErrorFormat(Detavix::DEFAULT_TAG, "The download failure reason \"{0}\" is no number: UNKNOWN.",
                                reason);
        // Needed because a partly numeric text has already overwritten the default; "2x" left 2
        // behind.
        index = 1;
    }
    m_DownloadFailed(index >= 0 && index < 3 ? names[index] : std::to_string(index));
}

// ---- The storage start screen

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_EN = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Not All Required Permissions Are Enabled"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "The application cannot run without the necessary permissions enabled. Please go to the application settings on "
     "your device and enable these permissions."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "The application cannot run without the necessary permissions enabled.\n\nThis app requires the storage "
     "permission to secure the in-app purchases that can be made within it."},
};

// Every language table holds the same four keys as the English one. TextsFor reads them with at(),
// so a key missing from one table would throw on devices in that language only.
const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_FR = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Toutes les autorisations requises ne sont pas activées"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "L'application ne peut fonctionner si les autorisations requises ne sont pas activées. Veuillez vous rendre dans "
     "les paramètres de l'application de votre appareil et activer ces autorisations."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "L'application ne peut fonctionner si les autorisations requises ne sont pas activées.\n\nCette application "
     "requiert une autorisation de stockage afin de sécuriser les achats intégrés pouvant y être effectués."},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_ES = {
    {"PERMISSION_DENIED_POPUP_TITLE", "No están activados todos los permisos requeridos"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "La aplicación no puede funcionar sin activar los permisos necesarios. Ve a los ajustes de aplicaciones de tu "
     "dispositivo y activa estos permisos."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "La aplicación no puede funcionar sin activar los permisos necesarios.\n\nEsta aplicación requiere un permiso de "
     "almacenamiento para asegurar las compras que se realicen dentro de la aplicación."},
};

// Serves every Portuguese locale, "pt-BR" and "pt-PT" alike, because TableFor goes by the first
// part alone outside Chinese.
const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_PT = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Faltam algumas permissões necessárias"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "Não é possível executar o aplicativo sem as permissões necessárias ativadas. Acesse as configurações do "
     "aplicativo no dispositivo e ative essas permissões."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "Não é possível executar o aplicativo sem as permissões necessárias ativadas.\n\nEste aplicativo exige a "
     "permissão de armazenamento para garantir que as compras no aplicativo possam ser feitas nele."},
};

// Simplified characters, used for "zh" or "zh-CN", where no part of the locale points to the
// traditional script.
const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_ZH = {
    {"PERMISSION_DENIED_POPUP_TITLE", "还有必要的许可未启动。"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "确定"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "若不启动必要的许可，该应用将无法运行。请前往您设备的应用设定来启动这些许可。"},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "若不启动必要的许可，该应用将无法运行。\n\n为了使该软件能够进行安全地的软件内购买，需要启动内存许可。"},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_ZH_HANT = {
    {"PERMISSION_DENIED_POPUP_TITLE", "並非所有所需權限都已啟用"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "本應用程式需要在所需權限都已啟用的狀態下才能進行。請至您裝置中的應用程式設定中啟用這些權限。"},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "本應用程式需要在所需權限都已啟用的狀態下才能進行。\n\n本應用程式需存取權限，以確保能在遊戲內進行購買。"},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_IT = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Non tutte le autorizzazioni richieste sono abilitate"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "L’applicazione non può funzionare se non vengono abilitate le autorizzazioni necessarie. Apri le impostazioni "
     "dell’applicazione sul tuo dispositivo e abilita queste autorizzazioni."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "L’applicazione non può funzionare se non vengono abilitate le autorizzazioni necessarie.\n\nQuesta app richiede "
     "l’autorizzazione all’accesso alla memoria in modo da garantire gli acquisti che possono essere eseguiti "
     "nell’app."},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_DE = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Nicht alle erforderlichen Berechtigungen wurden aktiviert"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "Ohne die Aktivierung der erforderlichen Berechtigungen kann diese Applikation nicht benutzt werden. Bitte "
     "überprüfe die Einstellungen der Applikation auf deinem Gerät und aktiviere diese Berechtigungen."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "Ohne die Aktivierung der erforderlichen Berechtigungen kann diese Applikation nicht benutzt werden.\n\nDiese App "
     "benötigt die Speicherberechtigung zur Abwicklung von In-App-Käufen."},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_RU = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Включены не все необходимые разрешения"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "Приложение не может быть запущено без необходимых разрешений. Включите эти разрешения в параметрах приложения на "
     "устройстве."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "Приложение не может быть запущено без необходимых разрешений.\n\nДанному приложению требуется доступ к хранилищу "
     "для защиты возможных покупок."},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_TR = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Gereken Tüm İzinler Etkinleştirilmedi"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "Uygulama gerekli izinler etkinleştirilmeden çalıştırılamaz. Lütfen cihazındaki uygulama ayarlarına giderek bu "
     "izinleri etkinleştir."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "Uygulama gerekli izinler etkinleştirilmeden çalıştırılamaz.\n\nUygulama içi satın almaları koruma altına almak "
     "için depolamaya izin verilmesi gerekiyor."},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_SV = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Alla nödvändiga behörigheter är inte aktiverade"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "Applikationen kan inte köras utan att nödvändiga behörigheter är aktiverade. Gå till appens inställningar på "
     "enheten och aktivera dessa behörigheter."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "Applikationen kan inte köras utan att nödvändiga behörigheter är aktiverade.\n\nDenna app kräver "
     "lagringsbehörighet för att säkra köp som kan göras inuti appen."},
};

const OBBDownloaderView::StringTable OBBDownloaderView::STRINGS_NL = {
    {"PERMISSION_DENIED_POPUP_TITLE", "Niet alle vereiste toestemmingen zijn ingeschakeld"},
    {"PERMISSIONS_CONFIRM_BUTTON_KEY", "OK"},
    {"PERMISSION_DENIED_POPUP_FULL_MESSAGE",
     "De applicatie werkt niet zonder de vereiste toestemmingen. Ga naar de applicatie-instellingen op je toestel en "
     "schakel de toestemmingen in."},
    {"PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE",
     "De applicatie werkt niet zonder de vereiste toestemmingen.\n\nDeze app vereist toestemming voor opslag om de "
     "in-app-aankopen die hierin gemaakt kunnen worden te beveiligen."},
};

// Reduces a locale to a table: "fr_CA" gives French, "zh_TW" traditional Chinese, and "ja" or an
// empty text falls back to English. The map stores pointers to the static tables, so the returned
// reference stays valid.
const OBBDownloaderView::StringTable& OBBDownloaderView::TableFor(std::string_view locale) {
    static const std::map<std::string_view, const StringTable*> tables = {
        {"en", &STRINGS_EN}, {"fr", &STRINGS_FR},           {"es", &STRINGS_ES}, {"pt", &STRINGS_PT},
        {"zh", &STRINGS_ZH}, {"zh-Hant", &STRINGS_ZH_HANT}, {"it", &STRINGS_IT}, {"de", &STRINGS_DE},
        {"ru", &STRINGS_RU}, {"tr", &STRINGS_TR},           {"sv", &STRINGS_SV}, {"nl", &STRINGS_NL}};
    // "zh_TW", "zh-Hant-HK" and the like are the traditional script.
    const std::vector<std::string> parts = Engine::Strings::SplitAny(locale, "_-", Engine::Strings::Empty::Remove);
    // Lower case makes "FR-fr" match the key "fr". An empty or separator-only locale has no parts,
    // and its empty language is in no table.
    std::string language = parts.empty() ? "" : Engine::Strings::ToLower(parts.front());
    if (language == "zh") {
        // Every part is examined, as the script or region may come second or third, as in
        // "zh-Hant-HK".
        for (const std::string& part : parts) {
            const std::string upper = Engine::Strings::ToUpper(part);
            if (upper == "HANT" || upper == "TW" || upper == "HK" || upper == "MO") language = "zh-Hant";
        }
    }
    const auto found = tables.find(language);
    return found == tables.end() ? STRINGS_EN : *found->second;
}

// The initializers follow the member order of Texts. All four are strings, so swapping two would
// compile and show the wrong text. The keys are converted because the map looks up by std::string.
OBBDownloaderView::Texts OBBDownloaderView::TextsFor(std::string_view locale) {
    const StringTable& table = TableFor(locale);
    return {table.at(std::string(TITLE_KEY)), table.at(std::string(BUTTON_KEY)),
            table.at(std::string(SETTINGS_MESSAGE_KEY)), table.at(std::string(STORAGE_MESSAGE_KEY))};
}

ENGINE_CLASS(OBBDownloaderView, Engine::Component);

void OBBDownloaderView::Describe(Engine::Fields<OBBDownloaderView>& fields) {
    fields.Optional("ListOfRequiredPermissions", &OBBDownloaderView::ListOfRequiredPermissions);
    fields.Optional("m_TargetedView", &OBBDownloaderView::m_TargetedView);
    fields.Optional("m_UseAPKExpansionFiles", &OBBDownloaderView::m_UseAPKExpansionFiles);
    fields.Method("OnRequestPermissionsResult", &OBBDownloaderView::OnRequestPermissionsResult);
    fields.Method("OnNativePopupCancel", &OBBDownloaderView::OnNativePopupCancel);
    fields.Method("OnNativePopupOtherButton", &OBBDownloaderView::OnNativePopupOtherButton);
}

// The texts are set first, because the branches below may open a popup. With expansion files the
// permissions are checked at once. If they are granted, or the first explanation was closed in an
// earlier run, the request starts directly and counts as the second attempt; otherwise the
// explanation comes before any system prompt.
void OBBDownloaderView::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
    const Texts texts = TextsFor(Engine::Platform::Current().systemLocale);
    m_PermissionsTitle = texts.title;
    m_PermissionsOk = texts.button;
    m_GoToSettingsMessage = texts.settingsMessage;
    m_JustificationMessage = texts.storageMessage;
    if (m_UseAPKExpansionFiles) {
        CheckPermissions();
    } else if (Permissions::AreRequiredPermissionsGranted() ||
               !SaveManager::Instance()->Load(INITIAL_EXPLANATION_KEY, true)) {
        m_AskedPermissionsTwice = true;
        RequestPermissions();
    } else {
        ShowPopup(m_JustificationMessage);
    }
}

// The flow goes on only through OnNativePopupCancel, as the handler for other buttons does
// nothing; every popup shown here therefore leads there when it is closed.
void OBBDownloaderView::ShowPopup(const std::string& message, bool isCancellable) {
    NativeUtilities::Utils::ShowNativePopup(m_PermissionsTitle, message, m_PermissionsOk, {}, GetGameObject(),
                                            isCancellable);
}

// Stops a request still running, so two routines never share m_Processing.
void OBBDownloaderView::RequestPermissions() {
    m_Requesting.Stop();
    m_Requesting = Engine::StartRoutine(this, RequestRoutine(this));
}

// Asks for one permission at a time and ends in CheckPermissions, also when everything was granted
// beforehand. The reference is passed in, so the routine can notice that the component was
// destroyed while it waited.
Engine::Routine OBBDownloaderView::RequestRoutine(Engine::Ref<OBBDownloaderView> self) {
    if (!Permissions::AreRequiredPermissionsGranted()) {
        // Iterates over a copy, because the component and its list may be gone when the routine
        // resumes.
        for (const eMediaType type : std::vector(self->ListOfRequiredPermissions)) {
            // Set before the request, so an answer that arrives during the call is not overwritten
            // and the wait below can end.
            self->m_Processing = true;
            Permissions::RequestPermission(type, self->GetGameObject()->Name(), "OnRequestPermissionsResult");
            while (self && self->m_Processing) co_await Engine::WaitForFixedUpdate();
            // The component went away during the wait; nothing of it may be touched any more.
            if (!self) co_return;
        }
    }
    self->CheckPermissions();
}

// The flag is raised before the grant is tested, because ContinueToTargetedView clears it on
// success; raised afterwards, it would make LateUpdate load the scene again. The message depends
// on the attempt: the first refusal repeats the storage explanation, the second points to the
// device settings.
void OBBDownloaderView::CheckPermissions() {
    m_AllPermissionPromptsAsked = true;
    if (Permissions::AreRequiredPermissionsGranted()) {
        ContinueToTargetedView();
    } else if (m_ConfirmationPopup) {
        if (m_AskedPermissionsTwice) ShowPopup(m_GoToSettingsMessage);
    } else {
        m_ConfirmationPopup = true;
        ShowPopup(m_AskedPermissionsTwice ? m_GoToSettingsMessage : m_JustificationMessage);
    }
}

// Polls once the prompts are over, so a permission the user grants in the system settings is
// noticed without any callback. While it is missing, m_ConfirmationPopup keeps these repeated
// calls from opening more popups.
void OBBDownloaderView::LateUpdate() {
    if (m_AllPermissionPromptsAsked) ContinueToTargetedView();
}

void OBBDownloaderView::ContinueToTargetedView() {
    if (Permissions::AreRequiredPermissionsGranted()) {
        // Cleared, or the check after this frame would load the scene a second time.
        m_AllPermissionPromptsAsked = false;
        Engine::SceneManager::LoadScene(m_TargetedView);  // the scene "Scenes/" + m_TargetedView
        // Awake exempted this object from scene changes, so it would live on in the new scene
        // unless destroyed here.
        Engine::Destroy(GetGameObject());
    } else if (!m_ConfirmationPopup) {
        m_ConfirmationPopup = true;
        ShowPopup(m_GoToSettingsMessage, true);
    }
}

// Each closed popup moves one step on. On a fresh install the first close stores that the
// explanation was seen and asks; after a refusal the second close sets m_AskedPermissionsTwice and
// asks again; after another refusal the third close quits. A later run starts with the flag
// already set, so its first refusal popup quits when closed.
void OBBDownloaderView::OnNativePopupCancel(std::string_view) {
    const auto saves = SaveManager::Instance();
    if (saves->Load(INITIAL_EXPLANATION_KEY, true)) {
        saves->Save(INITIAL_EXPLANATION_KEY, false);
    } else if (m_AskedPermissionsTwice) {
        Engine::Application::Quit();
        return;
    } else {
        m_AskedPermissionsTwice = true;
    }
    RequestPermissions();
}

}  // namespace Tavix::Permissions
