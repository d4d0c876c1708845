#include "engine/base/Handle.h"

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};  // slot 0 stands for "none"
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    static Slots& slots = *new Slots;  // never destroyed: statics close their handles during exit
    return slots;
}

}  // namespace

Handle Handle::Open() {
    Slots& slots = TheSlots();
    Handle handle;
    if (slots.free.empty()) {
        handle.m_Slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        s_Generations = slots.generations.data();
    } else {
        handle.m_Slot = slots.free.back();
        slots.free.pop_back();
    }
    handle.m_Generation = slots.generations[handle.m_Slot];
    return handle;
}

void Handle::Close() const {
    if (!IsAlive()) return;
    ++s_Generations[m_Slot];
    TheSlots().free.push_back(m_Slot);
}

}  // namespace Engine
