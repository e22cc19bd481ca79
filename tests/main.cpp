/*
 * Runs every linked test, calling FailTestsOnFaults before the run starts.
 */
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    FailTestsOnFaults();
    return RUN_ALL_TESTS();
}
