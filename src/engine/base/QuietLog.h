#pragma once

namespace Engine::Log {

/// While one lives, the lines that this thread writes are dropped: for going over what has been told already.
class QuietScope {
public:
    QuietScope();
    ~QuietScope();
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
};

}  // namespace Engine::Log
