// Some benchmarks open real windows, so they all run inside the application.

#include "app/VantorelApp.h"
#include "tools/benchmark/Measure.h"

#include <wx/evtloop.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(VantorelApp);

int main(int argc, char** argv)
{
    // The repetitions of the benchmarks are interleaved unless the arguments, which come after,
    // say otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + std::min(argc, 1), interleaved);
    arguments.push_back(nullptr);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv))
        return 1;
    if (MeasurePeakIfAsked(argc, argv)) {
        wxEntryCleanup();
        return 0;
    }
    if (!wxTheApp->CallOnInit())
        return 1;
    {
        wxGUIEventLoop loop;
        const wxEventLoopActivator activator(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
