#include "preview/preview_frame.h"

#include <algorithm>
#include <utility>

#include "platform/checked_math.h"
#include "preview/composed_preview.h"
#include "sky/built_in_catalogue.h"
#include "sky/preview_picture.h"

namespace mirenza {

PreviewFrame::PreviewFrame(const TextRenderer& text, std::string language)
    : text_(text), language_(std::move(language)) {}

const Surface& PreviewFrame::compose(const PreviewGeometry& geometry) {
    // The picture's size is rounded as the window's and the stretch's are, so that it is drawn
    // at exactly the size it covers.
    const std::int32_t width = std::max(1, roundToLong(geometry.pictureWidth));
    const std::int32_t height = std::max(1, roundToLong(geometry.pictureHeight));
    if (picture_.width() != width || picture_.height() != height) {
        picture_ = drawPreviewPicture(builtInCatalogue(), text_, language_, width, height);
    }
    shown_ = composePreview(picture_, geometry);
    return shown_;
}

}  // namespace mirenza
