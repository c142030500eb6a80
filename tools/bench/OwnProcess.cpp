/*
 * Runs programs as child processes and measures them, and on top of that runs a benchmark in a
 * fresh copy of this program. BenchmarkInOwnProcess registers one function that takes either of
 * two ways: the starting process goes through RunInOwnProcess and RunChild, and the child, where
 * InOwnProcess() is true, calls the benchmark itself. The figures come back as JSON on the last
 * line of the child's output. EnsureDisplay changes this process's environment, so it must run
 * before the child that needs the display is started.
 */
#include "bench/OwnProcess.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/EndOfWorld.h"
#include "bench/Measure.h"

namespace fm::bench {
namespace {

double SecondsSince(Clock::time_point start) {
    return Milliseconds(Clock::now() - start) / 1000;
}

/// A virtual display that ends with the process.
struct VirtualDisplay {
    ~VirtualDisplay() {
        // A pid of 0 would make kill signal this whole process group, and -1 nearly every process
        // of the user, so just a real child is ended.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    pid_t pid = 0;
};

}  // namespace

// The flag lives inside the function, so it is ready at its first use even while other files'
// globals are still being set up.
bool& InOwnProcess() {
    static bool inOwn = false;
    return inOwn;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The first argument is the path of the program, which execv takes as it is, without a search
// through PATH. The status is the raw one from wait4: a program that can't be started exits with
// 127, which reads as 127 * 256 = 32512.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& input, bool closeAfterFirstLine) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("no pipe for a child process");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("no child process");
    if (pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        // The child must close its copy of the pipe's writing end too, or it would hold its own
        // input open and never see the end of it.
        for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(end);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // A child that ends without reading its input would otherwise kill this process by the signal.
    // Now the write fails instead.
    std::signal(SIGPIPE, SIG_IGN);
    // An end that is closed becomes -1, so that the later steps don't close it twice.
    if (!input.empty() && ::write(toChild[1], input.data(), input.size()) < 0) ::close(std::exchange(toChild[1], -1));
    if (!closeAfterFirstLine && toChild[1] >= 0) ::close(std::exchange(toChild[1], -1));

    ChildRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fromChild[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(got));
        // Zero means that no line has come yet. The whole output is searched, since a line may
        // arrive in several pieces.
        if (run.firstLineSeconds == 0 && run.output.find('\n') != std::string::npos) {
            run.firstLineSeconds = SecondsSince(start);
            if (toChild[1] >= 0) ::close(std::exchange(toChild[1], -1));
        }
    }
    ::close(fromChild[0]);
    if (toChild[1] >= 0) ::close(toChild[1]);
    // wait4 gives the usage of this one child, where getrusage would mix in the children that
    // ended before it.
    struct rusage usage {};
    ::wait4(pid, &run.status, 0, &usage);
    run.seconds = SecondsSince(start);
    // Linux counts this in KiB, so 204800 becomes 200 MiB.
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

namespace {

/// Runs `once` here, in the process that was started for it.
void RunHere(benchmark::State& state, void (*once)(benchmark::State&)) {
    for (auto _ : state) try {
            once(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
}

/// Starts a process for the benchmark `name` and takes over its figures.
void RunInOwnProcess(benchmark::State& state, const std::string& name, OwnProcessPlan plan) {
    // This comes before the child starts, so that the child inherits what is set in the
    // environment.
    if (plan.beforehand) plan.beforehand();
    if (plan.onTheSave) PrepareEndOfWorldSave();
    for (auto _ : state) {
        // The library appends parts such as "/iterations:1" to a name, so the filter accepts a
        // slash or the end after it. A longer name with the same beginning doesn't match.
        const ChildRun run = RunChild({std::filesystem::read_symlink("/proc/self/exe"), "--in-own-process",
                                       "--benchmark_filter=^" + name + "(/|$)"});
        const std::string output = run.output.substr(0, run.output.find_last_not_of('\n') + 1);
        // Without a line break rfind gives npos, and adding 1 wraps it to 0, so a single line is
        // taken whole. What the game prints before the last line is ignored.
        const std::size_t lastLine = output.rfind('\n') + 1;
        nlohmann::json figures;
        try {
            const nlohmann::json all = nlohmann::json::parse(output.substr(lastLine));
            if (!all.empty()) figures = all.begin().value();
        } catch (const std::exception&) {
            figures = nullptr;
        }
        // Covers a child that crashed or printed no figures: the parse failed or found nothing,
        // and figures is still null.
        if (!figures.is_object()) {
            state.SkipWithError(("its process ended with status " + std::to_string(run.status)).c_str());
            break;
        }
        if (figures.contains("error")) {
            state.SkipWithError(figures["error"].get<std::string>().c_str());
            break;
        }
        for (const auto& [key, value] : figures.items()) {
            // The child's own times are left out. The time reported here is that of the whole
            // child process, its start included.
            if (key != "ms" && key != "cpuMs" && value.is_number()) state.counters[key] = value.get<double>();
        }
        state.counters["peakMiB"] = run.peakMiB;
    }
}

}  // namespace

benchmark::internal::Benchmark* BenchmarkInOwnProcess(const char* name, void (*once)(benchmark::State&),
                                                      OwnProcessPlan plan) {
    const auto run = [name, once, plan](benchmark::State& state) {
        // Asked when the benchmark runs and not when it is registered, because registration can
        // happen before main.
        if (InOwnProcess()) return RunHere(state, once);
        RunInOwnProcess(state, name, plan);
    };
    return benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

void EnsureDisplay() {
    static VirtualDisplay display;
    const char* set = std::getenv("DISPLAY");
    // A display that is set is used as it is, and a second call finds the server that the first
    // one started.
    if ((set && *set) || display.pid > 0) return;
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe for Xvfb");
    display.pid = ::fork();
    if (display.pid == 0) {
        ::dup2(ends[1], 3);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1200x1080x24", "-nolisten", "tcp", nullptr);
        ::_exit(127);
    }
    ::close(ends[1]);
    // Xvfb picks a free display itself and writes its number to descriptor 3. Waiting for that
    // line also waits until the server is up. If it ends early, the read meets the end of the pipe
    // and the number stays empty. A 99 becomes ":99".
    std::string number;
    char c;
    while (::read(ends[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ends[0]);
    if (number.empty()) throw std::runtime_error("there is no display, and Xvfb did not start one");
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

}  // namespace fm::bench
