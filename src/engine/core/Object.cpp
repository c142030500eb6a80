#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Strings.h"

namespace fm {
namespace {

struct Slots {
    /// Slot 0 is the null handle's.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

/// Never destroyed, because objects with static lifetime release their slots until the very end.
Slots& AllSlots() {
    static union Lasting {
        Lasting() : slots() {}
        ~Lasting() {}
        Slots slots;
    } lasting;
    return lasting.slots;
}

}  // namespace

Handle Handle::Acquire() {
    Slots& slots = AllSlots();
    Handle handle;
    if (slots.free.empty()) {
        handle.slot_ = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        generations_ = slots.generations.data();
    } else {
        handle.slot_ = slots.free.back();
        slots.free.pop_back();
    }
    handle.generation_ = slots.generations[handle.slot_];
    return handle;
}

std::size_t Handle::LiveCount() {
    const Slots& slots = AllSlots();
    // Less the null handle's slot.
    return slots.generations.size() - 1 - slots.free.size();
}

void Handle::Release() const {
    if (!IsAlive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[slot_];
    slots.free.push_back(slot_);
}

Object::~Object() {
    Expire();
}

std::string Object::DebugName() const {
    return TypeName(typeid(*this));
}

}  // namespace fm
