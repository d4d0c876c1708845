#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Value.h"

namespace TavixStudios::CloudStorage {

/// The platform's own key-value cloud. The game's cloud saving is a separate service, ICloudSaving.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual void Init() = 0;
    virtual bool Sync() = 0;
    virtual bool IsCloudAvailable() const = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    /// Values are flags, integers, floats and texts.
    virtual void Save(std::string_view key, const Engine::Value& value) = 0;
    virtual Engine::Value Load(std::string_view key, const Engine::Value& defaultValue) const = 0;
    virtual void ClearCloudAccount() = 0;
};

/// Claims to be there, and keeps nothing.
class CloudStorageService_Default : public ICloudStorageService {
public:
    void Init() override {}
    bool Sync() override { return IsCloudAvailable(); }
    bool IsCloudAvailable() const override { return true; }
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, const Engine::Value&) override {}
    Engine::Value Load(std::string_view, const Engine::Value& defaultValue) const override { return defaultValue; }
    void ClearCloudAccount() override {}
};

/// This platform has no such cloud.
class CloudStorageService_Android final : public CloudStorageService_Default {
public:
    bool IsCloudAvailable() const override { return false; }
};

/// The service of the platform that the game is built for.
using CloudStorage = CloudStorageService_Android;

}  // namespace TavixStudios::CloudStorage
