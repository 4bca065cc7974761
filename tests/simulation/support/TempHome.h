#pragma once
// A fresh folder that stands in for the program folder (QUORVANE_HOME) during one test.
#include <gtest/gtest.h>
#include <string>

class TempHomeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string ReadBytes(const std::string& path) const;
    bool Exists(const std::string& path) const;

    std::string root; // ends with "/"
};
