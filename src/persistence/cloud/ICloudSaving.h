#pragma once

#include <string_view>

/// Registered in CoreServices. It is given every typed write, and decides itself which keys it mirrors.
class ICloudSaving {
public:
    virtual ~ICloudSaving() = default;

    virtual void Save(std::string_view key, int value, bool isEncrypted) = 0;
    virtual void Save(std::string_view key, float value, bool isEncrypted) = 0;
    virtual void Save(std::string_view key, std::string_view value, bool isEncrypted) = 0;
};
