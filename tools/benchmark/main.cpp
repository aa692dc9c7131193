// Some benchmarks open real windows, so they all run inside the application.

#include "app/VantorelApp.h"

#include <wx/evtloop.h>

#include <benchmark/benchmark.h>

wxIMPLEMENT_APP_NO_MAIN(VantorelApp);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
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
