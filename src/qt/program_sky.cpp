/*
 * Builds the painted sky from the built-in catalogue, drawing names with text_, which is
 * constructed before sky_.
 */
#include "qt/program_sky.h"

#include <utility>

#include "sky/built_in_catalogue.h"

namespace mirenza {

ProgramSky::ProgramSky(std::string language, SkyMoment moment)
    : sky_(builtInCatalogue(), std::move(language), text_, std::move(moment)) {}

}  // namespace mirenza
