// Runs the full-screen display headless for a long time and checks its rules after every tick.
//
//   mirenza_soak [--size WxH] [--draw] [--ticks N] [--seed S]
//
// --draw runs the real display with the real pictures, composing and presenting every frame;
// without it only the state steps (the saucer and the scroll) run, which is what makes large
// screens affordable. N comes from --ticks, else from MIRENZA_SOAK_TICKS, else 100000. The full
// soak, from the top of the checkout after scripts/test.sh has built it:
//
//   build/tests/soak/mirenza_soak --size 640x480 --draw --ticks 1000000
//   build/tests/soak/mirenza_soak --size 1920x1080 --ticks 1000000
//   build/tests/soak/mirenza_soak --size 3840x2160 --ticks 1000000
//
// or every size at once: MIRENZA_SOAK_TICKS=1000000 ctest --test-dir build -R '^soak\.'
#include <malloc.h>
#include <sys/resource.h>
#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/run_time_error.h"
#include "soak/soak_checks.h"
#include "soak/soak_subjects.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace mirenza;
using namespace mirenza::soak;

constexpr const char* kUsage = "usage: mirenza_soak [--size WxH] [--draw] [--ticks N] [--seed S]\n";

struct SoakOptions {
    std::int32_t width = 640;
    std::int32_t height = 480;
    bool draw = false;
    std::int64_t ticks = 100'000;
    std::uint64_t seed = 1;
};

template <typename T>
bool parseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

bool parseSize(std::string_view text, SoakOptions& options) {
    const auto x = text.find('x');
    return x != std::string_view::npos && parseNumber(text.substr(0, x), options.width) &&
           parseNumber(text.substr(x + 1), options.height) && options.width > 0 &&
           options.height > 0;
}

bool parseOptions(int argc, char** argv, SoakOptions& options) {
    if (const char* ticks = std::getenv("MIRENZA_SOAK_TICKS")) {
        if (!parseNumber(std::string_view(ticks), options.ticks)) {
            return false;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--draw") {
            options.draw = true;
            continue;
        }
        if (i + 1 == argc) {
            return false;
        }
        const std::string_view value = argv[++i];
        const bool parsed = name == "--size"    ? parseSize(value, options)
                            : name == "--ticks" ? parseNumber(value, options.ticks)
                            : name == "--seed"  ? parseNumber(value, options.seed)
                                                : false;
        if (!parsed) {
            return false;
        }
    }
    return options.ticks > 0;
}

// Bytes the allocator has handed out and not had back. Under AddressSanitizer its own allocator
// answers, since glibc's figures no longer see the program's allocations.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int fail(const SoakOptions& options, const std::string& message) {
    std::fprintf(stderr, "soak %dx%d %s, seed %llu: %s\n", options.width, options.height,
                 options.draw ? "drawn" : "state only",
                 static_cast<unsigned long long>(options.seed), message.c_str());
    return 1;
}

int runSoak(const SoakOptions& options, SoakSubject& subject) {
    TickChecker checker(options.width, options.height);
    // Whatever the display makes lazily exists after its first tick; from then on a frame
    // allocates nothing, so the heap must not grow by a single byte.
    std::size_t heapAfterFirstTick = 0;
    for (std::int64_t tick = 1; tick <= options.ticks; ++tick) {
        std::optional<std::string> broken;
        try {
            broken = subject.tick();
        } catch (const RunTimeError& error) {
            broken = std::string("RunTimeError \"") + error.what() + "\"";
        }
        const TickView view = subject.view(tick);
        if (broken) {
            return fail(options, *broken + " at " + describe(view));
        }
        if (auto rule = checker.check(view)) {
            return fail(options, *rule);
        }
        if (tick == 1) {
            heapAfterFirstTick = heapInUse();
        }
    }
    const std::size_t heapAtEnd = heapInUse();
    std::printf(
        "soak %dx%d %s, seed %llu, %lld ticks: the saucer appeared on the screen %lld times, "
        "longest off the screen %lld ticks; heap in use after the first tick %zu bytes, at the "
        "end %zu bytes; peak RSS %ld KiB\n",
        options.width, options.height, options.draw ? "drawn" : "state only",
        static_cast<unsigned long long>(options.seed), static_cast<long long>(options.ticks),
        static_cast<long long>(checker.appearances()),
        static_cast<long long>(checker.longestOffScreen()), heapAfterFirstTick, heapAtEnd,
        peakResidentKiB());
    if (auto shortfall = checker.finish(options.ticks)) {
        return fail(options, *shortfall);
    }
    if (heapAtEnd > heapAfterFirstTick) {
        return fail(options, "the heap grew by " + std::to_string(heapAtEnd - heapAfterFirstTick) +
                                 " bytes after the first tick");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::unique_ptr<SoakSubject> subject;
    // The drawn display sets names with Qt, without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (options.draw) {
        subject = std::make_unique<DrawnDisplay>(options.width, options.height, options.seed);
    } else {
        subject = std::make_unique<StateOnlySubject>(options.width, options.height, options.seed);
    }
    return runSoak(options, *subject);
}
