// Deep-sky labels set by Qt in their language's direction.
#include "label_direction.h"

#include "qt_sky_fixture.h"

namespace mirenza {
namespace {

class LabelDirection : public ::testing::TestWithParam<fixtures::DirectionCase> {};

TEST_P(LabelDirection, PutsTheDesignationOnTheNamesFarSideOneSpaceAway) {
    fixtures::expectLabelsSetInTheirDirection(fixtures::qtText(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelDirection, ::testing::ValuesIn(fixtures::kDirectionCases),
                         [](const auto& info) { return info.param.language; });

}  // namespace
}  // namespace mirenza
