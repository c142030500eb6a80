#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace fm {

/// Why a command could not be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The unread words of a command. Double quotes keep words together. Each reader throws a `CommandError` that names
/// `what` it missed.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest_.empty(); }
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);

    /// The next word.
    std::string Word(std::string_view what);
    /// The place of the next word among `names`, which stand between spaces.
    int Choice(std::string_view names);
    /// The next word, as a number.
    double Number(std::string_view what);
    /// A number that is not negative.
    double Seconds();
    /// A whole number that is not negative.
    int Count(std::string_view what);
    /// All that is left, as it was written.
    std::string Rest(std::string_view what);
    /// The same, less any quotes round the whole of it.
    std::string Phrase(std::string_view what);

    /// Splits off the last word.
    Arguments TakeLast();
    /// Fails if anything is left.
    void End() const;

private:
    std::string_view rest_;
};

/// From "540x960".
Vec2 ParseScreenSize(std::string_view text);

}  // namespace fm
