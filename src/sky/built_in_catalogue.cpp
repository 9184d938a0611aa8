/*
 * Decodes the carried catalogue bytes once and keeps the result.
 */
#include "sky/built_in_catalogue.h"

#include "sky/catalogue_codec.h"

namespace mirenza {

const SkyCatalogue& builtInCatalogue() {
    static const SkyCatalogue catalogue = decodeCatalogue(builtInCatalogueBytes());
    return catalogue;
}

}  // namespace mirenza
