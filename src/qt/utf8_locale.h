#pragma once

namespace mirenza {

// Makes the process run in a locale that exists and uses UTF-8, before Qt reads the locale from
// the environment: a locale variable that names a locale the system lacks (one never generated)
// is set to C.UTF-8, and where the locale is then still not UTF-8, so is the character type.
// The captions are Japanese, X11 stores a window's WM_NAME in the locale's encoding, and Qt
// assumes UTF-8 for text it hands to the system and warns about any other locale. The language
// the variables name is taken before, from the environment the process started with.
void settleUtf8Locale();

}  // namespace mirenza
