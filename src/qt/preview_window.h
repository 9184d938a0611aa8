#pragma once

#include <QImage>
#include <QRectF>
#include <cstdint>

#include "platform/surface.h"
#include "preview/preview_geometry.h"
#include "qt/embeddable_widget.h"

namespace mirenza {

// The preview window: a still picture living as a child inside a window of another program.
// It neither takes input nor the keyboard focus; clicks fall through to the host.
class PreviewWindow : public EmbeddableWidget {
    Q_OBJECT

public:
    PreviewWindow();

    // Becomes a child of the host's window, still hidden.
    void attachTo(std::int32_t hostWindowHandle);

    // Takes the place and size of the geometry, stretches the picture over it and shows the
    // window without activating it. Called again when the host's size changes.
    void showPreview(const PreviewGeometry& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface picture_;
    QImage pictureImage_;  // over the pixels of picture_
    QRectF pictureRect_;   // where the picture goes, in the widget's coordinates
};

}  // namespace mirenza
