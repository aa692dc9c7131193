#include <wx/string.h>

#include <gmock/gmock.h>

namespace {

void FailOnAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message)
{
    ADD_FAILURE() << "wxWidgets assertion at " << file.utf8_string() << ":" << line << " in "
                  << function.utf8_string() << ": " << condition.utf8_string() << " "
                  << message.utf8_string();
}

} // namespace

// These libraries keep their caches until the process ends. Whatever we or wxWidgets allocate
// with `new` is still checked.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libgio-2.0\nleak:libexpat\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    wxSetAssertHandler(FailOnAssertion);
    return RUN_ALL_TESTS();
}
