// A deep-sky label is a name and its designation, "name (M44)", set in the direction of the
// label's language: right to left, the designation stands on the name's left, one space away;
// left to right, on its right. Checked on the pixels Qt draws: the label's ink must lie where the
// name and the designation, each drawn alone at its own place, put theirs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "qt_sky_fixture.h"

namespace mirenza {
namespace {

using fixtures::qtText;

constexpr double kTextSize = 14;
constexpr std::uint32_t kInk = 0xFFFFFF;

// The first and the last column with ink.
struct InkSpan {
    int first;
    int last;
};

std::optional<InkSpan> inkOf(std::string_view text, double x, const TextStyle& style) {
    Surface surface(400, 40);
    qtText().draw(surface, {x, 28}, text, style, kInk);
    std::optional<InkSpan> span;
    for (int column = 0; column < surface.width(); ++column) {
        for (int row = 0; row < surface.height(); ++row) {
            if (surface.pixel(column, row) != 0) {
                span = InkSpan{span ? span->first : column, column};
                break;
            }
        }
    }
    return span;
}

struct DirectionCase {
    std::string language;
    bool rightToLeft;
};

class LabelDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(LabelDirection, PutsTheDesignationOnTheNamesFarSideOneSpaceAway) {
    const DirectionCase& c = GetParam();
    const TextStyle style{kTextSize, c.language};
    const double space = qtText().measure(" ", style).advance;
    const double origin = 20;
    int labels = 0;
    for (const NamedPoint& object : builtInCatalogue().deepSkyNames) {
        const std::string label(object.nameIn(c.language));
        // Only labels that hold a name of their own and the designation after it.
        const auto open = label.rfind(" (");
        if (open == std::string::npos || label.back() != ')') {
            continue;
        }
        ++labels;
        SCOPED_TRACE(label);
        const std::string name = label.substr(0, open);
        const std::string designation = label.substr(open + 1);
        const double nameAdvance = qtText().measure(name, style).advance;
        const double designationAdvance = qtText().measure(designation, style).advance;
        // Where each part starts when the label sets them in its direction.
        const double nameAt = c.rightToLeft ? origin + designationAdvance + space : origin;
        const double designationAt = c.rightToLeft ? origin : origin + nameAdvance + space;
        const auto whole = inkOf(label, origin, style);
        const auto nameAlone = inkOf(name, nameAt, style);
        const auto designationAlone = inkOf(designation, designationAt, style);
        ASSERT_TRUE(whole && nameAlone && designationAlone);
        const InkSpan left = c.rightToLeft ? *designationAlone : *nameAlone;
        const InkSpan right = c.rightToLeft ? *nameAlone : *designationAlone;
        EXPECT_NEAR(whole->first, left.first, 1);
        EXPECT_NEAR(whole->last, right.last, 1);
        // Nothing of the label lies in the gap between its parts.
        Surface surface(400, 40);
        qtText().draw(surface, {origin, 28}, label, style, kInk);
        for (int column = left.last + 2; column < right.first - 1; ++column) {
            for (int row = 0; row < surface.height(); ++row) {
                ASSERT_EQ(surface.pixel(column, row), 0u) << "ink in the gap at column " << column;
            }
        }
    }
    EXPECT_GT(labels, 15) << "deep-sky labels with a name of their own";
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelDirection,
                         ::testing::Values(DirectionCase{"ar", true}, DirectionCase{"fa", true},
                                           DirectionCase{"he", true}, DirectionCase{"de", false}),
                         [](const auto& info) { return info.param.language; });

}  // namespace
}  // namespace mirenza
