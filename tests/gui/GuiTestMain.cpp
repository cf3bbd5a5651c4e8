// Window tests run with a real application object on the offscreen platform.
#include "app/DrovaApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    drova::DrovaApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
