#pragma once

#include "platform/surface.h"

namespace mirenza {

// The pictures built into the program.
enum class Picture {
    SaucerSheet,       // 480 x 240, four frames over their masks
    LargeSaucerSheet,  // 1920 x 960, the same four times finer, over masks of coverage
};

// Decodes a picture when the window that shows it loads; nothing is read from outside the
// program.
Surface loadPicture(Picture picture);

// Where a window's pictures come from, decoded whenever it needs them: from the program itself,
// or made up by a test.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual Surface load(Picture picture) const = 0;
};

// The pictures built into the program, through loadPicture.
class BuiltInPictures final : public PictureSource {
public:
    Surface load(Picture picture) const override;
};

}  // namespace mirenza
