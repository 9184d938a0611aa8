#pragma once

#include <QImage>
#include <cstdint>
#include <string>

#include "preview/preview_frame.h"
#include "preview/preview_geometry.h"
#include "qt/embeddable_widget.h"
#include "qt/qt_text_renderer.h"

namespace mirenza {

// The preview window: a still picture living as a child inside a window of another program.
// It neither takes input nor the keyboard focus; clicks fall through to the host.
class PreviewWindow : public EmbeddableWidget {
    Q_OBJECT

public:
    // The picture's names are in `language`.
    explicit PreviewWindow(std::string language);

    // Becomes a child of the host's window, still hidden.
    void attachTo(std::int32_t hostWindowHandle);

    // Takes the place and size of the geometry, draws the picture at its size in the screen's
    // pixels and shows the window without activating it. Called again when the host's size
    // changes.
    void showPreview(const PreviewGeometry& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtTextRenderer text_;
    PreviewFrame frame_;
    QImage shownImage_;  // over the pixels frame_ composed
};

}  // namespace mirenza
