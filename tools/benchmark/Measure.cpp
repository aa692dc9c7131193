/*
 * Times work, measures its memory, and prints each median beside that of a floor or comparison.
 * Measurements are functions returning seconds or bytes, which Medians runs in turn and the print
 * functions convert to milliseconds or megabytes. Those that need a process without warm memory go
 * through InFreshProcess, which starts this program again and reads one number from its output;
 * there 0 stands for failure. CompareLoadAndSave puts these together for one document class, using
 * a single scratch file for all its steps.
 */
#include "tools/benchmark/Measure.h"

#include "common/BigEndianBuffer.h"
#include "common/BinaryDocument.h"
#include "common/Files.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr double kMegabyte = 1024 * 1024;

// Needs at least one value. Of five sorted values it takes the third; of an even number, the upper
// of the middle two.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The figure as the table shows it, from seconds or bytes.
double Shown(Unit unit, double value)
{
    // 0.0125 seconds are shown as 12.50, and 3145728 bytes as 3.00.
    return unit == Unit::kMilliseconds ? 1000 * value : value / kMegabyte;
}

const char* UnitName(Unit unit)
{
    return unit == Unit::kMilliseconds ? "ms" : "MB";
}

std::unique_ptr<BinaryDocument> NewDocument(const std::string& className)
{
    // Finds the class by its name at run time. The cast below is unchecked, so the name must
    // belong to a class derived from BinaryDocument.
    const wxClassInfo* documentClass = wxClassInfo::FindClass(className);
    if (!documentClass)
        return nullptr;
    return std::unique_ptr<BinaryDocument>(
        static_cast<BinaryDocument*>(documentClass->CreateObject()));
}

// A line of the kernel's account of this process, such as "VmHWM:", in bytes.
double MemoryInUse(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    // Stops after the name, so that the next word is the number: "VmHWM: 2048 kB" gives 2097152.
    // If the name is not found, the stream has failed and the result is 0.
    while (status >> word && word != name) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return 1024 * kilobytes;
}

// The least that the program's save must do: write the bytes to a new file beside the old one,
// sync it, rename it over the old one, and sync the folder.
bool WriteSyncAndRename(const std::string& bytes, const std::filesystem::path& target)
{
    // In the same folder, because a rename replaces a file in one step only within a file system.
    const std::filesystem::path temporary = target.string() + ".new";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return false;
    bool done = true;
    // One write may take fewer bytes than it was given, so the loop goes on from where the last
    // one ended.
    for (std::size_t written = 0; done && written < bytes.size();) {
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        done = count > 0;
        written += done ? count : 0;
    }
    // The rename comes last and only if all before it succeeded, so an incomplete file never
    // replaces the target.
    done = fsync(file) == 0 && close(file) == 0 && done &&
           std::rename(temporary.c_str(), target.c_str()) == 0;
    // The new name is an entry in the folder, which needs a sync of its own to be on the disk.
    const int folder = open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    return folder >= 0 && fsync(folder) == 0 && close(folder) == 0 && done;
}

// Writes over what the last repetition left, so that the file never grows.
double TimeWritingToCache(const ScratchFile& file, const std::function<void(std::ostream&)>& write)
{
    // Opening and truncating stay outside the timed part. The flush is inside it, since otherwise
    // bytes could still lie in the stream's own buffer; nothing is synced, so the disk is not
    // waited for.
    std::ofstream stream(file.NativePath(), std::ios::binary | std::ios::trunc);
    return Time([&] {
        write(stream);
        stream.flush();
    });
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
        // This clock stands still while the thread sleeps, and leaves out work done on other
        // threads.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return std::chrono::duration<double>(now() - start).count();
}

std::pair<double, double> Medians(const Measurement& subject, const Measurement& other,
                                  int repetitions)
{
    std::vector<double> subjects;
    std::vector<double> others;
    for (int i = 0; i < repetitions; ++i) {
        subjects.push_back(subject());
        others.push_back(other());
    }
    // Each side is sorted by itself, so the two medians may stem from different repetitions.
    return {Median(subjects), Median(others)};
}

void PrintHeading()
{
    std::printf("%-64s %12s %12s %7s  %s\n", "benchmark", "median", "floor", "ratio",
                "floor, or what it is compared with");
}

void PrintAgainstFloor(const std::string& benchmark, Unit unit, std::pair<double, double> medians,
                       const std::string& floor)
{
    // The ratio is taken from the raw values: 10 ms against a floor of 4 ms prints 2.50.
    const auto [subject, least] = medians;
    std::printf("%-64s %9.2f %s %9.2f %s %7.2f  %s\n", benchmark.c_str(), Shown(unit, subject),
                UnitName(unit), Shown(unit, least), UnitName(unit), subject / least, floor.c_str());
    // Output to a pipe or file is buffered in blocks; the flush shows each line as soon as it is
    // measured.
    std::fflush(stdout);
}

void PrintAgainstComparison(const std::string& benchmark, Unit unit,
                            std::pair<double, double> medians, const std::string& comparison)
{
    const auto [subject, other] = medians;
    // With no floor there is no ratio: both columns get a dash, and the other median follows the
    // description.
    std::printf("%-64s %9.2f %s %12s %7s  %s: %.2f %s\n", benchmark.c_str(), Shown(unit, subject),
                UnitName(unit), "-", "-", comparison.c_str(), Shown(unit, other), UnitName(unit));
    std::fflush(stdout);
}

void PrintFailure(const std::string& benchmark, const std::string& reason)
{
    std::printf("%-64s failed: %s\n", benchmark.c_str(), reason.c_str());
    std::fflush(stdout);
}

ScratchFile::ScratchFile(const std::string& bytes) : mPath(CreateTemporaryFile("vantorel"))
{
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // the constructor returns.
    std::ofstream(NativePath(), std::ios::binary) << bytes;
}

ScratchFile::~ScratchFile()
{
    // Goes by path, so it also removes a file that a save has since renamed into this place.
    wxRemoveFile(mPath);
}

std::string ScratchFile::NativePath() const
{
    return ::NativePath(mPath).string();
}

double InFreshProcess(const std::vector<std::string>& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's writing end, so what it prints arrives
    // here.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> words{"/proc/self/exe", kFreshArgument};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into the strings of words, which must therefore be complete before this
    // and outlive the spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read below ends only when no writing end is left open, so this process must close its
    // own first. If nothing was spawned, the read then ends at once.
    close(output[1]);
    std::string printed;
    char block[64];
    // Reads to the end before waiting for the child, which could otherwise block on a full pipe
    // and never exit.
    for (ssize_t count = 0; (count = read(output[0], block, sizeof block)) > 0;)
        printed.append(block, count);
    close(output[0]);
    int status = 0;
    // The child's number is valid only after a successful spawn, so that is tested before waitpid.
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    return std::strtod(printed.c_str(), nullptr);
}

double FreshLoad(const std::vector<std::string>& arguments)
{
    // Created before the clock starts, so only the opening is timed. An unknown class gives null
    // and so the result 0.
    const auto document = NewDocument(arguments.at(0));
    bool loaded = false;
    const double seconds = Time([&] {
        loaded = document && document->DoOpenDocument(PathText(arguments.at(1)).value_or(""));
    });
    return loaded ? seconds : 0;
}

double FreshRead(const std::vector<std::string>& arguments)
{
    bool read = false;
    // Opening the file, allocating the buffer and filling it all count towards the floor.
    const double seconds = Time([&] {
        std::ifstream stream = OpenFile(PathText(arguments.at(0)).value_or(""));
        BigEndianBuffer memory(StreamLength(stream).value_or(0));
        read = ReadBuffer(stream, 0, memory);
    });
    return read ? seconds : 0;
}

double FreshPeakOfLoadAndSave(const std::vector<std::string>& arguments)
{
    const wxString path = PathText(arguments.at(1)).value_or("");
    bool done = false;
    const double peak = PeakMemory([&] {
        // The document lives and dies inside the measured work; its memory still counts, because
        // the peak does not fall when memory is freed.
        const auto document = NewDocument(arguments.at(0));
        done = document && document->DoOpenDocument(path) && document->DoSaveDocument(path);
    });
    return done ? peak : 0;
}

double PeakMemory(const std::function<void()>& work)
{
    // Gives the process's free memory back and forgets its peak, so that VmHWM starts from VmRSS.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    // Read after the reset and before the work: with 40 MB held now and a peak of 65 MB later, the
    // result is 25 MB.
    const double before = MemoryInUse("VmRSS:");
    work();
    return MemoryInUse("VmHWM:") - before;
}

void SettleWindows()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Handling events can queue new ones, so it yields at least once and again while any are
    // pending.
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
            // Paints of other windows, children included, do not count. Event_Skip lets the event
            // go on to its usual handlers.
            mPainted |= event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == mWindow;
            return Event_Skip;
        }

        const wxWindow* mWindow;
        bool mPainted = false;
    };

    // Must be in place before the cause runs, as that may already paint the window.
    const PaintWatch watch(window);
    cause();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    constexpr unsigned long kStepMilliseconds = 100;
    // Each wait is at most 100 ms, so the deadline is noticed soon even if no event comes.
    while (!watch.mPainted && std::chrono::steady_clock::now() < deadline)
        wxEventLoopBase::GetActive()->DispatchTimeout(kStepMilliseconds);
    return watch.mPainted;
}

wxDocument* OpenDocument(const ScratchFile& file)
{
    return wxDocManager::GetDocumentManager()->CreateDocument(file.Path(), wxDOC_SILENT);
}

void CloseDocument(wxDocument* document)
{
    wxDocManager::GetDocumentManager()->CloseDocument(document);
    // The idle pass deletes the closed windows; what follows from that is then handled before the
    // next measurement.
    wxTheApp->ProcessIdle();
    SettleWindows();
}

void CompareLoadAndSave(const std::string& benchmark, const char* documentClass,
                        const std::string& bytes)
{
    const ScratchFile file(bytes);
    const std::string path = file.NativePath();
    const Measurement open = [&] { return InFreshProcess({"load", documentClass, path}); };
    const Measurement read = [&] { return InFreshProcess({"read", path}); };
    const auto opened = Medians(open, read);
    // Failed runs count as 0 and sort to the front, so a median of 0 means that at least three of
    // the five failed.
    if (opened.first > 0 && opened.second > 0)
        PrintAgainstFloor("first open: " + benchmark, Unit::kMilliseconds, opened,
                          "read into new memory; in a fresh process each");
    else
        PrintFailure("first open: " + benchmark, "the file did not load");

    const auto document = NewDocument(documentClass);
    if (!document || !document->DoOpenDocument(file.Path())) {
        PrintFailure("save: " + benchmark, "the file did not load");
        return;
    }
    // Shared by both measurements below: one failed save or write on either side turns the whole
    // line into a failure.
    bool done = true;
    const Measurement save = [&] {
        return Time([&] { done &= document->DoSaveDocument(file.Path()); });
    };
    const Measurement write = [&] {
        return Time([&] { done &= WriteSyncAndRename(bytes, path); });
    };
    const auto saved = Medians(save, write);
    if (done)
        PrintAgainstFloor("save: " + benchmark, Unit::kMilliseconds, saved,
                          "write, fsync, rename and folder sync");
    else
        PrintFailure("save: " + benchmark, "the file could not be saved");

    const Measurement saveToCache = [&] {
        // SaveObject writes straight to the stream, without the replacing of the file that
        // DoSaveDocument is measured with above.
        return TimeWritingToCache(file, [&](std::ostream& out) { document->SaveObject(out); });
    };
    const Measurement writeToCache = [&] {
        return TimeWritingToCache(file, [&](std::ostream& out) { out << bytes; });
    };
    PrintAgainstFloor("save, page cache only: " + benchmark, Unit::kMilliseconds,
                      Medians(saveToCache, writeToCache), "write into the page cache");

    // Medians runs the floor last, so the file holds the given bytes again when the first of these
    // processes opens it.
    const Measurement peak = [&] { return InFreshProcess({"peak", documentClass, path}); };
    // A constant, so its median is the size itself: a peak of 30 MB for a file of 10 MB prints the
    // ratio 3.00.
    const Measurement size = [&] { return static_cast<double>(bytes.size()); };
    const auto peaks = Medians(peak, size);
    if (peaks.first > 0)
        PrintAgainstFloor("peak memory, open and save: " + benchmark, Unit::kMegabytes, peaks,
                          "the file's size; in a fresh process each");
    else
        PrintFailure("peak memory, open and save: " + benchmark, "the file did not load");
}
