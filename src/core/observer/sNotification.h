#pragma once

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
