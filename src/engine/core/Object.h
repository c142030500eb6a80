#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fm {

/// Tells whether an object still exists. Cheap to copy, and safe to keep for ever.
class Handle {
public:
    bool IsAlive() const { return slot_ != 0 && generations_[slot_] == generation_; }

    /// A number that no other object of this run has or will have.
    std::uint64_t Id() const { return std::uint64_t{generation_} << 32 | slot_; }

    bool operator==(const Handle&) const = default;

    /// How many objects exist now, for checks that nothing is left behind.
    static std::size_t LiveCount();

private:
    friend class Object;

    static Handle Acquire();
    void Release() const;

    static inline const std::uint32_t* generations_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Anything that a `Ref` can observe and that can own listeners, timers and tweens: nodes, components, and the game's
/// managers, controllers and pages. All of those end when the object does.
class Object {
public:
    Object() : handle_(Handle::Acquire()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle_; }
    std::uint64_t InstanceId() const { return handle_.Id(); }

    /// Names the object in the log.
    virtual std::string DebugName() const;

protected:
    /// Makes every handle read as null ahead of the destructor.
    void Expire() const { handle_.Release(); }

private:
    Handle handle_;
};

}  // namespace fm
