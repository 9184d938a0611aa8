// The names the carried catalogue gives the sky: one language and one script per label, and the
// common names of the deep-sky objects.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sky/built_in_catalogue.h"
#include "skygen/simplified_chinese.h"

namespace mirenza {
namespace {

QString qtString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<const NamedPoint*> everyNamedPoint() {
    std::vector<const NamedPoint*> points;
    const SkyCatalogue& catalogue = builtInCatalogue();
    for (const auto* list : {&catalogue.constellationNames, &catalogue.starNames,
                             &catalogue.deepSkyNames, &catalogue.solarSystemNames}) {
        for (const NamedPoint& point : *list) {
            points.push_back(&point);
        }
    }
    return points;
}

// The Messier object whose number is `designation` ("M48").
const NamedPoint& messier(std::string_view designation) {
    for (const NamedPoint& object : builtInCatalogue().deepSkyNames) {
        for (const auto& [code, text] : object.names) {
            if (code == kEveryOtherLanguage && text == designation) {
                return object;
            }
        }
    }
    throw std::runtime_error("no " + std::string(designation) + " in the catalogue");
}

TEST(CatalogueNames, LabelTheDeepSkyInTheirOwnLanguageOrByNumber) {
    const struct {
        const char* language;
        const char* object;
        const char* label;
    } kCases[] = {
        // No German name: the number, not the English kind.
        {"de", "M48", "M48"},
        {"de", "M79", "M79"},
        // A language the catalogue knows nothing in.
        {"pt", "M42", "M42"},
        // No language at all (the C locale): English, as the program's own texts.
        {"", "M44", "Praesepe (M44)"},
        {"", "M67", "Open cluster (M67)"},
        {"de", "M42", "Orion-Nebel (M42)"},
        // Nicknames from popular guides give way to the kind; common names stay.
        {"en", "M78", "Reflection nebula (M78)"},
        {"en", "M73", "Asterism (M73)"},
        {"en", "M109", "Spiral galaxy (M109)"},
        {"en", "M1", "Crab Nebula (M1)"},
        {"en", "M45", "Pleiades (M45)"},
        // No left-to-right marks around a right-to-left name; its own mark ends it.
        {"ar", "M44", "النثرة\u200F (M44)"},
        // Japanese keeps the names the pictures were drawn with.
        {"ja", "M78", "反射星雲 (M78)"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(messier(c.object).nameIn(c.language), c.label) << c.language << " " << c.object;
    }
}

TEST(CatalogueNames, GermanLabelsHoldNoEnglishWords) {
    // "Cluster" is German too ("Wilde Enten-Cluster").
    const QRegularExpression english(
        QStringLiteral("\\b(nebula|galaxy|open|globular|spiral|elliptical|irregular|"
                       "lenticular|planetary|diffuse|emission|reflection|supernova|remnant|"
                       "asterism|star|the|of)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    int labels = 0;
    for (const NamedPoint* point : everyNamedPoint()) {
        const QString label = qtString(point->nameIn("de"));
        labels += label.isEmpty() ? 0 : 1;
        EXPECT_FALSE(english.match(label).hasMatch()) << label.toStdString();
    }
    EXPECT_GT(labels, 200);
}

TEST(CatalogueNames, ChineseIsInSimplifiedCharacters) {
    QStringList chinese;
    for (const NamedPoint* point : everyNamedPoint()) {
        for (const auto& [code, text] : point->names) {
            if (code == "zh") {
                chinese.push_back(qtString(text));
            }
        }
    }
    ASSERT_GT(chinese.size(), 300);
    const QStringList simplified = skygen::toSimplifiedChinese(chinese);
    ASSERT_EQ(simplified.size(), chinese.size());
    for (qsizetype i = 0; i < chinese.size(); ++i) {
        EXPECT_EQ(chinese.at(i).toStdString(), simplified.at(i).toStdString());
    }
}

}  // namespace
}  // namespace mirenza
