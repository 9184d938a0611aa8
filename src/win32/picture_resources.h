#pragma once

#include <windows.h>

#include "platform/pictures.h"
#include "platform/surface.h"

namespace mirenza {

// Decodes a picture from the resources of a module: the program's own, or Mirenza.scr loaded as
// data by a test. A picture the module lacks or that does not decode is a RunTimeError naming it.
Surface loadPictureFrom(HMODULE module, Picture picture);

// The pictures built into the program's own resources.
class BuiltInPictures final : public PictureSource {
public:
    Surface load(Picture picture) const override;
};

}  // namespace mirenza
