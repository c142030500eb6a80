/*
 * Reads the counters that the running engine keeps. `Now` alone computes something: it works from
 * the scripted clock in the options if there is one, or else from the machine's.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

#include "engine/Engine.h"

namespace fm {
namespace {

DateTime MachineClock() {
    const auto now = std::chrono::system_clock::now();
    const auto wholeSecond = std::chrono::floor<std::chrono::seconds>(now);
    // `localtime_r` knows only whole seconds, so the fraction is split off here and added back at
    // the end.
    const std::time_t stamp = std::chrono::system_clock::to_time_t(wholeSecond);
    std::tm local{};
    localtime_r(&stamp, &local);
    return DateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                              local.tm_sec)
        .AddSeconds(std::chrono::duration<double>(now - wholeSecond).count());
}

}  // namespace

float Time::Delta() {
    return Engine::Current().delta_;
}

double Time::Elapsed() {
    return Engine::Current().elapsed_;
}

double Time::Real() {
    return Engine::Current().real_;
}

std::int64_t Time::Frame() {
    return Engine::Current().frame_;
}

DateTime Time::Now() {
    const Engine& engine = Engine::Current();
    const auto& scripted = engine.options_.clock;
    // A scripted clock runs on with real time: set when `real_` was 10 and read at 25, it is 15
    // seconds further.
    return scripted ? scripted->AddSeconds(engine.real_ - engine.clockSetAt_) : MachineClock();
}

}  // namespace fm
