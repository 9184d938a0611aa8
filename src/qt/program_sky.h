#pragma once

#include <string>

#include "qt/qt_text_renderer.h"
#include "sky/painted_sky.h"

namespace mirenza {

// The program's skies, drawn from the catalogue it carries, their names set by Qt in one
// language; the constellation sky with the Moon and the planets of the moment `moment` gives
// (none without one).
class ProgramSky {
public:
    explicit ProgramSky(std::string language, SkyMoment moment = {});
    ProgramSky(const ProgramSky&) = delete;
    ProgramSky& operator=(const ProgramSky&) = delete;

    const SkySource& source() const { return sky_; }

private:
    QtTextRenderer text_;
    PaintedSky sky_;
};

}  // namespace mirenza
