#pragma once

#include <windows.h>

#include <cstdint>

namespace mirenza {

class Win32Runtime;

// The full-screen display over the primary monitor, captioned "MirenzaForm1", with black
// windows over every other monitor.
class SaverWindow {
public:
    SaverWindow(Win32Runtime& runtime, std::int32_t appearRate);
    ~SaverWindow();
    SaverWindow(const SaverWindow&) = delete;
    SaverWindow& operator=(const SaverWindow&) = delete;

    void show();
};

}  // namespace mirenza
