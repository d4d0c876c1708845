#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace TavixStudios::CloudStorage {

/// The platform's own key-value cloud. The game's cloud saving is a separate service, ICloudSaving.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual void Init() = 0;
    virtual bool Sync() = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    virtual void Save(std::string_view key, bool value) = 0;
    virtual void Save(std::string_view key, int value) = 0;
    virtual void Save(std::string_view key, float value) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual bool Load(std::string_view key, bool defaultValue) const = 0;
    virtual int Load(std::string_view key, int defaultValue) const = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual std::string Load(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void ClearCloudAccount() = 0;
};

/// Claims to be there, and keeps nothing.
class CloudStorageService_Default : public ICloudStorageService {
public:
    bool IsCloudAvailable() const { return true; }
    void Init() override {}
    bool Sync() override { return true; }
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, bool) override {}
    void Save(std::string_view, int) override {}
    void Save(std::string_view, float) override {}
    void Save(std::string_view, std::string_view) override {}
    bool Load(std::string_view, bool defaultValue) const override { return defaultValue; }
    int Load(std::string_view, int defaultValue) const override { return defaultValue; }
    float Load(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string Load(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    void ClearCloudAccount() override {}
};

/// This platform has no such cloud: it is never there, and keeps nothing.
class CloudStorageService_Android final : public CloudStorageService_Default {
public:
    bool IsCloudAvailable() const { return false; }
    bool Sync() override { return false; }
};

/// The save manager's way to the platform cloud, which passes every call to the service of this platform.
class CloudStorage {
public:
    void Init() { m_CloudStorage->Init(); }
    bool Sync() { return m_CloudStorage->Sync(); }
    bool IsCloudAvailable() const { return m_CloudStorage->IsCloudAvailable(); }
    bool ContainsKey(std::string_view key) const { return m_CloudStorage->ContainsKey(key); }
    void Save(std::string_view key, bool value) { m_CloudStorage->Save(key, value); }
    void Save(std::string_view key, int value) { m_CloudStorage->Save(key, value); }
    void Save(std::string_view key, float value) { m_CloudStorage->Save(key, value); }
    void Save(std::string_view key, std::string_view value) { m_CloudStorage->Save(key, value); }
    void Save(std::string_view key, const char* value) { Save(key, std::string_view(value)); }
    bool Load(std::string_view key, bool defaultValue) const { return m_CloudStorage->Load(key, defaultValue); }
    int Load(std::string_view key, int defaultValue) const { return m_CloudStorage->Load(key, defaultValue); }
    float Load(std::string_view key, float defaultValue) const { return m_CloudStorage->Load(key, defaultValue); }
    std::string Load(std::string_view key, std::string_view defaultValue) const {
        return m_CloudStorage->Load(key, defaultValue);
    }
    std::string Load(std::string_view key, const char* defaultValue) const {
        return Load(key, std::string_view(defaultValue));
    }
    void ClearCloudAccount() { m_CloudStorage->ClearCloudAccount(); }

private:
    std::unique_ptr<CloudStorageService_Android> m_CloudStorage = std::make_unique<CloudStorageService_Android>();
};

}  // namespace TavixStudios::CloudStorage
