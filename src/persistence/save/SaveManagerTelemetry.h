#pragma once

#include <string_view>

#include "engine/base/Value.h"
#include "persistence/save/InvalidSignatureException.h"

namespace TavixStudios::SaveManagerModule::Telemetry {

/// Reports of installs and of trouble with the save file. They leave through PersistenceReports.
class SaveManagerTelemetry {
public:
    enum class eEventType {
        MISMATCHED_HASH,
        MISMATCHED_LEGACY_HASH,
        HASH_WRITE_EXCEPTION,
        SAVE_FILE_WRITE_EXCEPTION,
        HASH_READ_EXCEPTION,
        SAVE_FILE_READ_EXCEPTION,
        MODULE_UPDATE_SUCCESS,
        MODULE_UPDATE_FAILURE,
        LEGACY_LOADING_FAILURE
    };
    friend ENGINE_ENUM(eEventType, MISMATCHED_HASH, MISMATCHED_LEGACY_HASH, HASH_WRITE_EXCEPTION,
                       SAVE_FILE_WRITE_EXCEPTION, HASH_READ_EXCEPTION, SAVE_FILE_READ_EXCEPTION, MODULE_UPDATE_SUCCESS,
                       MODULE_UPDATE_FAILURE, LEGACY_LOADING_FAILURE);

    static void SendEvent(std::string_view logType, eEventType eventType, Engine::Table parameters = {});
    static void SendException(std::string_view logType, eEventType eventType, const std::exception& exception);
    static void SendException(std::string_view logType, const InvalidSignatureException& exception);

    /// Each reports once in the life of an install.
    static void SendFirstLaunchEvent();
    static void LogNewInstall();
    /// Neither is reported on this platform.
    static void LogICloudTelemetry(bool) {}
    static void LogException(std::string_view, const std::exception&) {}
};

}  // namespace TavixStudios::SaveManagerModule::Telemetry
