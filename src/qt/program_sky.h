#pragma once

#include <string>

#include "qt/qt_text_renderer.h"
#include "sky/painted_sky.h"

namespace mirenza {

// The program's skies, drawn from the catalogue it carries, their names set by Qt in one
// language.
class ProgramSky {
public:
    explicit ProgramSky(std::string language);
    ProgramSky(const ProgramSky&) = delete;
    ProgramSky& operator=(const ProgramSky&) = delete;

    const SkySource& source() const { return sky_; }

private:
    QtTextRenderer text_;
    PaintedSky sky_;
};

}  // namespace mirenza
