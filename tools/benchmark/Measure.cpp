#include "tools/benchmark/Measure.h"

#include "common/BigEndianBuffer.h"
#include "common/BinaryDocument.h"
#include "common/Files.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filename.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Asks the program to measure the peak of loading and saving a file, and nothing else.
constexpr char kPeakArgument[] = "--peak-of-loading-and-saving";

// While it lives, memory that has been freed stays with the process, so that no turn pays for
// fresh pages where another found them warmed.
class WarmMemory {
public:
    WarmMemory()
    {
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    }
    WarmMemory(const WarmMemory&) = delete;
    WarmMemory& operator=(const WarmMemory&) = delete;
    ~WarmMemory()
    {
        constexpr int kDefaultMmapMax = 65536;
        constexpr int kDefaultTrimThreshold = 128 * 1024;
        mallopt(M_MMAP_MAX, kDefaultMmapMax);
        mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
        malloc_trim(0);
    }
};

std::unique_ptr<BinaryDocument> Load(benchmark::State& state, const wxClassInfo* documentClass,
                                     const ScratchFile& file)
{
    std::unique_ptr<BinaryDocument> document(
        static_cast<BinaryDocument*>(documentClass->CreateObject()));
    if (!document->DoOpenDocument(file.Path()))
        state.SkipWithError("the file did not load");
    return document;
}

// Writes over what the last turn left, so that the file never grows.
double TimeWriting(const ScratchFile& file, const std::function<void(std::ostream&)>& write)
{
    std::ofstream stream(NativePath(file.Path()), std::ios::binary | std::ios::trunc);
    return Time([&] {
        write(stream);
        stream.flush();
    });
}

// Runs it first without counting, so that it meets the caches and memory as it leaves them itself
// rather than as another timing did.
double TimeSettledRun(const Timing& timing, int settlingRuns)
{
    for (int run = 0; run < settlingRuns; ++run)
        timing();
    return timing();
}

// A line of the kernel's account of this process, such as "VmHWM:", in bytes.
double MemoryInUse(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return 1024 * kilobytes;
}

// Gives the process's free memory back and forgets its peak, so that VmHWM starts from VmRSS.
void ForgetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

double Time(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorTime(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return std::chrono::duration<double>(now() - start).count();
}

void ReportRatio(benchmark::State& state, const Timing& subject, const Timing& baseline,
                 const std::vector<std::pair<std::string, Timing>>& others, int settlingRuns)
{
    const WarmMemory warm;
    std::vector<const Timing*> timings{&subject, &baseline};
    for (const auto& [name, other] : others)
        timings.push_back(&other);

    // Each turn runs them all, moments apart, and the one that goes first changes from turn to
    // turn.
    std::vector<double> shortest(timings.size(), std::numeric_limits<double>::infinity());
    std::size_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t i = 0; i < timings.size(); ++i) {
            const std::size_t which = (turn + i) % timings.size();
            shortest[which] =
                std::min(shortest[which], TimeSettledRun(*timings[which], settlingRuns));
        }
        ++turn;
    }
    if (turn == 0)
        return;
    state.counters["ms"] = 1000 * shortest[0];
    state.counters["baseline_ms"] = 1000 * shortest[1];
    state.counters["ratio"] = shortest[0] / shortest[1];
    for (std::size_t i = 0; i < others.size(); ++i)
        state.counters[others[i].first] = shortest[0] / shortest[i + 2];
}

void Repeated(benchmark::internal::Benchmark* benchmark)
{
    constexpr int kRepetitions = 5;
    benchmark->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
}

Timing ShortestOf(int runs, Timing timing)
{
    return [runs, timing = std::move(timing)] {
        double shortest = std::numeric_limits<double>::infinity();
        for (int run = 0; run < runs; ++run)
            shortest = std::min(shortest, timing());
        return shortest;
    };
}

ScratchFile::ScratchFile(const std::string& bytes)
    : mPath(wxFileName::CreateTempFileName("vantorel"))
{
    std::ofstream(NativePath(mPath), std::ios::binary) << bytes;
}

ScratchFile::~ScratchFile()
{
    wxRemoveFile(mPath);
}

void CompareLoadWithRead(benchmark::State& state, const wxClassInfo* documentClass,
                         const std::string& bytes)
{
    const ScratchFile file(bytes);
    Places<BinaryDocument> documents;
    const auto load = [&] {
        std::unique_ptr<BinaryDocument>& document = documents.Next();
        return Time([&] { document = Load(state, documentClass, file); });
    };
    Places<BigEndianBuffer> buffers;
    const auto read = [&] {
        std::unique_ptr<BigEndianBuffer>& memory = buffers.Next();
        return Time([&] {
            memory = std::make_unique<BigEndianBuffer>(bytes.size());
            std::ifstream stream = OpenFile(file.Path());
            if (!ReadBuffer(stream, 0, *memory))
                state.SkipWithError("the file could not be read");
        });
    };
    ReportRatio(state, load, read);
}

void CompareSaveWithWrite(benchmark::State& state, const wxClassInfo* documentClass,
                          const std::string& bytes)
{
    const auto document = Load(state, documentClass, ScratchFile(bytes));
    const ScratchFile file("");
    ReportRatio(
        state,
        [&] { return TimeWriting(file, [&](std::ostream& out) { document->SaveObject(out); }); },
        [&] { return TimeWriting(file, [&](std::ostream& out) { out << bytes; }); });
}

void SettleWindows()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    do {
        loop->Yield();
    } while (loop->Pending());
}

bool WaitForPaint(wxWindow* window, const std::function<void()>& cause, double seconds)
{
    // A filter rather than a handler of the window's, which could not leave while it handles one.
    class PaintWatch : public wxEventFilter {
    public:
        explicit PaintWatch(const wxWindow* window) : mWindow(window)
        {
            wxEvtHandler::AddFilter(this);
        }
        PaintWatch(const PaintWatch&) = delete;
        PaintWatch& operator=(const PaintWatch&) = delete;
        ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }

        int FilterEvent(wxEvent& event) override
        {
            mPainted |= event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == mWindow;
            return Event_Skip;
        }

        const wxWindow* mWindow;
        bool mPainted = false;
    };

    const PaintWatch watch(window);
    cause();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    constexpr unsigned long kStepMilliseconds = 100;
    while (!watch.mPainted && std::chrono::steady_clock::now() < deadline)
        wxEventLoopBase::GetActive()->DispatchTimeout(kStepMilliseconds);
    return watch.mPainted;
}

double PeakMemory(const std::function<void()>& work)
{
    ForgetPeakMemory();
    const double before = MemoryInUse("VmRSS:");
    work();
    return MemoryInUse("VmHWM:") - before;
}

double PeakInFreshProcess(const char* documentClass, const ScratchFile& file)
{
    int output[2];
    if (pipe(output) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = "/proc/self/exe";
    const std::string path = NativePath(file.Path()).string();
    std::string argument(kPeakArgument);
    std::string className(documentClass);
    char* arguments[] = {const_cast<char*>(program.c_str()), argument.data(), className.data(),
                         const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string printed;
    char block[64];
    for (ssize_t count = 0; (count = read(output[0], block, sizeof block)) > 0;)
        printed.append(block, count);
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    return std::strtod(printed.c_str(), nullptr);
}

bool MeasurePeakIfAsked(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], kPeakArgument) != 0)
        return false;
    const wxClassInfo* documentClass = wxClassInfo::FindClass(argv[2]);
    const wxString path = wxString::FromUTF8(argv[3]);
    double ratio = 0;
    if (documentClass) {
        bool done = false;
        const double peak = PeakMemory([&] {
            const std::unique_ptr<BinaryDocument> document(
                static_cast<BinaryDocument*>(documentClass->CreateObject()));
            done = document->DoOpenDocument(path) && document->DoSaveDocument(path);
        });
        if (done)
            ratio = peak / static_cast<double>(std::filesystem::file_size(NativePath(path)));
    }
    std::printf("%.6f\n", ratio);
    return true;
}

wxDocument* OpenDocument(const ScratchFile& file)
{
    return wxDocManager::GetDocumentManager()->CreateDocument(file.Path(), wxDOC_SILENT);
}

void CloseDocument(wxDocument* document)
{
    wxDocManager::GetDocumentManager()->CloseDocument(document);
    wxTheApp->ProcessIdle();
    SettleWindows();
}
