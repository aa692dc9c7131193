#pragma once

// How the benchmarks measure, and the table that they print. Each line of the table is a median
// over repetitions: of the subject, and of its floor (the least work that yields the same result)
// or, where no floor can be stated, of a comparison that means something.

#include <wx/docview.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kRepetitions = 5;
// For work of a few milliseconds, which the machine's other work moves more.
inline constexpr int kShortWorkRepetitions = 21;

// Seconds that the work takes.
double Time(const std::function<void()>& work);
// Seconds of this thread's processor time that the work takes, for work that waits for the
// toolkit's next frame: that wait is no work of the program's, and falls differently each time.
double ProcessorTime(const std::function<void()>& work);

using Measurement = std::function<double()>;

// The medians of each over the repetitions. Each repetition measures both, one after the other, so
// that a slower stretch of the machine meets both sides.
std::pair<double, double> Medians(const Measurement& subject, const Measurement& other,
                                  int repetitions = kRepetitions);

// A line of the table, in milliseconds from seconds or in megabytes from bytes.
enum class Unit { kMilliseconds, kMegabytes };
void PrintAgainstFloor(const std::string& benchmark, Unit unit, std::pair<double, double> medians,
                       const std::string& floor);
void PrintAgainstComparison(const std::string& benchmark, Unit unit,
                            std::pair<double, double> medians, const std::string& comparison);
void PrintHeading();
void PrintFailure(const std::string& benchmark, const std::string& reason);

// A temporary file with the given bytes.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const wxString& Path() const { return mPath; }
    std::string NativePath() const;

private:
    wxString mPath;
};

// Runs this program again with the arguments after kFreshArgument and returns the number that it
// prints, or 0 if it fails. A fresh process meets the memory that a user's first open meets, and
// counts a peak of memory from what the program itself holds at start-up.
inline constexpr char kFreshArgument[] = "--fresh";
double InFreshProcess(const std::vector<std::string>& arguments);

// What a fresh process measures, from its arguments; 0 if it fails.
using FreshMeasurement = double (*)(const std::vector<std::string>& arguments);
// Seconds that opening the file (as a document of the named class) takes.
double FreshLoad(const std::vector<std::string>& arguments);
// Seconds that reading the file into new memory takes, which any loader must do.
double FreshRead(const std::vector<std::string>& arguments);
// The most memory that loading the file and saving it again takes, in bytes.
double FreshPeakOfLoadAndSave(const std::vector<std::string>& arguments);

// The most memory that the work holds at one time beyond what the process held before, in bytes.
double PeakMemory(const std::function<void()>& work);

// Handles events until the windows have nothing left to do.
void SettleWindows();

// Handles events until the window has been painted; false if that took longer than seconds.
bool WaitForPaint(wxWindow* window, const std::function<void()>& cause, double seconds = 10);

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

// Keeps the compiler from leaving out work whose result nothing reads.
template <typename T>
void KeepResult(const T& value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

// Loading in a fresh process against reading the file into fresh memory there; saving through the
// program's safe save against writing, syncing and renaming the bytes; saving into the page cache
// against writing the bytes there; and the peak of memory of loading and saving against the file's
// size.
void CompareLoadAndSave(const std::string& benchmark, const char* documentClass,
                        const std::string& bytes);

// Each editor's benchmarks, which print their lines.
void ShapesBenchmarks();
void SoundsBenchmarks();
void PhysicsBenchmarks();
// The most memory that showing large bitmaps of the given width, height and count takes beyond
// what showing one of 1 x 1 pixel does, in bytes.
double FreshPeakWhileShowing(const std::vector<std::string>& arguments);
