#pragma once

#include "platform/surface.h"

namespace mirenza {

// The pictures built into the program.
enum class Picture {
    SaucerSheet,       // 480 x 240, four frames over their masks
    LargeSaucerSheet,  // 1920 x 960, the same four times finer, over masks of coverage
};

// Where a window's pictures come from, decoded whenever it needs them: from the program itself
// (each front end's BuiltInPictures), or made up by a test.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual Surface load(Picture picture) const = 0;
};

}  // namespace mirenza
