#pragma once

namespace mirenza {

// A folder that takes no new file under Wine: sysfs, seen through Wine's drive of the root
// folder, refuses them to anyone. Wine runs as the Linux user, whom neither a folder's
// read-only attribute nor, as root, its permissions stop.
constexpr const char* kFolderNobodyWrites = "Z:\\sys";

}  // namespace mirenza
