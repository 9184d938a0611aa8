#include "platform/run_time_error.h"

#include <exception>

namespace mirenza {

std::string currentFailureMessage() {
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace mirenza
