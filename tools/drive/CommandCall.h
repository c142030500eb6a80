#pragma once

#include <span>
#include <string_view>

#include "drive/Arguments.h"
#include "drive/Commands.h"

namespace fm {

/// One command on its way through its handler, which reads all arguments before it changes anything.
struct Call {
    Driver& driver;
    Arguments arguments;
    Answer& answer;

    /// Passes on the last argument, once it is sure to be the last.
    template <class T>
    T Last(T value) const {
        arguments.End();
        return value;
    }
};

/// A command's name and its handler.
struct Command {
    std::string_view name;
    void (*run)(Call&);
};

/// The commands that set a game up for a test or a picture: grants, worlds, pages and offers called up, assets shown.
std::span<const Command> StageCommands();

}  // namespace fm
