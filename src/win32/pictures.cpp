#include "platform/pictures.h"

#include "platform/run_time_error.h"

namespace mirenza {

Surface loadPicture(Picture) {
    throw RunTimeError("pictures are not decoded yet");
}

Surface BuiltInPictures::load(Picture picture) const {
    return loadPicture(picture);
}

}  // namespace mirenza
