// The fixture of the in-process shell tests: a scratch game folder and a
// headless kit that has run start-up loading on it.
#pragma once

#include <gtest/gtest.h>

#include "core/process_wide.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace shell_testing {

class HeadlessGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeGameFolder();
        startHeadlessKit();
    }
    void TearDown() override { resetProgramState(); }
    testing_support::ScratchDir dir;
};

}  // namespace shell_testing
