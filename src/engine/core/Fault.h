#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fm {

/// A bug met at run time, such as following a null handle. It unwinds to the callback that the engine called, where
/// it is logged and counted, and the game goes on. Never catch one to steer the game.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& message);

    /// The functions that were running when it was thrown, innermost first, one a line.
    const std::string& Trace() const { return trace_; }

private:
    std::string trace_;
};

[[noreturn]] void ThrowNullFault();
[[noreturn]] void ThrowIndexFault(std::int64_t index, std::size_t size);

/// Logs and counts an error that escaped from a callback.
void ReportFault(const std::exception& error, std::string_view where);

/// How many faults have been reported since the engine started.
int FaultCount();
void ResetFaultCount();

/// Runs a callback so that a fault in it goes no further. `where` is text, or a function that makes the text.
template <class Where, class Callback>
void Contain(const Where& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        if constexpr (requires { where(); }) {
            ReportFault(error, where());
        } else {
            ReportFault(error, where);
        }
    }
}

}  // namespace fm
