/*
 * Runs other programs through POSIX calls and finds its own path through Linux's /proc.
 */
#include "host/Process.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fm {
namespace {

// The pointers lead into the strings of `command`, which must stay alive and unchanged while the
// list is in use. The null at the end is how exec knows where the arguments stop.
std::vector<char*> ArgumentList(std::vector<std::string>& command) {
    std::vector<char*> list;
    list.reserve(command.size() + 1);
    for (std::string& word : command) list.push_back(word.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

std::string Process::OwnPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

int Process::Run(std::vector<std::string> command) {
    pid_t child = 0;
    if (posix_spawn(&child, command[0].c_str(), nullptr, nullptr, ArgumentList(command).data(), environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Become(std::vector<std::string> command) {
    closefrom(STDERR_FILENO + 1);
    execv(command[0].c_str(), ArgumentList(command).data());
    // Reached only on failure, since a successful execv does not return.
    throw std::system_error(errno, std::generic_category(), "cannot start " + command[0]);
}

}  // namespace fm
