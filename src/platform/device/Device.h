#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/net/CertificateHandler.h"
#include "engine/scene/Routine.h"
#include "persistence/config/FilterableConfiguration.h"

namespace Tavix::Hardware {

/// The running device, as far as the studio's own test devices are concerned.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual bool IsInternal() const = 0;
    virtual void SetIsInternal(bool isInternal) = 0;
    virtual bool UseNetworkValidation() const = 0;
    virtual std::string Name() const = 0;
    virtual void Log(std::string_view message) const = 0;
    virtual std::string ToString() const = 0;
};

/// Internal when its name carries the studio's word, or a marker file sits in its internal files.
class AndroidDevice final : public IDevice {
public:
    static constexpr std::string_view MARKER_FOLDER = ".TavixGameFiles";
    static constexpr std::string_view MARKER_FILE = "internaldevice.json";

    bool IsInternal() const override;
    void SetIsInternal(bool) override;
    bool UseNetworkValidation() const override { return true; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    /// AndroidDevice (Name="…", IsInternal=True, InternalFile=False)
    std::string ToString() const override;

    static bool HasTavixGameFile(const std::string& fileName);
};

class iOSDevice final : public IDevice {
public:
    bool IsInternal() const override;
    void SetIsInternal(bool) override;
    bool UseNetworkValidation() const override { return false; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    std::string ToString() const override;
};

/// Keeps its flag in the preferences, under Keys.
class EditorDevice final : public IDevice {
public:
    struct Keys {
        static constexpr std::string_view Root = "Tavix.Hardware.EditorDevice";
        static constexpr std::string_view IsInternal = "Tavix.Hardware.EditorDevice.IsInternal";
    };

    bool IsInternal() const override;
    void SetIsInternal(bool) override;
    bool UseNetworkValidation() const override { return false; }
    std::string Name() const override;
    void Log(std::string_view message) const override;
    std::string ToString() const override;
};

/// The document "LocalNetwork": where the file of the internal network is, and the key its host must show.
class NetworkConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "LocalNetwork"; }
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    const std::vector<std::string>& HostUrls() const { return m_HostUrls; }
    const std::string& PublicKey() const { return m_PublicKey; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    // The game ships with no internal host and no key of its own: until the data server's document names them there
    // is nothing to try, and the check ends at once without a request.
    bool m_Enabled = true;
    std::vector<std::string> m_HostUrls;
    std::string m_PublicKey;
};

/// Accepts only a server whose certificate carries this public key.
class CertificateHandler final : public Engine::CertificateHandler {
public:
    explicit CertificateHandler(std::string publicKey) : m_PublicKey(std::move(publicKey)) {}
    bool ValidateCertificate(std::span<const std::uint8_t> certificateData) override;

private:
    std::string m_PublicKey;
};

/// Tries the internal hosts in turn, and reports whether one gave the file.
class NetworkFileRequest final : public Engine::Tracked {
public:
    void Send();
    Engine::Event<bool> RequestComplete;

    static Engine::Ref<NetworkConfiguration> Configuration();

private:
    static Engine::Routine Download(Engine::Ref<NetworkFileRequest> self,
                                    Engine::Ref<NetworkConfiguration> configuration);
};

/// Whether the running device is one of the studio's: by its own model, or by reaching the internal network.
class Device {
public:
    /// Asks the model at every read.
    static bool IsInternal();
    static void SetIsInternal(bool isInternal);
    /// Starts the network check where it is needed; FileRequestComplete is raised when it ends, or at once.
    static void UpdateStatus();
    static Engine::Event<>& FileRequestComplete();

    /// The model in use; an AndroidDevice unless one is given.
    static IDevice* Model();
    static void SetModel(std::unique_ptr<IDevice> model);

private:
    static void OnRequestComplete(bool isConnected);
    static void LogStatus();
};

/// The device as the configurations see it, registered for them before any module starts.
void RegisterConfigurationDevice();

}  // namespace Tavix::Hardware
