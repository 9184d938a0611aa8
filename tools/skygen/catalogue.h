#pragma once

#include <QString>

#include "sky/sky_catalogue.h"

namespace mirenza::skygen {

// Reads the catalogue's data folder (the package's data/ directory) into what the program
// carries: the stars to magnitude 6 with their colours, the figures, the Milky Way's outline,
// and the names of the constellations, the bright stars and the Messier objects in every
// language the catalogue has them in. English names are the ones astronomers use: the Latin
// names of the constellations, the proper names of the stars; a Messier object without a
// common name goes by its kind in English and Japanese and by its number in every other
// language. Chinese names are in simplified characters, which needs OpenCC's tool (`opencc`).
// Throws std::runtime_error naming the file when one is missing or malformed.
SkyCatalogue loadCatalogue(const QString& dataFolder);

}  // namespace mirenza::skygen
