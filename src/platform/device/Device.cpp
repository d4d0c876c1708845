#include "platform/device/Device.h"

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "core/time/UpdateRunner.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Preferences.h"
#include "engine/base/AppState.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"
#include "persistence/config/IConfigurationDevice.h"
#include "platform/device/HardwareManager.h"
#include "platform/native/Utils.h"

namespace Tavix::Hardware {

using NativeUtilities::Utils;

namespace {

constexpr std::string_view kStudioWord = "tavix";

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

bool NameCarriesStudioWord(const std::string& name) {
    return Engine::Strings::ToLower(name).find(kStudioWord) != std::string::npos;
}

struct DeviceState {
    std::unique_ptr<IDevice> device = std::make_unique<AndroidDevice>();
    bool isConnectedToInternalNetwork = false;
    std::shared_ptr<NetworkFileRequest> fileRequest;
    Engine::Event<> fileRequestComplete;
};

DeviceState& State() {
    return Engine::AppState<DeviceState>();
}

struct NetworkState {
    Engine::Owned<NetworkConfiguration> configuration;
};

}  // namespace

// ---- Models

bool AndroidDevice::IsInternal() const {
    return NameCarriesStudioWord(Name()) || HasTavixGameFile(std::string(MARKER_FILE));
}

void AndroidDevice::SetIsInternal(bool) {
    throw Engine::InvalidOperation("The device's model decides whether it is internal.");
}

std::string AndroidDevice::Name() const {
    return Utils::GetDeviceName();
}

void AndroidDevice::Log(std::string_view message) const {
    Detavix::Log("AndroidDevice", message);
}

std::string AndroidDevice::ToString() const {
    return Engine::Format("AndroidDevice (Name=\"{0}\", IsInternal={1}, InternalFile={2})", Name(),
                          TrueOrFalse(IsInternal()), TrueOrFalse(HasTavixGameFile(std::string(MARKER_FILE))));
}

bool AndroidDevice::HasTavixGameFile(const std::string& fileName) {
    if (fileName.empty()) throw Engine::ArgumentNull("fileName");
    return Utils::HasInternalFile(std::string(MARKER_FOLDER), fileName);
}

bool iOSDevice::IsInternal() const {
    return NameCarriesStudioWord(Name());
}

void iOSDevice::SetIsInternal(bool) {
    throw Engine::InvalidOperation("The device's model decides whether it is internal.");
}

std::string iOSDevice::Name() const {
    return Utils::GetDeviceName();
}

void iOSDevice::Log(std::string_view message) const {
    Utils::SendLogsToConsole("iOSDevice", std::string(message));
}

std::string iOSDevice::ToString() const {
    return Engine::Format("iOSDevice (Name=\"{0}\", IsInternal={1})", Name(), TrueOrFalse(IsInternal()));
}

bool EditorDevice::IsInternal() const {
    throw Engine::InvalidOperation("The editor's device has no internal flag.");
}

void EditorDevice::SetIsInternal(bool) {
    throw Engine::InvalidOperation("The editor's device has no internal flag.");
}

std::string EditorDevice::Name() const {
    return Engine::SystemInfo::DeviceName();
}

void EditorDevice::Log(std::string_view message) const {
    Detavix::Log("EditorDevice", message);
}

std::string EditorDevice::ToString() const {
    return Engine::Format("EditorDevice (Name=\"{0}\")", Name());
}

// ---- The internal network

void NetworkConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    if (!document.HasValues() || document.Values().empty()) return;
    m_Enabled = document.GetValue("Enabled", true);
    m_PublicKey = document.GetValue("PublicKey", std::string());
    if (document.ContainsKey("HostUrls")) {
        m_HostUrls.clear();
        for (const Engine::Value& url : document.Values().Get("HostUrls", Engine::List())) {
            m_HostUrls.push_back(url.ToString());
        }
    }
}

bool CertificateHandler::ValidateCertificate(std::span<const std::uint8_t> certificateData) {
    if (certificateData.data() == nullptr) throw Engine::ArgumentNull("data");
    const std::string key = Engine::CertificateHandler::PublicKeyText(certificateData);
    return !key.empty() && key == m_PublicKey;
}

Engine::Ref<NetworkConfiguration> NetworkFileRequest::Configuration() {
    NetworkState& state = Engine::AppState<NetworkState>();
    if (!state.configuration) {
        state.configuration = TavixStudios::Configurations::DynamicConfiguration::Create<NetworkConfiguration>();
        state.configuration->Load();
    }
    return state.configuration;
}

void NetworkFileRequest::Send() {
    const Engine::Ref<NetworkConfiguration> configuration = Configuration();
    const auto onLocalNetwork = [] {
        return TavixInternetReachability::Instance()->NetworkReachability() ==
               TavixInternetReachability::eNetworkReachability::ReachableViaLocalAreaNetwork;
    };
    if (configuration->Enabled() && onLocalNetwork()) {
        Engine::StartRoutine(UpdateRunner::Instance(), Download(this, configuration));
    } else {
        RequestComplete(false);
    }
}

Engine::Routine NetworkFileRequest::Download(Engine::Ref<NetworkFileRequest> self,
                                             Engine::Ref<NetworkConfiguration> configuration) {
    if (!configuration) throw Engine::ArgumentNull("configuration");
    const auto handler = std::make_shared<CertificateHandler>(configuration->PublicKey());
    bool isFetched = false;
    for (const std::string& url : std::vector(configuration->HostUrls())) {
        const auto request = Engine::WebRequest::Get(url);
        request->SetCertificateHandler(handler);
        request->Send();
        while (!request->IsDone()) co_await Engine::WaitForNextFrame();
        if (request->IsSuccess() && request->ResponseCode() == 200) {
            isFetched = true;
            break;
        }
    }
    if (self) self->RequestComplete(isFetched);
}

// ---- The front

IDevice* Device::Model() {
    return State().device.get();
}

void Device::SetModel(std::unique_ptr<IDevice> model) {
    State().device = std::move(model);
}

bool Device::IsInternal() {
    const DeviceState& state = State();
    if (!state.device) return false;
    return state.device->IsInternal() || (state.device->UseNetworkValidation() && state.isConnectedToInternalNetwork);
}

void Device::SetIsInternal(bool isInternal) {
    if (State().device) State().device->SetIsInternal(isInternal);
}

Engine::Event<>& Device::FileRequestComplete() {
    return State().fileRequestComplete;
}

void Device::LogStatus() {
    const DeviceState& state = State();
    state.device->Log(Engine::Format("Internal - Device: {0}, Network: {1}", TrueOrFalse(state.device->IsInternal()),
                                     TrueOrFalse(state.isConnectedToInternalNetwork)));
}

void Device::UpdateStatus() {
    DeviceState& state = State();
    if (!state.device) return;
    LogStatus();
    if (state.fileRequest) return;
    if (!state.isConnectedToInternalNetwork && state.device->UseNetworkValidation()) {
        state.fileRequest = std::make_shared<NetworkFileRequest>();
        state.fileRequest->RequestComplete.Add(&Device::OnRequestComplete);
        state.fileRequest->Send();
    } else {
        state.fileRequestComplete();
    }
}

void Device::OnRequestComplete(bool isConnected) {
    DeviceState& state = State();
    LogStatus();
    state.isConnectedToInternalNetwork = isConnected;
    // The request is still raising its event, so it is let go only once that is over.
    const std::shared_ptr<NetworkFileRequest> finished = std::move(state.fileRequest);
    state.fileRequestComplete();
}

// ---- What the configurations ask of the device

namespace {

class ConfigurationDevice final : public Engine::Tracked, public TavixStudios::Configurations::IConfigurationDevice {
public:
    std::string GetOSVersion() const override { return HardwareManager::Instance()->GetOSVersion(); }
    bool IsInternalDevice() const override { return Device::IsInternal(); }
    void UpdateStatus() override { Device::UpdateStatus(); }
    Engine::Event<>& FileRequestComplete() override { return Device::FileRequestComplete(); }
};

}  // namespace

void RegisterConfigurationDevice() {
    Tavix::Core::CoreServices::Set<TavixStudios::Configurations::IConfigurationDevice>(
        std::make_shared<ConfigurationDevice>());
}

}  // namespace Tavix::Hardware
