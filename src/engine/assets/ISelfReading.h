#pragma once

#include "engine/assets/Node.h"

namespace Engine {

/// For an asset whose record has keys of the author's choosing, in place of described fields. Clone copies none of it.
class ISelfReading {
public:
    virtual ~ISelfReading() = default;

    /// Takes the whole record but for its class. Fails with a ContentError.
    virtual void Read(const Node& record) = 0;
};

}  // namespace Engine
