#pragma once

#include <QWidget>
#include <cstdint>

namespace mirenza {

// The preview window, living as a child inside a window of another program.
class Form3Window : public QWidget {
    Q_OBJECT

public:
    Form3Window();

    // Becomes a child of the host window and covers it from its top-left corner.
    void attachTo(std::int32_t hostWindowHandle, int width, int height);
};

}  // namespace mirenza
