// Lists the names of the Japanese constellation sky at 768 rows that stand elsewhere in a later
// picture of it than in an earlier one, says what each one's earlier place lies over, and draws a
// before/after crop of each:
//   mirenza-moved-names --before OLD.png --after NEW.png --out CROPS.png
// The later places are the program's own layout, which must have drawn NEW.png; the earlier ones
// are found in OLD.png by the names' glyphs. Every pixel in which the two pictures differ is
// accounted for: on a figure line or ring, at a moved name, or at a name that stayed but whose
// glyphs came out differently. Any other is reported, and the exit status is then 2.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "movednames/name_finder.h"
#include "qt/qt_text_renderer.h"
#include "qt/surface_image.h"
#include "sky/built_in_catalogue.h"
#include "sky/sky_painter.h"
#include "sky/star_field.h"

namespace {

using namespace mirenza;
using movednames::NameFinder;

// Shares of a name's glyphs that must match: where the layout puts it now, and anywhere else.
// A name that crosses the join came out a little differently, hence the first is lower.
constexpr double kStayed = 0.8;
constexpr double kFound = 0.9;
constexpr int kCropMargin = 16;
constexpr int kZoom = 2;

struct Label {
    std::string_view japanese;
    std::string_view english;
    std::uint32_t colour;
    SkyPixel point;
    TextExtent extent;
    std::optional<SkyBox> before;
    std::optional<SkyBox> after;
    double fit = 0;  // of the name at its earlier place

    bool moved() const {
        const bool same = before && after && std::abs(before->left - after->left) < 0.3 &&
                          std::abs(before->top - after->top) < 0.3;
        return (before || after) && !same;
    }
    std::string title() const { return std::string(japanese) + " (" + std::string(english) + ")"; }
};

// The box a name keeps free with its baseline at `baseline`, as the layout makes it at 768 rows.
SkyBox boxAt(const TextExtent& extent, SkyPixel baseline) {
    return {baseline.x - 1, baseline.y - extent.ascent - 1, extent.advance + 2, extent.height + 2};
}

// The box moved by whole turns to lie nearest `near`.
SkyBox nearest(SkyBox box, double near, double turn) {
    while (box.left - near > turn / 2) {
        box = box.shifted(-turn);
    }
    while (near - box.left > turn / 2) {
        box = box.shifted(turn);
    }
    return box;
}

bool intersectsAcrossTheJoin(const SkyBox& a, const SkyBox& b, double turn) {
    return a.intersects(nearest(b, a.left, turn));
}

bool samePlace(const SkyBox& a, const SkyBox& b, double turn) {
    const SkyBox near = nearest(b, a.left, turn);
    return std::abs(a.left - near.left) < 3 && std::abs(a.top - near.top) < 3;
}

std::string placeOf(const std::optional<SkyBox>& box, const char* absent) {
    if (!box) {
        return absent;
    }
    // Streamed rather than concatenated: GCC 12 at -O3 warns of an overlapping copy in the
    // concatenation that cannot happen.
    std::ostringstream place;
    place << '(' << std::lround(box->left) << ", " << std::lround(box->top) << ')';
    return place.str();
}

class MovedNames {
public:
    MovedNames(const Surface& before, const Surface& after)
        : before_(before),
          after_(after),
          painter_(builtInCatalogue(), kDesignHeight, "ja", text_),
          turn_(painter_.turnWidth()),
          bareSky_(painter_.turnWidth(), kDesignHeight),
          nearLines_(static_cast<std::size_t>(turn_) * kDesignHeight) {
        if (before.width() != painter_.turnWidth() || before.height() != kDesignHeight ||
            after.width() != before.width() || after.height() != before.height()) {
            throw std::runtime_error("both pictures must be the sky at 768 rows, 3072 x 768");
        }
        painter_.draw(bareSky_, 0, false);
        // The constellation sky of a catalogue without names: the lines and rings alone.
        SkyCatalogue unnamed = builtInCatalogue();
        for (auto* points :
             {&unnamed.constellationNames, &unnamed.starNames, &unnamed.deepSkyNames}) {
            for (NamedPoint& point : *points) {
                point.names.clear();
            }
        }
        Surface underNames(turn_, kDesignHeight);
        SkyPainter(unnamed, kDesignHeight, "ja", text_).draw(underNames, 0, true);
        // What lies within two pixels of a line or ring, which the two pictures may draw a
        // little differently.
        for (int y = 0; y < kDesignHeight; ++y) {
            for (int x = 0; x < turn_; ++x) {
                if (underNames.pixel(x, y) == bareSky_.pixel(x, y)) {
                    continue;
                }
                for (int row = std::max(0, y - 2); row <= std::min(kDesignHeight - 1, y + 2);
                     ++row) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        nearLines_[static_cast<std::size_t>(row) * turn_ +
                                   ((x + dx) % turn_ + turn_) % turn_] = true;
                    }
                }
            }
        }
        placeLabels();
    }

    void printList() const {
        std::printf("Places are the top left corners of the names' boxes in the 3072 x 768 sky.\n");
        for (const Label& label : labels_) {
            if (!label.moved()) {
                continue;
            }
            if (!label.before) {
                std::printf("%s: not shown before, now at %s\n", label.title().c_str(),
                            placeOf(label.after, "").c_str());
            } else {
                const std::string now = label.after ? "at " + placeOf(label.after, "") : "left out";
                std::printf("%s: %s, now %s; the earlier place lies over %s\n",
                            label.title().c_str(), placeOf(label.before, "").c_str(), now.c_str(),
                            reasonFor(label).c_str());
            }
        }
        for (const Label& label : labels_) {
            if (const int changed = changedPixelsOfAStayingName(label); changed > 0) {
                std::printf("%s: stays at %s, %d of its pixels differ\n", label.title().c_str(),
                            placeOf(label.after, "").c_str(), changed);
            }
        }
    }

    // Counts the pixels in which the pictures differ by where they lie; returns those that lie
    // nowhere they should.
    int accountForDifferences() const {
        int onLines = 0, atMoved = 0, atStaying = 0, elsewhere = 0;
        for (int y = 0; y < before_.height(); ++y) {
            for (int x = 0; x < before_.width(); ++x) {
                if (before_.pixel(x, y) == after_.pixel(x, y)) {
                    continue;
                }
                const SkyBox pixel{x - 2.0, y - 2.0, 5, 5};
                const auto at = [&](bool moved) {
                    return std::any_of(labels_.begin(), labels_.end(), [&](const Label& label) {
                        return label.moved() == moved &&
                               ((label.before &&
                                 intersectsAcrossTheJoin(pixel, *label.before, turn_)) ||
                                (label.after &&
                                 intersectsAcrossTheJoin(pixel, *label.after, turn_)));
                    });
                };
                if (nearALineOrRing(x, y)) {
                    ++onLines;
                } else if (at(true)) {
                    ++atMoved;
                } else if (at(false)) {
                    ++atStaying;
                } else {
                    if (elsewhere == 0) {
                        std::fprintf(stderr, "a differing pixel at (%d, %d) is not accounted for\n",
                                     x, y);
                    }
                    ++elsewhere;
                }
            }
        }
        std::printf(
            "Differing pixels: %d within two pixels of a line or ring, %d at moved names, %d at "
            "names that stayed, %d elsewhere\n",
            onLines, atMoved, atStaying, elsewhere);
        return elsewhere;
    }

    // Each moved name's surroundings in the earlier picture beside the same in the later one,
    // twice the size, its box outlined in red, a line of text above.
    QImage crops() const {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(14);
        constexpr int kCaption = 22;
        constexpr int kGap = 12;
        constexpr int kHeaderWidth = 640;
        std::vector<QImage> blocks;
        {
            QImage header(kHeaderWidth, kCaption, QImage::Format_RGB32);
            header.fill(QColor(40, 40, 40));
            QPainter painter(&header);
            painter.setFont(font);
            painter.setPen(QColor(230, 230, 230));
            painter.drawText(4, 16,
                             QStringLiteral("Left the earlier picture, right the later one, "
                                            "twice the size; red the name's box."));
            blocks.push_back(header);
        }
        for (const Label& label : labels_) {
            if (!label.moved()) {
                continue;
            }
            SkyBox region = label.after ? *label.after : *label.before;
            if (label.before && label.after) {
                const SkyBox earlier = nearest(*label.before, region.left, turn_);
                const double left = std::min(region.left, earlier.left);
                const double top = std::min(region.top, earlier.top);
                region = {left, top, std::max(region.right(), earlier.right()) - left,
                          std::max(region.bottom(), earlier.bottom()) - top};
            }
            const int left = static_cast<int>(std::floor(region.left)) - kCropMargin;
            const int top = std::max(0, static_cast<int>(std::floor(region.top)) - kCropMargin);
            const int bottom =
                std::min(kDesignHeight, static_cast<int>(std::ceil(region.bottom())) + kCropMargin);
            const int width = static_cast<int>(std::ceil(region.right())) + kCropMargin - left;
            const QImage earlier = crop(before_, label.before, left, top, width, bottom - top);
            const QImage later = crop(after_, label.after, left, top, width, bottom - top);
            QImage block(2 * earlier.width() + kGap, kCaption + earlier.height(),
                         QImage::Format_RGB32);
            block.fill(QColor(40, 40, 40));
            QPainter painter(&block);
            painter.setFont(font);
            painter.setPen(QColor(230, 230, 230));
            const std::string caption = std::to_string(blocks.size()) + ". " + label.title() +
                                        ": " + placeOf(label.before, "not shown") + " to " +
                                        placeOf(label.after, "left out");
            painter.drawText(4, 16, QString::fromStdString(caption));
            painter.drawImage(0, kCaption, earlier);
            painter.drawImage(earlier.width() + kGap, kCaption, later);
            blocks.push_back(block);
        }
        int width = 1;
        int height = 1;
        for (const QImage& block : blocks) {
            width = std::max(width, block.width());
            height += block.height() + kGap;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(QColor(40, 40, 40));
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage& block : blocks) {
            painter.drawImage(0, y, block);
            y += block.height() + kGap;
        }
        return sheet;
    }

private:
    // The later places from the layout, the earlier ones from the picture: first where the name
    // is now, then around its point, each place found given to the name that matches it best.
    void placeLabels() {
        const SkyCatalogue& catalogue = builtInCatalogue();
        const SkyOverlay& layout = painter_.overlay();
        const TextStyle style{layout.textSize, "ja"};
        const auto add = [&](const std::vector<NamedPoint>& points, std::uint32_t colour) {
            for (const NamedPoint& point : points) {
                const std::string_view japanese = point.nameIn("ja");
                if (japanese.empty()) {
                    continue;
                }
                Label label{japanese,
                            point.nameIn("en"),
                            colour,
                            painter_.projection().toImage(point.at),
                            text_.measure(japanese, style),
                            std::nullopt,
                            std::nullopt};
                for (const PlacedName& name : layout.names) {
                    if (name.text.data() == japanese.data()) {
                        label.after = name.box;
                    }
                }
                labels_.push_back(label);
            }
        };
        add(catalogue.constellationNames, kConstellationNameColour);
        add(catalogue.starNames, kStarNameColour);
        add(catalogue.deepSkyNames, kDeepSkyColour);

        const NameFinder::Crossed crossed = [this](std::int32_t x, std::int32_t y) {
            return nearALineOrRing(x, y);
        };
        const NameFinder finder(before_, bareSky_, crossed, text_, style);
        std::vector<Label*> searched;
        for (Label& label : labels_) {
            if (label.after) {
                const SkyPixel baseline{label.after->left + 1,
                                        label.after->top + 1 + label.extent.ascent};
                if (finder.agreement(label.japanese, label.colour, baseline) >= kStayed) {
                    label.before = label.after;
                    label.fit = finder.fit(label.japanese, label.colour, baseline);
                    continue;
                }
            }
            searched.push_back(&label);
        }
        for (Label* label : searched) {
            search(finder, *label, false);
        }
        // A place belongs to the name that fits it best; one that lost its place ("M65" where
        // "M66" stood) looks once more, among the places no name holds.
        std::vector<Label*> lost;
        for (Label* label : searched) {
            if (label->before && heldByABetterFit(*label)) {
                lost.push_back(label);
            }
        }
        for (Label* label : lost) {
            label->before.reset();
        }
        for (Label* label : lost) {
            search(finder, *label, true);
        }
    }

    bool heldByABetterFit(const Label& label) const {
        return std::any_of(labels_.begin(), labels_.end(), [&](const Label& other) {
            return &other != &label && other.before &&
                   samePlace(*label.before, *other.before, turn_) &&
                   (other.fit > label.fit || (other.fit == label.fit && &other < &label));
        });
    }

    void search(const NameFinder& finder, Label& label, bool unheldOnly) {
        // Every place the name may have been tried at lies within a few lines of its point, on
        // either side.
        const SkyBox area{label.point.x - label.extent.advance - 16, label.point.y - 96,
                          label.extent.advance + 32, 192};
        const std::function<bool(SkyPixel)> allowed = [&](SkyPixel baseline) {
            const SkyBox box = boxAt(label.extent, baseline);
            return !unheldOnly ||
                   std::none_of(labels_.begin(), labels_.end(), [&](const Label& other) {
                       return &other != &label && other.before &&
                              samePlace(box, *other.before, turn_);
                   });
        };
        if (const auto found = finder.find(label.japanese, label.colour, area, kFound, allowed)) {
            label.before = boxAt(label.extent, found->baseline);
            label.fit = finder.fit(label.japanese, label.colour, found->baseline);
        }
    }

    // What the earlier place of a name that was shown lies over in the later sky: a ring, a
    // bright star or another name, or the edge of the sky.
    std::string reasonFor(const Label& label) const {
        const SkyBox& box = *label.before;
        std::vector<std::string> over;
        if (box.top < 0 || box.bottom() > kDesignHeight) {
            over.push_back("the sky's edge");
        }
        for (const DeepSkyRing& ring : painter_.overlay().rings) {
            const SkyBox square{ring.centre.x - ring.radius, ring.centre.y - ring.radius,
                                2 * ring.radius, 2 * ring.radius};
            if (intersectsAcrossTheJoin(box, square, turn_)) {
                over.push_back("the ring of " + std::string(nameAt(ring.centre)));
            }
        }
        for (const CatalogueStar& star : builtInCatalogue().stars) {
            if (star.magnitude >= 3.0) {
                break;
            }
            const SkyPixel at = painter_.projection().toImage(star.at);
            const double radius = starRadius(star.magnitude);
            if (intersectsAcrossTheJoin(box, {at.x - radius, at.y - radius, 2 * radius, 2 * radius},
                                        turn_)) {
                char magnitude[16];
                std::snprintf(magnitude, sizeof magnitude, "%.1f", star.magnitude);
                const std::string_view name = nameAt(at);
                over.push_back("the star " +
                               (name.empty() ? std::string() : std::string(name) + ", ") +
                               "magnitude " + magnitude);
            }
        }
        for (const Label& other : labels_) {
            if (&other == &label) {
                continue;
            }
            if (other.after && intersectsAcrossTheJoin(box, *other.after, turn_)) {
                over.push_back("the name " + other.title());
            } else if (other.before && intersectsAcrossTheJoin(box, *other.before, turn_)) {
                over.push_back("the name " + other.title() + " where it stood before");
            }
        }
        if (over.empty()) {
            return "nothing: a place tried before it has come free";
        }
        std::string joined;
        for (const std::string& item : over) {
            joined += (joined.empty() ? "" : "; ") + item;
        }
        return joined;
    }

    // Pixels that differ inside the box of a name at the same place in both pictures.
    int changedPixelsOfAStayingName(const Label& label) const {
        if (label.moved() || !label.after) {
            return 0;
        }
        int changed = 0;
        const SkyBox& box = *label.after;
        for (int y = std::max(0, static_cast<int>(std::floor(box.top)));
             y < std::min(kDesignHeight, static_cast<int>(std::ceil(box.bottom()))); ++y) {
            for (int x = static_cast<int>(std::floor(box.left));
                 x < static_cast<int>(std::ceil(box.right())); ++x) {
                const int column = (x % turn_ + turn_) % turn_;
                changed += before_.pixel(column, y) != after_.pixel(column, y) &&
                                   !nearALineOrRing(column, y)
                               ? 1
                               : 0;
            }
        }
        return changed;
    }

    // Whether a line or ring passes within two pixels of (x, y).
    bool nearALineOrRing(int x, int y) const {
        return nearLines_[static_cast<std::size_t>(y) * turn_ + (x % turn_ + turn_) % turn_];
    }

    // The name of what the catalogue has at `at` in the sky: a star's or a deep-sky object's.
    std::string_view nameAt(SkyPixel at) const {
        const SkyCatalogue& catalogue = builtInCatalogue();
        for (const auto* points : {&catalogue.starNames, &catalogue.deepSkyNames}) {
            for (const NamedPoint& point : *points) {
                const SkyPixel place = painter_.projection().toImage(point.at);
                if (std::hypot(place.x - at.x, place.y - at.y) < 0.5) {
                    return point.nameIn("en");
                }
            }
        }
        return {};
    }

    QImage crop(const Surface& picture, const std::optional<SkyBox>& box, int left, int top,
                int width, int height) const {
        Surface part(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                part.setPixel(x, y, picture.pixel(((left + x) % turn_ + turn_) % turn_, top + y));
            }
        }
        QImage image = imageOf(part).scaled(width * kZoom, height * kZoom);
        if (box) {
            const SkyBox inCrop = nearest(*box, left + (width - box->width) / 2, turn_);
            QPainter painter(&image);
            painter.setPen(QColor(255, 48, 48));
            painter.drawRect(QRectF((inCrop.left - left) * kZoom, (inCrop.top - top) * kZoom,
                                    inCrop.width * kZoom, inCrop.height * kZoom));
        }
        return image;
    }

    const Surface& before_;
    const Surface& after_;
    QtTextRenderer text_;
    SkyPainter painter_;
    int turn_;
    Surface bareSky_;
    std::vector<bool> nearLines_;
    std::vector<Label> labels_;
};

QString option(const QStringList& arguments, const QString& name) {
    const qsizetype at = arguments.indexOf(name);
    if (at < 0 || at + 1 >= arguments.size()) {
        throw std::runtime_error(
            "usage: mirenza-moved-names --before OLD.png --after NEW.png --out CROPS.png");
    }
    return arguments.at(at + 1);
}

Surface loadPicture(const QString& path) {
    const QImage image(path);
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return surfaceOf(image);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts, but no screen
    }
    QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = application.arguments();
        const Surface before = loadPicture(option(arguments, "--before"));
        const Surface after = loadPicture(option(arguments, "--after"));
        const QString out = option(arguments, "--out");
        const MovedNames names(before, after);
        names.printList();
        const int unaccounted = names.accountForDifferences();
        if (!names.crops().save(out, "PNG")) {
            throw std::runtime_error("cannot write " + out.toStdString());
        }
        return unaccounted == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirenza-moved-names: %s\n", error.what());
        return 1;
    }
}
