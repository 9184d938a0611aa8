#pragma once

#include <stdexcept>
#include <string>

namespace mirenza {

// The one error type of the program. Arithmetic faults and failing runtime calls raise it;
// a single handler at the top reports the message and ends the process with a non-zero status.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(const std::string& message) : std::runtime_error(message) {}
};

// The message of the exception being handled, for the one report at the top: what() of any
// standard exception (a run-time error, std::bad_alloc, ...), a fixed text for anything else.
// Call it only inside a catch block.
std::string currentFailureMessage();

[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseFloatingPointFault();

}  // namespace mirenza
