#pragma once

namespace mirenza {

// Gives the system back the heap pages that setting up has freed. Decoding the pictures and
// drawing the sky leave free pages between the blocks that stay for the whole run, and the C
// library keeps them until it is told; a saver runs for hours.
void returnFreedHeapToSystem();

}  // namespace mirenza
