#include "tools/benchmark/Measure.h"

#include "common/BinaryDocument.h"
#include "common/Files.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::unique_ptr<BinaryDocument> Load(benchmark::State& state, const wxClassInfo* documentClass,
                                     const ScratchFile& file)
{
    std::unique_ptr<BinaryDocument> document(
        static_cast<BinaryDocument*>(documentClass->CreateObject()));
    if (!document->DoOpenDocument(file.Path()))
        state.SkipWithError("the file did not load");
    return document;
}

double TimeWriting(const std::function<void(std::ostream&)>& write)
{
    const ScratchFile file("");
    return Time([&] {
        std::ofstream stream(NativePath(file.Path()), std::ios::binary | std::ios::app);
        write(stream);
    });
}

} // namespace

double Time(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportRatio(benchmark::State& state, const std::function<double()>& subject,
                 const std::function<double()>& baseline)
{
    std::vector<double> subjectTimes;
    std::vector<double> baselineTimes;
    for ([[maybe_unused]] auto iteration : state) {
        subjectTimes.push_back(subject());
        baselineTimes.push_back(baseline());
    }
    if (subjectTimes.empty())
        return;
    state.counters["ms"] = 1000 * Median(subjectTimes);
    state.counters["baseline_ms"] = 1000 * Median(baselineTimes);
    state.counters["ratio"] = Median(subjectTimes) / Median(baselineTimes);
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
    // Both sides give their memory back to the system first, so that both pay for fresh pages.
    const ScratchFile file(bytes);
    const auto load = [&] {
        malloc_trim(0);
        std::unique_ptr<BinaryDocument> document;
        return Time([&] { document = Load(state, documentClass, file); });
    };
    const auto read = [&] {
        malloc_trim(0);
        std::unique_ptr<char[]> memory;
        return Time([&] {
            memory = std::make_unique_for_overwrite<char[]>(bytes.size());
            OpenFile(file.Path()).read(memory.get(), std::ssize(bytes));
        });
    };
    ReportRatio(state, load, read);
}

void CompareSaveWithWrite(benchmark::State& state, const wxClassInfo* documentClass,
                          const std::string& bytes)
{
    const auto document = Load(state, documentClass, ScratchFile(bytes));
    ReportRatio(
        state, [&] { return TimeWriting([&](std::ostream& out) { document->SaveObject(out); }); },
        [&] { return TimeWriting([&](std::ostream& out) { out << bytes; }); });
}

void SettleWindows()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    do {
        loop->Yield();
    } while (loop->Pending());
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
