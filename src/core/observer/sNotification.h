#pragma once

#include <functional>
#include <string>

#include "engine/base/Value.h"

/// The customary argument of a notification: `if (const auto* note = args.TryAs<sNotification>()) ...`
struct sNotification {
    explicit sNotification(std::string key, Engine::List arguments = {})
        : Key(std::move(key)), args(std::make_shared<const Engine::List>(std::move(arguments))) {}

    /// Equal only with its own copies: the arguments are compared by identity.
    bool operator==(const sNotification&) const = default;

    std::string Key;
    std::shared_ptr<const Engine::List> args;
};

template <>
struct std::hash<sNotification> {
    std::size_t operator()(const sNotification& notification) const {
        return std::hash<std::string>()(notification.Key) ^ std::hash<const void*>()(notification.args.get());
    }
};
