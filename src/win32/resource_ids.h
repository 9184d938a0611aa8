#pragma once

// Resource numbers, shared by resources.rc and the code that loads them.
#define MIRENZA_ICON 1
#define MIRENZA_SAUCER_SHEET 103
#define MIRENZA_LARGE_SAUCER_SHEET 105
