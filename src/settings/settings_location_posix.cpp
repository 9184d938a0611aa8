#include <unistd.h>

#include "settings/settings_location.h"

namespace mirenza {

// Saving needs to create a file in the folder and to rename it there.
bool isWritableFolder(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace mirenza
