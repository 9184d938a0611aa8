#pragma once

#include "platform/pictures.h"

namespace mirenza {

// The pictures built into the program as Qt resources, decoded with Qt when a window loads them;
// nothing is read from outside the program.
class BuiltInPictures final : public PictureSource {
public:
    Surface load(Picture picture) const override;
};

}  // namespace mirenza
