#pragma once

#include <QIcon>

#include "platform/pictures.h"

namespace mirenza {

// The window icon of the saver window and the settings dialog.
QIcon programIcon();

}  // namespace mirenza
