/*
 * Builds faults that carry a readable call trace, and reports escaped errors to the log. The trace
 * is taken while the fault is constructed, because the stack has already unwound when a handler
 * such as Contain passes the error to ReportFault.
 */
#include "engine/core/Fault.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "engine/core/Log.h"

namespace fm {
namespace {

constexpr int kTraceDepth = 16;
constexpr std::size_t kLongestName = 140;

int faultCount = 0;

std::string FunctionAt(void* address) {
    Dl_info symbol{};
    if (!dladdr(address, &symbol) || !symbol.dli_sname) return "";
    // The demangler allocates its result with malloc, hence `free` as the deleter. It gives null
    // for a name that is not mangled, which then becomes an empty string.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? std::string(name.get()).substr(0, kLongestName) : "";
}

std::string CaptureTrace() {
    std::array<void*, kTraceDepth> frames{};
    const int count = backtrace(frames.data(), kTraceDepth);
    std::string trace;
    for (int i = 0; i < count; ++i) {
        const std::string name = FunctionAt(frames[i]);
        // Keeps the engine's own functions and drops the fault machinery. Dropped frames still
        // count towards kTraceDepth.
        if (name.starts_with("fm::") && name.find("Fault") == std::string::npos) trace += "\n    in " + name;
    }
    return trace;
}

}  // namespace

Fault::Fault(const std::string& message) : std::runtime_error(message), trace_(CaptureTrace()) {}

void ThrowNullFault() {
    throw Fault("followed a null reference");
}

void ThrowIndexFault(std::int64_t index, std::size_t size) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

void ReportFault(const std::exception& error, std::string_view where) {
    ++faultCount;
    // Other exceptions carry no trace, so just their message is logged.
    const auto* fault = dynamic_cast<const Fault*>(&error);
    Log::Error("fault at {}: {}{}", where, error.what(), fault ? fault->Trace() : "");
}

int FaultCount() {
    return faultCount;
}

void ResetFaultCount() {
    faultCount = 0;
}

}  // namespace fm
