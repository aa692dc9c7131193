// Prints a line for each benchmark. Some open real windows, so they all run inside the application,
// as do the fresh processes that it starts for some measurements.

#include "app/VantorelApp.h"
#include "tools/benchmark/Measure.h"

#include <wx/evtloop.h>
#include <wx/log.h>

#include <cstdio>
#include <cstring>
#include <map>

wxIMPLEMENT_APP_NO_MAIN(VantorelApp);

namespace {

// Measures what the arguments name and prints it.
void MeasureFresh(const std::vector<std::string>& arguments)
{
    const std::map<std::string, FreshMeasurement> measurements = {
        {"load", FreshLoad},
        {"read", FreshRead},
        {"peak", FreshPeakOfLoadAndSave},
        {"show", FreshPeakWhileShowing},
    };
    const auto measurement = measurements.find(arguments.at(0));
    if (measurement != measurements.end())
        std::printf("%.9g\n", measurement->second({arguments.begin() + 1, arguments.end()}));
}

} // namespace

int main(int argc, char** argv)
{
    // The toolkit takes no arguments of ours.
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit())
        return 1;
    {
        wxGUIEventLoop loop;
        const wxEventLoopActivator activator(&loop);
        if (argc > 2 && std::strcmp(argv[1], kFreshArgument) == 0) {
            // No dialog may wait for an answer.
            delete wxLog::SetActiveTarget(new wxLogStderr);
            MeasureFresh({argv + 2, argv + argc});
        } else {
            PrintHeading();
            ShapesBenchmarks();
            SoundsBenchmarks();
            PhysicsBenchmarks();
        }
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
