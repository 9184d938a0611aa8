// Every name of the sky, in every language the catalogue names it in, is set in faces that hold
// each of its characters, and shapes into glyphs none of which is the missing-glyph box. The
// scripts that join or reorder are shaped, not set a character at a time.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "qt_sky_fixture.h"

namespace mirenza {
namespace {

QString qtString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every name the sky shows in `language`: its own, or the English one where it has none.
std::vector<QString> namesIn(const std::string& language) {
    std::vector<QString> names;
    const SkyCatalogue& catalogue = builtInCatalogue();
    for (const auto* points : {&catalogue.constellationNames, &catalogue.starNames,
                               &catalogue.deepSkyNames, &catalogue.solarSystemNames}) {
        for (const NamedPoint& point : *points) {
            if (const std::string_view name = point.nameIn(language); !name.empty()) {
                names.push_back(qtString(name));
            }
        }
    }
    return names;
}

QFont fontFor(const std::string& language) {
    return QtTextRenderer::fontFor({14, language});
}

// The glyphs Qt's text engine shapes the name into, in the order they are drawn.
std::vector<QGlyphRun> shaped(const QString& name, const QFont& font) {
    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return {runs.begin(), runs.end()};
}

class NameGlyphs : public ::testing::TestWithParam<std::string> {};

TEST_P(NameGlyphs, EveryCharacterOfEveryNameHasAGlyph) {
    const QFont font = fontFor(GetParam());
    // The face asked for first is there, not a stand-in the system chose.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), font.families().front().toStdString());
    const QFontMetrics metrics(font);
    const std::vector<QString> names = namesIn(GetParam());
    ASSERT_GT(names.size(), 100u);
    int missingCharacters = 0;
    int namesWithABox = 0;
    std::ostringstream characters, boxes;
    for (const QString& name : names) {
        for (const char32_t character : name.toUcs4()) {
            if (!metrics.inFontUcs4(character) && ++missingCharacters <= 3) {
                characters << " U+" << std::hex << static_cast<unsigned>(character) << std::dec
                           << " in " << name.toStdString() << ";";
            }
        }
        for (const QGlyphRun& run : shaped(name, font)) {
            if (run.glyphIndexes().contains(0u)) {
                if (++namesWithABox <= 3) {
                    boxes << " " << name.toStdString() << " shaped in "
                          << run.rawFont().familyName().toStdString() << ";";
                }
                break;
            }
        }
    }
    EXPECT_EQ(missingCharacters, 0) << "characters no face has, such as" << characters.str();
    EXPECT_EQ(namesWithABox, 0) << "of " << names.size() << " names show a missing glyph, such as"
                                << boxes.str();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, NameGlyphs,
                         ::testing::ValuesIn(fixtures::catalogueLanguages()),
                         [](const auto& info) { return info.param; });

// The glyphs of a name shaped whole, and of its characters shaped one at a time, each sorted.
struct GlyphSets {
    QList<quint32> whole;
    QList<quint32> characterByCharacter;
};

GlyphSets glyphSets(const QString& name, const QFont& font) {
    GlyphSets sets;
    for (const QGlyphRun& run : shaped(name, font)) {
        sets.whole += run.glyphIndexes();
    }
    for (const char32_t character : name.toUcs4()) {
        for (const QGlyphRun& run : shaped(QString::fromUcs4(&character, 1), font)) {
            sets.characterByCharacter += run.glyphIndexes();
        }
    }
    std::sort(sets.whole.begin(), sets.whole.end());
    std::sort(sets.characterByCharacter.begin(), sets.characterByCharacter.end());
    return sets;
}

// The scripts that join letters (Arabic, Persian) or build clusters (Devanagari) come out of
// shaping as other glyphs than their characters have on their own; a face without the script's
// shaping rules would set them a character at a time. Names of consonants alone, or of letters
// that join no neighbour, keep their glyphs: most names do not.
TEST(NameShaping, JoiningAndClusteringScriptsAreShapedAsWholeNames) {
    const struct {
        std::string language;
        int percentShaped;  // of the constellation names in the language
    } kCases[] = {{"ar", 75}, {"fa", 75}, {"hi", 75}, {"de", 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.language);
        const QFont font = fontFor(c.language);
        int names = 0;
        int shapedNames = 0;
        for (const NamedPoint& point : builtInCatalogue().constellationNames) {
            for (const auto& [code, text] : point.names) {
                if (code == c.language) {
                    const GlyphSets sets = glyphSets(qtString(text), font);
                    ++names;
                    shapedNames += sets.whole != sets.characterByCharacter ? 1 : 0;
                }
            }
        }
        EXPECT_GT(names, 50);
        if (c.percentShaped > 0) {
            EXPECT_GE(shapedNames * 100, names * c.percentShaped) << shapedNames << " of " << names;
        } else {
            EXPECT_LE(shapedNames * 10, names) << "Latin letters keep their glyphs";
        }
    }
}

}  // namespace
}  // namespace mirenza
