#pragma once

#include <QFont>

#include "settings/settings_dialog_layout.h"

namespace mirenza {

// A font of the dialog's. The faces' Japanese names reach the font system unchanged; the first
// call maps them to the IPA fonts that stand in for them here.
QFont japaneseFont(const DialogFont& font);

}  // namespace mirenza
