#include "skygen/catalogue.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <stdexcept>

namespace mirenza::skygen {

namespace {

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

// Japanese words for the kinds of object that have no common Japanese name.
QString kindWord(const QString& type) {
    static const QHash<QString, QString> words = {
        {"gc", "球状星団"},    {"oc", "散開星団"},  {"s", "渦巻銀河"},  {"s0", "レンズ状銀河"},
        {"e", "楕円銀河"},     {"i", "不規則銀河"}, {"g", "銀河"},      {"pn", "惑星状星雲"},
        {"sfr", "散光星雲"},   {"en", "散光星雲"},  {"bn", "散光星雲"}, {"rn", "反射星雲"},
        {"snr", "超新星残骸"}, {"pos", "星群"},
    };
    return words.value(type, QStringLiteral("星雲"));
}

// Where the catalogue has no Japanese name but one is in everyday use.
QString commonName(const QString& messier) {
    static const QHash<QString, QString> names = {
        {"M40", "二重星"},
        {"M45", "すばる"},
    };
    return names.value(messier);
}

}  // namespace

Catalogue loadCatalogue(const QString& dataFolder) {
    Catalogue catalogue;

    QHash<int, Star> starsByNumber;
    for (const QJsonValue& feature : features(readJson(dataFolder, "stars.6.json"))) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        Star star{toPoint(object.value("geometry").toObject().value("coordinates")),
                  number(properties.value("mag")), number(properties.value("bv"))};
        catalogue.stars.push_back(star);
        starsByNumber.insert(object.value("id").toInt(), star);
    }
    std::stable_sort(catalogue.stars.begin(), catalogue.stars.end(),
                     [](const Star& a, const Star& b) { return a.magnitude < b.magnitude; });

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
             properties.value("ja").toString(), number(properties.value("rank"))});
    }

    const QJsonObject starNames = readJson(dataFolder, "starnames.json").object();
    for (auto entry = starNames.begin(); entry != starNames.end(); ++entry) {
        const QString name = entry.value().toObject().value("ja").toString();
        const auto star = starsByNumber.constFind(entry.key().toInt());
        if (!name.isEmpty() && star != starsByNumber.constEnd()) {
            catalogue.starNames.push_back({star->at, name, star->magnitude});
        }
    }
    std::stable_sort(catalogue.starNames.begin(), catalogue.starNames.end(),
                     [](const SkyName& a, const SkyName& b) { return a.magnitude < b.magnitude; });

    const QJsonObject deepSkyNames = readJson(dataFolder, "dsonames.json").object();
    for (const QJsonValue& feature : features(readJson(dataFolder, "messier.json"))) {
        const QJsonObject object = feature.toObject();
        const QJsonObject properties = object.value("properties").toObject();
        const QString messier = object.value("id").toString();
        // "NGC 5194/5" names a pair; the first number is the one the names list.
        const QString designation = properties.value("desig").toString().section('/', 0, 0);
        QString name = commonName(messier);
        if (name.isEmpty() && !designation.isEmpty()) {
            name = deepSkyNames.value(designation).toObject().value("ja").toString();
        }
        if (name.isEmpty()) {
            name = kindWord(properties.value("type").toString());
        }
        catalogue.deepSkyNames.push_back(
            {toPoint(object.value("geometry").toObject().value("coordinates")),
             name + QStringLiteral(" (") + messier + QLatin1Char(')'),
             number(properties.value("mag"))});
    }
    std::stable_sort(catalogue.deepSkyNames.begin(), catalogue.deepSkyNames.end(),
                     [](const SkyName& a, const SkyName& b) { return a.magnitude < b.magnitude; });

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
    return catalogue;
}

}  // namespace mirenza::skygen
