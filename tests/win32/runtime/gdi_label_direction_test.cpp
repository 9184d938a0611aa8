// Deep-sky labels set by GDI in their language's direction, as Qt sets them on Linux.
#include "sky/label_direction.h"

#include "win32/gdi_text_renderer.h"

namespace mirenza {
namespace {

class GdiLabelDirection : public ::testing::TestWithParam<fixtures::DirectionCase> {};

TEST_P(GdiLabelDirection, PutsTheDesignationOnTheNamesFarSideOneSpaceAway) {
    const GdiTextRenderer text;
    fixtures::expectLabelsSetInTheirDirection(text, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, GdiLabelDirection,
                         ::testing::ValuesIn(fixtures::kDirectionCases),
                         [](const auto& info) { return info.param.language; });

}  // namespace
}  // namespace mirenza
