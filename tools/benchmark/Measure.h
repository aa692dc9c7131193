#pragma once

#include <wx/docview.h>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Seconds that the work takes.
double Time(const std::function<void()>& work);
// Seconds of this thread's processor time that the work takes. Waiting does not count, such as for
// the toolkit's next frame, which falls at another moment in each turn.
double ProcessorTime(const std::function<void()>& work);

using Timing = std::function<double()>; // returns the seconds that count

// Runs them turn by turn, so that all meet the same machine. In each turn each runs settlingRuns
// times and then once more, in a row, and only that last run counts, so that all meet warmed memory
// and caches, each as it left them itself. Whatever else the machine does only ever adds to a time,
// so each is taken as its shortest over the turns: "ms" and "baseline_ms" are the subject's and the
// baseline's, the counter "ratio" is the subject's over the baseline's, and each of the others
// gives the subject's over its own as a counter of its name. One settling run is the default, as
// loading spread more between runs when given two.
void ReportRatio(benchmark::State& state, const Timing& subject, const Timing& baseline,
                 const std::vector<std::pair<std::string, Timing>>& others = {},
                 int settlingRuns = 1);

// Runs the benchmark five times. The program interleaves the repetitions of all the
// benchmarks in an order of chance, so that a stretch in which the machine runs slower, which can
// last for several benchmarks in a row, meets only some repetitions of each. The figure to read is
// the median over the repetitions, which such a stretch moves only if it meets most of them. In one
// run, saving a 32 MB file of interface bitmaps in one chunk gave 1.35, 1.65, 2.45, 1.37 and 1.38,
// and the median 1.38, against 1.36 in the two runs before.
void Repeated(benchmark::internal::Benchmark* benchmark);

// Work too short for one run to say how long it takes, such as one that the machine's other work
// can double: the shortest of that many runs in a row.
Timing ShortestOf(int runs, Timing timing);

// How fast a copy into memory goes depends on where that memory lies: one process read a 32 MB
// file into six buffers of that size in from 3.51 to 4.00 ms, each buffer at a speed of its own. So
// that a side is taken at the best of a few places rather than at whichever one a process happens
// to give it, each run keeps what the last few made. A run frees the oldest of them before its
// clock starts, so that it takes warmed memory.
template <typename Made>
class Places {
public:
    std::unique_ptr<Made>& Next()
    {
        std::unique_ptr<Made>& place = mMade[mNext++ % mMade.size()];
        place.reset();
        return place;
    }

private:
    // Only every settlingRuns + 1st run counts, so a count that shares a factor with that stride
    // would time some places only in runs that do not count: with four and one settling run, only
    // two of them. Five shares none with two or three.
    static constexpr std::size_t kCount = 5;
    std::array<std::unique_ptr<Made>, kCount> mMade;
    std::size_t mNext = 0;
};

// A temporary file with the given bytes.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const wxString& Path() const { return mPath; }

private:
    wxString mPath;
};

// Loading the file into a new document. The baseline is the least that loading must do: read the
// file's bytes into a buffer such as loading reads into.
void CompareLoadWithRead(benchmark::State& state, const wxClassInfo* documentClass,
                         const std::string& bytes);

// Saving the loaded document to a file. The baseline is a plain write of the file's bytes.
void CompareSaveWithWrite(benchmark::State& state, const wxClassInfo* documentClass,
                          const std::string& bytes);

// Handles events until the windows have nothing left to do.
void SettleWindows();

// Handles events until the window has been painted; false if that took longer than seconds.
bool WaitForPaint(wxWindow* window, const std::function<void()>& cause, double seconds = 10);

// The most memory that loading the file as a document of that class and saving it again takes,
// beyond what the process held before, over the file's size. It is measured in a fresh process of
// this program, as the timing benchmarks grow the heap of this one to gigabytes, nearly all free:
// there, loading a file of 16 chunks peaked at anything from 1.03 to 1.91 times its size.
double PeakInFreshProcess(const char* documentClass, const ScratchFile& file);
// Measures that in this process and prints it, if the arguments ask for it; false if they do not.
bool MeasurePeakIfAsked(int argc, char** argv);

// The most memory that the work holds at one time beyond what the process held before, in bytes.
double PeakMemory(const std::function<void()>& work);

// In a window of its own.
wxDocument* OpenDocument(const ScratchFile& file);
void CloseDocument(wxDocument* document);

template <typename Control>
std::vector<Control*> ControlsBelow(const wxWindow* parent)
{
    std::vector<Control*> controls;
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child))
            controls.push_back(control);
        for (Control* control : ControlsBelow<Control>(child))
            controls.push_back(control);
    }
    return controls;
}
