// Widget-level tests run on Qt's offscreen platform: no X server needed.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "qt/mirenza_application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    mirenza::MirenzaApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
