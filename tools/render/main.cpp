// Renders frames of the full-screen display to PNG files, without a window: the same display
// code as the saver, on a headless screen with a repeatable random source.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "display/sky_random.h"
#include "headless/headless_runtime.h"
#include "platform/run_time_error.h"
#include "platform/user_language.h"
#include "qt/built_in_pictures.h"
#include "qt/program_sky.h"
#include "qt/surface_image.h"
#include "render/render_options.h"
#include "sky/sky_moment.h"

namespace {

using namespace mirenza;

bool writeFrame(const Surface& frame, const std::string& dir, std::int64_t tick) {
    const QImage image = imageOf(frame);
    const std::string path = dir + "/frame-" + std::to_string(tick) + ".png";
    if (!image.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "mirenza-render: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int render(const RenderOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    if (error) {
        std::fprintf(stderr, "mirenza-render: cannot create %s: %s\n", options.outDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    // Every reseed takes the seed and the tick into account and nothing else, as in the saver.
    SkyRandom random(options.seed);
    HeadlessRuntime runtime(options.width, options.height);
    const BuiltInPictures pictures;
    // The bodies stay as they are at one moment for the whole run, the one a saver given that
    // moment shows: --date, else the saver's own MIRENZA_SKY_DATE, else the run's start.
    const UnixSeconds moment = options.date ? *options.date : skyMomentOfEnvironment()();
    const ProgramSky sky(options.language.value_or(languageOfEnvironment([](std::string_view name) {
        const char* value = std::getenv(std::string(name).c_str());
        return std::string(value ? value : "");
    })),
                         [moment] { return moment; });
    SaverDisplay display(runtime.services(random, pictures, sky.source()), options.rate);
    display.load();
    display.prepareBackdrop();

    const std::int64_t lastFrame = *std::max_element(options.frames.begin(), options.frames.end());
    const auto wanted = [&options](std::int64_t t) {
        return std::find(options.frames.begin(), options.frames.end(), t) != options.frames.end();
    };
    if (wanted(0) && !writeFrame(runtime.frame(0), options.outDir, 0)) {
        return 1;
    }
    for (std::int64_t tick = 1; tick <= lastFrame; ++tick) {
        for (auto n = std::count(options.clicks.begin(), options.clicks.end(), tick); n > 0; --n) {
            display.click();
        }
        display.tick();
        if (wanted(tick) && !writeFrame(runtime.frame(0), options.outDir, tick)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt sets the names in the fonts the system has, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const auto parsed =
        mirenza::parseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* usage = std::get_if<mirenza::RenderUsageError>(&parsed)) {
        std::fprintf(stderr, "mirenza-render: %s\n%s", usage->message.c_str(),
                     mirenza::kRenderUsage);
        return 2;
    }
    try {
        return render(std::get<mirenza::RenderOptions>(parsed));
    } catch (const mirenza::RunTimeError& error) {
        std::fprintf(stderr, "mirenza-render: run-time error: %s\n", error.what());
        return 1;
    }
}
