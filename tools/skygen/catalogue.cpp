#include "skygen/catalogue.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "sky/name_script.h"
#include "skygen/simplified_chinese.h"
#include "skygen/star_colour.h"

namespace mirenza::skygen {

namespace {

using Names = std::vector<std::pair<std::string, std::string>>;

// The languages besides English that the catalogue names things in, by its own codes.
const QStringList kLanguages = {"ar", "cz", "de", "ee", "el", "es", "fa", "fi", "fr", "he",
                                "hi", "it", "ja", "ko", "la", "ru", "sw", "tr", "zh"};

QJsonDocument readJson(const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull()) {
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    }
    return document;
}

QJsonArray features(const QJsonDocument& document) {
    return document.object().value(QLatin1String("features")).toArray();
}

// GeoJSON gives right ascension as a longitude of -180 to 180.
SkyPoint toPoint(const QJsonValue& coordinates) {
    const QJsonArray pair = coordinates.toArray();
    double ra = pair.at(0).toDouble();
    if (ra < 0) {
        ra += 360.0;
    }
    return {ra, pair.at(1).toDouble()};
}

std::vector<SkyPoint> toLine(const QJsonValue& coordinates) {
    std::vector<SkyPoint> line;
    for (const QJsonValue& point : coordinates.toArray()) {
        line.push_back(toPoint(point));
    }
    return line;
}

// Some numbers are stored as strings.
double number(const QJsonValue& value) {
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

// Invisible marks that fix a text's direction. Some names carry left-to-right marks, around
// them and before a space; set in a right-to-left label they pull what follows into a
// left-to-right run. The text engine works out each name's direction itself, and the label's
// own marks are set below. The joiners that Persian spells with stay.
bool isDirectionMark(QChar character) {
    const char16_t code = character.unicode();
    return code == 0x200E || code == 0x200F || code == 0x061C ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

QString cleanName(const QString& name) {
    QString text = name;
    text.removeIf(isDirectionMark);
    return text.trimmed();
}

// The English name first, then every other language the object has a name in.
Names namesOf(const QString& english, const QJsonObject& properties, const QString& suffix = {}) {
    Names names;
    if (!english.isEmpty()) {
        names.emplace_back("en", (cleanName(english) + suffix).toStdString());
    }
    for (const QString& language : kLanguages) {
        QString name = cleanName(properties.value(language).toString());
        if (name.isEmpty()) {
            continue;
        }
        // A right-to-left name ends in a right-to-left mark, so that one ending in a Latin
        // letter ("Cetus A") keeps its side of the designation rather than joining it.
        if (!suffix.isEmpty() && readsRightToLeft(language.toStdString())) {
            name += QChar(0x200F);
        }
        names.emplace_back(language.toStdString(), (name + suffix).toStdString());
    }
    return names;
}

// Words for the kinds of object that have no common name.
QString kindWord(const QString& type, bool japanese) {
    static const QHash<QString, std::pair<QString, QString>> words = {
        {"gc", {"球状星団", "Globular cluster"}},
        {"oc", {"散開星団", "Open cluster"}},
        {"s", {"渦巻銀河", "Spiral galaxy"}},
        {"s0", {"レンズ状銀河", "Lenticular galaxy"}},
        {"e", {"楕円銀河", "Elliptical galaxy"}},
        {"i", {"不規則銀河", "Irregular galaxy"}},
        {"g", {"銀河", "Galaxy"}},
        {"pn", {"惑星状星雲", "Planetary nebula"}},
        {"sfr", {"散光星雲", "Diffuse nebula"}},
        {"en", {"散光星雲", "Emission nebula"}},
        {"bn", {"散光星雲", "Diffuse nebula"}},
        {"rn", {"反射星雲", "Reflection nebula"}},
        {"snr", {"超新星残骸", "Supernova remnant"}},
        {"pos", {"星群", "Asterism"}},
    };
    const auto word = words.value(type, {QStringLiteral("星雲"), QStringLiteral("Nebula")});
    return japanese ? word.first : word.second;
}

// The Messier objects whose names in the catalogue are the ones astronomers use. The catalogue
// names most of the others too, with nicknames from popular guides ("Casper the Friendly Ghost
// Nebula", "Vacuum Cleaner Galaxy") and their translations; those objects go by their kind in
// English and by their number elsewhere. Japanese keeps its own names.
bool hasCommonName(const QString& messier) {
    static const QSet<QString> named = {
        "M1",  "M6",  "M7",  "M8",  "M11", "M13", "M16", "M17", "M20",  "M27",  "M31",
        "M33", "M42", "M43", "M44", "M45", "M51", "M57", "M63", "M64",  "M65",  "M66",
        "M76", "M77", "M81", "M82", "M83", "M84", "M87", "M97", "M101", "M102", "M104",
    };
    return named.contains(messier);
}

// Where the catalogue has no Japanese name but one is in everyday use.
QString commonJapaneseName(const QString& messier) {
    static const QHash<QString, QString> names = {
        {"M40", "二重星"},
        {"M45", "すばる"},
    };
    return names.value(messier);
}

// One script per language: the Chinese names in simplified characters.
void simplifyChinese(SkyCatalogue& catalogue) {
    std::vector<std::string*> chinese;
    QStringList texts;
    for (auto* points : {&catalogue.constellationNames, &catalogue.starNames,
                         &catalogue.deepSkyNames, &catalogue.solarSystemNames}) {
        for (NamedPoint& point : *points) {
            for (auto& [language, text] : point.names) {
                if (language == "zh") {
                    chinese.push_back(&text);
                    texts.push_back(QString::fromStdString(text));
                }
            }
        }
    }
    const QStringList simplified = toSimplifiedChinese(texts);
    for (std::size_t i = 0; i < chinese.size(); ++i) {
        *chinese[i] = simplified.at(static_cast<qsizetype>(i)).toStdString();
    }
}

template <typename T>
void sortByMagnitude(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const T& a, const T& b) { return a.magnitude < b.magnitude; });
}

}  // namespace

SkyCatalogue loadCatalogue(const QString& dataFolder) {
    SkyCatalogue catalogue;

    QHash<int, CatalogueStar> starsByNumber;
    for (const QJsonValue& feature : features(readJson(dataFolder, "stars.6.json"))) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        const CatalogueStar star{toPoint(object.value("geometry").toObject().value("coordinates")),
                                 number(properties.value("mag")),
                                 starColour(number(properties.value("bv")))};
        catalogue.stars.push_back(star);
        starsByNumber.insert(object.value("id").toInt(), star);
    }
    sortByMagnitude(catalogue.stars);

    for (const QJsonValue& feature : features(readJson(dataFolder, "constellations.lines.json"))) {
        const QJsonValue lines =
            feature.toObject().value("geometry").toObject().value("coordinates");
        for (const QJsonValue& line : lines.toArray()) {
            catalogue.figureLines.push_back(toLine(line));
        }
    }

    for (const QJsonValue& feature : features(readJson(dataFolder, "constellations.json"))) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        catalogue.constellationNames.push_back(
            {toPoint(object.value("geometry").toObject().value("coordinates")),
             number(properties.value("rank")),
             namesOf(properties.value("name").toString(), properties)});
    }

    const QJsonObject starNames = readJson(dataFolder, "starnames.json").object();
    for (auto entry = starNames.begin(); entry != starNames.end(); ++entry) {
        const QJsonObject properties = entry.value().toObject();
        const auto star = starsByNumber.constFind(entry.key().toInt());
        Names names = namesOf(properties.value("name").toString(), properties);
        if (!names.empty() && star != starsByNumber.constEnd()) {
            catalogue.starNames.push_back({star->at, star->magnitude, std::move(names)});
        }
    }
    sortByMagnitude(catalogue.starNames);

    const QJsonObject deepSkyNames = readJson(dataFolder, "dsonames.json").object();
    for (const QJsonValue& feature : features(readJson(dataFolder, "messier.json"))) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        const QString messier = object.value("id").toString();
        const QString type = properties.value("type").toString();
        // "NGC 5194/5" names a pair; the first number is the one the names list.
        const QString designation = properties.value("desig").toString().section('/', 0, 0);
        const QJsonObject catalogueNames = deepSkyNames.value(designation).toObject();
        const QJsonObject named = hasCommonName(messier) ? catalogueNames : QJsonObject();
        const QString suffix = QStringLiteral(" (") + messier + QLatin1Char(')');

        QString english = named.value("name").toString();
        if (english.isEmpty() && hasCommonName(messier)) {
            english = properties.value("alt").toString();
        }
        if (english.isEmpty()) {
            english = kindWord(type, false);
        }
        Names names = namesOf(english, named, suffix);
        // Every object has a Japanese name: the common one, the catalogue's, or its kind.
        QString japanese = commonJapaneseName(messier);
        if (japanese.isEmpty()) {
            japanese = catalogueNames.value("ja").toString();
        }
        if (japanese.isEmpty()) {
            japanese = kindWord(type, true);
        }
        std::erase_if(names, [](const auto& name) { return name.first == "ja"; });
        names.emplace_back("ja", (cleanName(japanese) + suffix).toStdString());
        // A language without a name for it shows the number alone, not English words.
        names.emplace_back(kEveryOtherLanguage, messier.toStdString());
        catalogue.deepSkyNames.push_back(
            {toPoint(object.value("geometry").toObject().value("coordinates")),
             number(properties.value("mag")), std::move(names)});
    }
    sortByMagnitude(catalogue.deepSkyNames);

    // The Moon and the planets the sky shows, in the order the sky keeps them.
    const QJsonObject bodies = readJson(dataFolder, "planets.json").object();
    for (const char* id : {"lun", "mer", "ven", "mar", "jup", "sat"}) {
        const QJsonObject body = bodies.value(QLatin1String(id)).toObject();
        if (body.isEmpty()) {
            throw std::runtime_error(dataFolder.toStdString() + "/planets.json lacks " + id);
        }
        catalogue.solarSystemNames.push_back(
            {{}, number(body.value("H")), namesOf(body.value("en").toString(), body)});
    }

    // The faintest outline holds the whole band; the brighter levels lie inside it.
    for (const QJsonValue& feature : features(readJson(dataFolder, "mw.json"))) {
        const QJsonObject object = feature.toObject();
        if (object.value("id").toString() != QLatin1String("ol1")) {
            continue;
        }
        for (const QJsonValue& polygon :
             object.value("geometry").toObject().value("coordinates").toArray()) {
            for (const QJsonValue& ring : polygon.toArray()) {
                catalogue.milkyWayOutline.push_back(toLine(ring));
            }
        }
    }

    if (catalogue.stars.empty() || catalogue.figureLines.empty() ||
        catalogue.milkyWayOutline.empty()) {
        throw std::runtime_error(dataFolder.toStdString() + " holds no star catalogue");
    }
    simplifyChinese(catalogue);
    return catalogue;
}

}  // namespace mirenza::skygen
