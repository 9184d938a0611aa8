/*
 * Wraps another program's window as a parent for one of ours, keeping a guarded pointer to the
 * child to take it back out on destruction.
 */
#include "qt/foreign_host.h"

#include <cmath>

#include "qt/x11_no_wm_requests.h"

namespace mirenza {

ForeignHost::ForeignHost(std::uint32_t hostWindow)
    : host_(QWindow::fromWinId(static_cast<WId>(hostWindow))) {}

ForeignHost::~ForeignHost() {
    // A child deleted meanwhile leaves the QPointer null; one already moved elsewhere fails the
    // parent check.
    if (child_ != nullptr && child_->parent() == host_.get()) {
        child_->destroy();
        child_->setParent(nullptr);
    }
}

void ForeignHost::adopt(const std::function<QWindow*()>& createNative) {
    QWindow* child = nullptr;
    {
        const NoWindowManagerRequests quiet;
        child = createNative();
    }
    child->setParent(host_.get());
    child_ = child;
}

QSize ForeignHost::coveringSize(int widthPx, int heightPx, qreal scale) {
    return {static_cast<int>(std::ceil(widthPx / scale)),
            static_cast<int>(std::ceil(heightPx / scale))};
}

}  // namespace mirenza
