// The explorer saves into the current directory, so each test that saves
// gets a folder of its own, and is back where it was after.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

class SaveDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ctest runs each test as a process of its own, side by side.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("explorer-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
