#include <wx/init.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace {

// The framework without its windows. Nor does it get the caller's display: without a session bus,
// a library would start one for that display, which outlives the test.
class ModelEnvironment : public testing::Environment {
    void SetUp() override
    {
        wxUnsetEnv("DISPLAY");
        wxUnsetEnv("WAYLAND_DISPLAY");
        ASSERT_TRUE(wxInitialize());
    }
    void TearDown() override { wxUninitialize(); }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new ModelEnvironment);

} // namespace
