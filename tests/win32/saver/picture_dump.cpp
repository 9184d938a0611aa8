// Writes the pictures built into a Mirenza.scr as PPM files, exactly as the program decodes
// them, for a script to compare pixel for pixel with the PNG files they were built from.
//   picture_dump SCR OUT-FOLDER
// Fails when a picture does not decode or a pixel has anything in its top byte.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/pictures.h"
#include "platform/wide_text.h"
#include "win32/picture_resources.h"

namespace {

using namespace mirenza;

bool writePpm(const Surface& picture, const std::string& path) {
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(picture.width()) * picture.height() * 3);
    for (std::int32_t y = 0; y < picture.height(); ++y) {
        for (std::int32_t x = 0; x < picture.width(); ++x) {
            const std::uint32_t pixel = picture.row(y)[x];
            if ((pixel >> 24) != 0) {
                std::fprintf(stderr, "%s: pixel %d,%d is 0x%08X\n", path.c_str(), x, y,
                             static_cast<unsigned>(pixel));
                return false;
            }
            rgb.push_back(static_cast<unsigned char>(pixel >> 16));
            rgb.push_back(static_cast<unsigned char>(pixel >> 8));
            rgb.push_back(static_cast<unsigned char>(pixel));
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", picture.width(), picture.height());
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_dump SCR OUT-FOLDER\n");
        return 2;
    }
    const HMODULE scr = ::LoadLibraryExW(toWide(argv[1]).c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (scr == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    const struct {
        Picture picture;
        const char* name;
    } pictures[] = {{Picture::SaucerSheet, "saucer-sheet"},
                    {Picture::LargeSaucerSheet, "saucer-sheet-large"}};
    try {
        for (const auto& p : pictures) {
            if (!writePpm(loadPictureFrom(scr, p.picture),
                          std::string(argv[2]) + "\\" + p.name + ".ppm")) {
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
