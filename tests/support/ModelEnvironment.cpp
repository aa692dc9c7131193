#include <wx/init.h>

#include <gtest/gtest.h>

namespace {

// The framework without its windows.
class ModelEnvironment : public testing::Environment {
    void SetUp() override { ASSERT_TRUE(wxInitialize()); }
    void TearDown() override { wxUninitialize(); }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new ModelEnvironment);

} // namespace
