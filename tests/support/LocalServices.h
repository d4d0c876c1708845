#pragma once

#include <string>

#include "engine/device/Platform.h"
#include "support/TemporaryFolder.h"

/// build/bin/services, started on free loopback ports with a fresh data folder, and stopped with this.
class LocalServices {
public:
    /// `served` replaces content/served, for documents of a test's own.
    explicit LocalServices(const std::string& served = "");
    LocalServices(const LocalServices&) = delete;
    ~LocalServices();

    const Engine::ServiceAddresses& Addresses() const { return m_Addresses; }

    /// Makes the data server (or the cloud server) misbehave: "tamper", "garbage", "error", "silence", or one of the
    /// hostile faults "endless", "bomb", "trickle" and "wrong-length" ([services](docs/services.md)); "none" ends it.
    void SetDataFault(const std::string& fault) const;
    void SetCloudFault(const std::string& fault) const;
    /// The content server's fault touches every creative and store page it serves.
    void SetContentFault(const std::string& fault) const;
    /// Analytics takes only the hostile faults and "none".
    void SetAnalyticsFault(const std::string& fault) const;

private:
    TemporaryFolder m_Folder;
    int m_Process = -1;
    Engine::ServiceAddresses m_Addresses;
};
