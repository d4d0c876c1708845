#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// A file of secure values. They are read and set in memory; Load() and Save() go to the disk.
class ISaveFile {
public:
    virtual ~ISaveFile() = default;

    virtual const std::string& FilePath() const = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;

    virtual void Load() = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual int Load(std::string_view key, int defaultValue) const = 0;
    virtual std::string Load(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void Remove(std::string_view key) = 0;
    virtual bool Save() = 0;
    virtual void Save(std::string_view key, const Engine::Value& value) = 0;
};
