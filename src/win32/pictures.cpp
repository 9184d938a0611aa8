/*
 * Maps each Picture to its resource number and asset file name, finds that RCDATA resource in a
 * module and hands its bytes to the decoder. BuiltInPictures loads from the running program's own
 * module by passing a null module handle.
 */
#include "platform/pictures.h"

#include <cstddef>
#include <span>
#include <string>

#include "platform/run_time_error.h"
#include "win32/picture_resources.h"
#include "win32/resource_ids.h"
#include "win32/wic_picture_decoder.h"

namespace mirenza {

namespace {

struct PictureResource {
    int id;
    const char* name;  // the file in assets/ that the resource was built from
};

PictureResource resourceOf(Picture picture) {
    switch (picture) {
        case Picture::SaucerSheet:
            return {MIRENZA_SAUCER_SHEET, "saucer-sheet.png"};
        case Picture::LargeSaucerSheet:
            return {MIRENZA_LARGE_SAUCER_SHEET, "saucer-sheet-large.png"};
    }
    // Reached only for a value that none of the cases names.
    throw RunTimeError(RunTimeFault::PictureUnknown);
}

}  // namespace

Surface loadPictureFrom(HMODULE module, Picture picture) {
    const PictureResource resource = resourceOf(picture);
    // A resource stays mapped while its module is loaded: nothing to free.
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resource.id), RT_RCDATA);
    // Each step runs only when the one before succeeded, so any failure ends as a null pointer and
    // one error naming the file.
    const HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        throw RunTimeError(RunTimeFault::PictureMissing, std::string(resource.name));
    }
    const std::span encoded(static_cast<const std::byte*>(bytes), ::SizeofResource(module, found));
    return decodePicture(encoded, resource.name);
}

Surface BuiltInPictures::load(Picture picture) const {
    // A null module makes the resource calls search the executable that started the process.
    return loadPictureFrom(nullptr, picture);
}

}  // namespace mirenza
