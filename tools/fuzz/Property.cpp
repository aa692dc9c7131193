/*
 * Connects libFuzzer to the target's CheckInput. A property that does not hold, or a failed
 * wxWidgets assertion, ends in Require, whose abort makes the fuzzer report the input as a crash.
 */
#include "tools/fuzz/Property.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// Messages are still formatted, which is part of what is being tried.
class SilentLog : public wxLog {
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

} // namespace

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "It is not true that %s.\n", what);
        std::abort();
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    // The call returns the previous target, which now belongs to the caller.
    delete wxLog::SetActiveTarget(new SilentLog);
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString& condition,
                          const wxString&) { Require(false, condition.utf8_str()); });
    // A failed stream drops its output; Require still gets through because it writes to stderr
    // directly.
    std::cerr.setstate(std::ios::failbit); // the buffers' refusals
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckInput({data, data + size});
    return 0;
}
