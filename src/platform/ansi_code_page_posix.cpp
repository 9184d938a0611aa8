#include "platform/ansi_code_page.h"

#include <iconv.h>

#include "platform/run_time_error.h"

namespace mirenza {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kConversionFailed = static_cast<std::size_t>(-1);

[[noreturn]] void raiseConversionFault() {
    throw RunTimeError(RunTimeFault::TextNotInCodePage932);
}

class Converter {
public:
    Converter() : handle_(iconv_open("CP932", "UTF-8")) {
        if (handle_ == kNoConverter) {
            raiseConversionFault();
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

}  // namespace

std::string toAnsiCodePage(std::string_view utf8) {
    Converter converter;
    // iconv takes a non-const input pointer although it never writes through it; a copy keeps
    // the caller's bytes out of reach.
    std::string input(utf8);
    // A code page 932 character takes at most two bytes and a UTF-8 character at least one,
    // so twice the input length always suffices and a single call converts everything.
    std::string output(input.size() * 2, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (iconv(converter.handle(), &in, &inLeft, &out, &outLeft) == kConversionFailed ||
        inLeft != 0) {
        raiseConversionFault();
    }
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace mirenza
