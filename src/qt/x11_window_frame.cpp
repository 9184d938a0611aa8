/*
 * Presents frames by talking to the X server over Qt's xcb connection, once the window exists and
 * its visual holds 24-bit true colour in 32-bit pixels of the host's byte order; otherwise each
 * call goes to the fallback presenter. Set-up is lazy: the first call that finds a native window
 * checks the visual, creates a graphics context with GraphicsExposures on, and installs a native
 * event filter. A scroll becomes a CopyArea of the window onto itself. Drawn areas are staged in
 * one reusable buffer and sent as PutImage requests sized under the server's request limit, and
 * present flushes them. The filter consumes this window's NoExpose and GraphicsExpose events and
 * posts the lost callback after the last GraphicsExpose of a copy.
 */
#include "qt/x11_window_frame.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <utility>

namespace mirenza {

namespace {

// Without the bit the server sets on events that another client sent.
constexpr std::uint8_t kResponseTypeMask = 0x7F;
// The fixed part of a PutImage request, in bytes.
constexpr std::size_t kPutImageHeader = 24;

// libxcb allocates replies with malloc, and the caller releases them with free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// Whether pixels of `visual` at `depth` are 0xRRGGBB in 32-bit words of this machine's order,
// as every surface holds them.
bool holdsSurfacePixels(const xcb_setup_t* setup, std::uint32_t visual, std::uint8_t depth) {
    // The server's image byte order must match the host's, so a 32-bit word written here reaches
    // the server as the same pixel value.
    const bool hostLsbFirst = std::endian::native == std::endian::little;
    if (depth != 24 || (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != hostLsbFirst) {
        return false;
    }
    bool thirtyTwoBits = false;
    // The pixmap formats pair each depth with its bits per pixel; depth 24 must be stored as 32
    // bits per pixel rather than packed into 24.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem != 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            thirtyTwoBits = formats.data->bits_per_pixel == 32;
        }
    }
    if (!thirtyTwoBits) {
        return false;
    }
    // Searches every screen's visuals for the window's visual id; only TrueColor with masks
    // 0xFF0000, 0xFF00 and 0xFF matches 0xRRGGBB words.
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem != 0;
         xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem != 0;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t& type = *visuals.data;
                if (type.visual_id == visual) {
                    return type._class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           type.red_mask == 0xFF0000 && type.green_mask == 0xFF00 &&
                           type.blue_mask == 0xFF;
                }
            }
        }
    }
    // A visual id found on no screen is refused.
    return false;
}

}  // namespace

X11WindowFrame::X11WindowFrame(QWindow& window, FramePresenter& fallback,
                               std::function<void()> lost)
    : window_(window), fallback_(fallback), lost_(std::move(lost)) {}

X11WindowFrame::~X11WindowFrame() {
    // Only a frame that was set up has a filter installed and a context to free; the flush sends
    // FreeGC out of libxcb's buffer.
    if (direct_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_free_gc(connection_, context_);
        xcb_flush(connection_);
    }
}

bool X11WindowFrame::direct() {
    // While Qt has not created the native window, setUpDone_ stays false, so a later call tries
    // again.
    if (!setUpDone_ && window_.handle() != nullptr) {
        setUp();
    }
    return direct_;
}

void X11WindowFrame::setUp() {
    // Marked done first, so a window that fails any check below stays on the fallback without
    // asking the server again.
    setUpDone_ = true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface, without a connection.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    connection_ = x11->connection();
    drawable_ = static_cast<std::uint32_t>(window_.winId());
    // Both replies are awaited synchronously with errors dropped (null error pointer); a missing
    // reply leaves the frame on the fallback.
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, drawable_), nullptr));
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, drawable_), nullptr));
    if (!attributes || !geometry ||
        !holdsSurfacePixels(xcb_get_setup(connection_), attributes->visual, geometry->depth)) {
        return;
    }
    depth_ = geometry->depth;
    context_ = xcb_generate_id(connection_);
    // Copies report what they could not take from the window.
    const std::uint32_t graphicsExposures = 1;
    xcb_create_gc(connection_, context_, drawable_, XCB_GC_GRAPHICS_EXPOSURES, &graphicsExposures);
    // The request limit is counted in 4-byte units: 65535 units give 262140 bytes, less the
    // 24-byte header, 262116 bytes of pixels.
    mostImageBytes_ =
        std::size_t{xcb_get_maximum_request_length(connection_)} * 4 - kPutImageHeader;
    areaPixels_.resize(kMostAreaPixels);
    QCoreApplication::instance()->installNativeEventFilter(this);
    direct_ = true;
}

// The size is taken from the fallback even while drawing directly.
Size X11WindowFrame::size() const {
    return fallback_.size();
}

void X11WindowFrame::scrollLeft(std::int32_t columns) {
    if (!direct()) {
        fallback_.scrollLeft(columns);
        return;
    }
    const Size shown = size();
    // Copying from x = columns to x = 0 moves the content left: with width 800 and columns 10,
    // pixels 10..799 land at 0..789, leaving 790..799 for a new area.
    xcb_copy_area(connection_, drawable_, drawable_, context_, static_cast<std::int16_t>(columns),
                  0, 0, 0, static_cast<std::uint16_t>(shown.width - columns),
                  static_cast<std::uint16_t>(shown.height));
}

Surface& X11WindowFrame::beginArea(const Rect& area) {
    if (!direct()) {
        return fallback_.beginArea(area);
    }
    // Rows lie area.width pixels apart, packed back to back as a PutImage of 32-bit pixels
    // expects.
    area_ = Surface::borrow(areaPixels_.data(), area.width, area.height, area.width);
    areaAt_ = area;
    return area_;
}

void X11WindowFrame::putArea() {
    if (!direct()) {
        fallback_.putArea();
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(areaAt_.width) * 4;
    const std::int32_t rowsPerRequest =
        static_cast<std::int32_t>(std::max<std::size_t>(1, mostImageBytes_ / rowBytes));
    for (std::int32_t top = 0; top < areaAt_.height; top += rowsPerRequest) {
        const std::int32_t rows = std::min(rowsPerRequest, areaAt_.height - top);
        // Requests wait in libxcb's output buffer until present flushes them or the buffer fills.
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable_, context_,
                      static_cast<std::uint16_t>(areaAt_.width), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(areaAt_.left),
                      static_cast<std::int16_t>(areaAt_.top + top), 0, depth_,
                      static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(rows)),
                      reinterpret_cast<const std::uint8_t*>(area_.row(top)));
    }
}

void X11WindowFrame::present() {
    if (!direct()) {
        fallback_.present();
        return;
    }
    xcb_flush(connection_);
}

bool X11WindowFrame::nativeEventFilter(const QByteArray& eventType, void* message,
                                       qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & kResponseTypeMask) {
        case XCB_GRAPHICS_EXPOSURE: {
            const auto* exposure = static_cast<const xcb_graphics_exposure_event_t*>(message);
            if (exposure->drawable != drawable_) {
                return false;
            }
            // The last of the copy's reports: the window is drawn whole once, after them all.
            if (exposure->count == 0) {
                QMetaObject::invokeMethod(
                    &window_, [this] { lost_(); }, Qt::QueuedConnection);
            }
            // Consumed whether or not it is the last report, so Qt never acts on this copy's
            // reports.
            return true;
        }
        case XCB_NO_EXPOSURE:
            // A copy that lost nothing yields NoExpose; it is consumed for this window and passed
            // on for any other.
            return reinterpret_cast<const xcb_no_exposure_event_t*>(event)->drawable == drawable_;
        default:
            return false;
    }
}

}  // namespace mirenza
