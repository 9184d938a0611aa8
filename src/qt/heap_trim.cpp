/*
 * Asks glibc to hand freed heap pages back to the system; other C libraries do nothing.
 */
#include "qt/heap_trim.h"

#include <malloc.h>

namespace mirenza {

void returnFreedHeapToSystem() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace mirenza
