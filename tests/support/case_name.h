// Test names from the "what" column of a case table.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Shares the unnamed namespace of the test file, where the case tables live.
namespace {

// The case's description with every character that a test name cannot hold as '_'.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    std::string name = info.param.what;
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace
