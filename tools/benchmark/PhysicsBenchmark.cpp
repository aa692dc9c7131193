#include "physics/model/PhysicsDocument.h"
#include "tools/benchmark/Measure.h"
#include "tools/samples/PhysicsSample.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/treectrl.h>

#include <map>
#include <memory>
#include <sstream>

namespace {

using Lists = std::map<int, wxArrayString>; // by the choice's identifier

void SelectEveryItem(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    wxTreeItemIdValue cookie = nullptr;
    for (auto item = tree->GetFirstChild(parent, cookie); item; item = tree->GetNextSibling(item)) {
        tree->SelectItem(item);
        SelectEveryItem(tree, item);
    }
}

// What the choices hold once every form has been shown.
Lists FullLists(const ScratchFile& file)
{
    wxDocument* document = OpenDocument(file);
    wxTreeCtrl* tree = ControlsBelow<wxTreeCtrl>(document->GetDocumentWindow()).front();
    SelectEveryItem(tree, tree->GetRootItem());
    Lists lists;
    for (const wxChoice* choice : ControlsBelow<wxChoice>(document->GetDocumentWindow()))
        lists[choice->GetId()] = choice->GetStrings();
    CloseDocument(document);
    return lists;
}

// Seconds until the window is up, with these lists filled while it is being built.
double TimeOpening(const ScratchFile& file, Lists lists)
{
    // A form is hidden as soon as it is built, long before the window appears.
    const auto fillWhenHidden = [&](wxShowEvent& event) {
        if (const auto list = lists.extract(event.GetId())) {
            auto* choice = static_cast<wxChoice*>(event.GetEventObject());
            choice->Set(list.mapped());
            choice->GetBestSize(); // without a stand-in item, the full list would be measured
        }
    };
    wxTheApp->Bind(wxEVT_SHOW, fillWhenHidden);
    wxDocument* document = nullptr;
    const double seconds = Time([&] {
        document = OpenDocument(file);
        SettleWindows();
    });
    wxTheApp->Unbind(wxEVT_SHOW, fillWhenHidden);
    wxASSERT_MSG(lists.empty(), "a list was never filled");
    CloseDocument(document);
    return seconds;
}

// Opening the sample in a window. The baseline is the least that opening must do: load a document
// from the file, with no window. The ratio is thus what the window costs on top of the file.
// "against_eager_lists" compares opening with opening while every form's lists are filled up front,
// rather than when the form is first shown; it is no floor, and below 1 it says what that saves.
void PhysicsOpen(benchmark::State& state)
{
    std::ostringstream sample;
    WritePhysicsSample(sample);
    const ScratchFile file(sample.str());
    const Lists lists = FullLists(file);
    // Loading takes a thousandth of the time that the window does.
    constexpr int kLoads = 25;
    const Timing load = ShortestOf(kLoads, [&] {
        std::unique_ptr<PhysicsDocument> document;
        return Time([&] {
            document = std::make_unique<PhysicsDocument>();
            if (!document->DoOpenDocument(file.Path()))
                state.SkipWithError("the file did not load");
        });
    });
    ReportRatio(state, [&] { return TimeOpening(file, {}); }, load,
                {{"against_eager_lists", [&] { return TimeOpening(file, lists); }}});
}
BENCHMARK(PhysicsOpen)->Apply(Repeated)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
