#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Names one lifetime: a slot, and the generation the slot had when that lifetime began. Main thread only.
class Handle {
public:
    static Handle Open();
    /// Ends the lifetime, for every copy of this handle.
    void Close() const;

    bool IsAlive() const { return m_Slot != 0 && s_Generations[m_Slot] == m_Generation; }
    /// False only for the default handle.
    bool WasOpened() const { return m_Slot != 0; }
    std::uint64_t Bits() const { return std::uint64_t{m_Generation} << 32 | m_Slot; }

    bool operator==(const Handle&) const = default;

private:
    static inline std::uint32_t* s_Generations = nullptr;

    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

/// The base of whatever a Ref can point at and a callback can be owned by. Engine objects have it already; a plain
/// class derives from it to subscribe to events. A copy is a lifetime of its own.
class Tracked {
public:
    Tracked() : m_Handle(Handle::Open()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { m_Handle.Close(); }

    Handle GetHandle() const { return m_Handle; }

private:
    Handle m_Handle;
};

}  // namespace Engine
