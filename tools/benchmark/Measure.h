#pragma once

#include <wx/docview.h>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// Seconds that the work takes.
double Time(const std::function<void()>& work);

// Runs the two turn by turn, so that both meet the same machine; each returns the seconds that
// count. Reports the subject's median over the baseline's as the counter "ratio".
void ReportRatio(benchmark::State& state, const std::function<double()>& subject,
                 const std::function<double()>& baseline);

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

// Loading the file into a new document, against reading its bytes into fresh memory.
void CompareLoadWithRead(benchmark::State& state, const wxClassInfo* documentClass,
                         const std::string& bytes);

// Saving the loaded document to a file stream, against a plain write of its bytes.
void CompareSaveWithWrite(benchmark::State& state, const wxClassInfo* documentClass,
                          const std::string& bytes);

// Handles events until the windows have nothing left to do.
void SettleWindows();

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
