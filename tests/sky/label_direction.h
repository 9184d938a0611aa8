#pragma once

// A deep-sky label is a name and its designation, "name (M44)", set in the direction of the
// label's language: right to left, the designation stands on the name's left, one space away;
// left to right, on its right. Checked on the pixels a text engine draws: the label's ink must
// lie where the name and the designation, each drawn alone at its own place, put theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "sky/built_in_catalogue.h"
#include "sky/text_renderer.h"

namespace mirenza::fixtures {

struct DirectionCase {
    std::string language;
    bool rightToLeft;
};

inline const DirectionCase kDirectionCases[] = {
    {"ar", true}, {"fa", true}, {"he", true}, {"de", false}};

// The first and the last column with ink.
struct InkSpan {
    int first;
    int last;
};

inline constexpr double kLabelBaseline = 28;

inline Surface drawnLabel(const TextRenderer& text, std::string_view label, double x,
                          const TextStyle& style) {
    Surface surface(400, 40);
    text.draw(surface, {x, kLabelBaseline}, label, style, 0xFFFFFF);
    return surface;
}

inline std::optional<InkSpan> inkOf(const Surface& surface) {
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

inline void expectLabelsSetInTheirDirection(const TextRenderer& text, const DirectionCase& c) {
    const TextStyle style{14, c.language};
    const double space = text.measure(" ", style).advance;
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
        const double nameAdvance = text.measure(name, style).advance;
        const double designationAdvance = text.measure(designation, style).advance;
        // Where each part starts when the label sets them in its direction.
        const double nameAt = c.rightToLeft ? origin + designationAdvance + space : origin;
        const double designationAt = c.rightToLeft ? origin : origin + nameAdvance + space;
        const Surface whole = drawnLabel(text, label, origin, style);
        const auto wholeInk = inkOf(whole);
        const auto nameInk = inkOf(drawnLabel(text, name, nameAt, style));
        const auto designationInk = inkOf(drawnLabel(text, designation, designationAt, style));
        ASSERT_TRUE(wholeInk && nameInk && designationInk);
        const InkSpan left = c.rightToLeft ? *designationInk : *nameInk;
        const InkSpan right = c.rightToLeft ? *nameInk : *designationInk;
        EXPECT_NEAR(wholeInk->first, left.first, 1);
        EXPECT_NEAR(wholeInk->last, right.last, 1);
        // Nothing of the label lies in the gap between its parts.
        for (int column = left.last + 2; column < right.first - 1; ++column) {
            for (int row = 0; row < whole.height(); ++row) {
                ASSERT_EQ(whole.pixel(column, row), 0u) << "ink in the gap at column " << column;
            }
        }
    }
    EXPECT_GT(labels, 15) << "deep-sky labels with a name of their own";
}

}  // namespace mirenza::fixtures
