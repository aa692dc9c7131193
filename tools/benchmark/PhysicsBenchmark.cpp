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

// Opening the sample in a window. No floor can be stated; the comparison is opening it while every
// form's lists are filled up front rather than when the form is first shown, and below the time of
// opening it says what that saves.
void PhysicsOpen()
{
    std::ostringstream sample;
    WritePhysicsSample(sample);
    const ScratchFile file(sample.str());
    const Lists lists = FullLists(file);
    PrintAgainstComparison(
        "open the physics sample in a window", Unit::kMilliseconds,
        Medians([&] { return TimeOpening(file, {}); }, [&] { return TimeOpening(file, lists); }),
        "every list filled up front");
}

// A legal file whose wad is a chain of empty chunks with headers of 12 bytes, each 8 bytes after
// the last, so that a chunk's length is the next one's tag, 0; then the five tables, of one record
// each, follow as chunks of their own.
std::string ChainedFile(std::uint32_t size)
{
    constexpr std::uint32_t kHeaderSize = 12;
    constexpr std::uint32_t kStride = 8;
    std::ostringstream stream;
    PhysicsDocument(1, 1, 1, 1).SaveObject(stream);
    const std::string tables = stream.str();
    BigEndianBuffer plain(reinterpret_cast<std::uint8_t*>(const_cast<char*>(tables.data())),
                          tables.size());

    constexpr std::uint32_t kWad = 128;
    constexpr std::uint32_t kDirectorySize = 10;
    constexpr std::uint32_t kPlainHeaderSize = 16;
    const std::uint32_t tablesSize = tables.size() - kWad - kDirectorySize - 5 * 4;
    const std::uint32_t links = (size - kWad - kDirectorySize - 4 - tablesSize) / kStride;
    const std::uint32_t firstTable = kStride * links + 4;
    BigEndianBuffer file(kWad + firstTable + tablesSize + kDirectorySize);
    plain.ReadBlock(kWad, file.Data());
    file.Position(72);
    file.WriteULong(file.Size() - kDirectorySize);
    file.Position(80);
    file.WriteShort(kHeaderSize);
    file.Position(kWad);
    for (std::uint32_t link = 1; link <= links; ++link) {
        file.WriteULong(0);
        file.WriteULong(link == links ? firstTable : kStride * link);
    }
    file.WriteULong(0);
    // The tables' chunks as saved, with the data offset left out of each header.
    plain.Position(kWad);
    while (plain.Remaining() > kDirectorySize) {
        const std::uint32_t tag = plain.ReadULong();
        const std::uint32_t next = plain.ReadULong();
        const std::uint32_t length = plain.ReadULong();
        plain.Skip(kPlainHeaderSize - kHeaderSize);
        file.WriteULong(tag);
        file.WriteULong(next == 0 ? 0 : file.Position() - kWad + 8 + length);
        file.WriteULong(length);
        file.WriteBlock(length, plain.ReadSpan(length).data());
    }
    file.WriteULong(kWad);
    file.WriteULong(file.Size() - kWad - kDirectorySize);
    file.WriteShort(0);
    return {reinterpret_cast<const char*>(file.Data()), file.Size()};
}

// Opening a chained file of 16 MB, in a fresh process each, against an ordinary one of its size
// whose five tables fill it.
void ChainedPhysicsFile()
{
    constexpr std::uint32_t kSize = 16 * 1024 * 1024;
    constexpr int kRecordsSize = 156 + 14 + 48 + 134;
    std::ostringstream stream;
    const int records = kSize / kRecordsSize;
    PhysicsDocument(records, records, records, records).SaveObject(stream);
    const ScratchFile ordinary(stream.str());
    const ScratchFile chained(ChainedFile(stream.str().size()));
    const auto medians = Medians(
        [&] {
            return InFreshProcess({"load", "PhysicsDocument", chained.NativePath()});
        },
        [&] {
            return InFreshProcess({"load", "PhysicsDocument", ordinary.NativePath()});
        });
    const std::string name = "first open: physics, 16 MB of chunks 8 bytes apart";
    if (medians.first > 0 && medians.second > 0)
        PrintAgainstFloor(name, Unit::kMilliseconds, medians,
                          "an ordinary file of its size (goal: 1.5 at most)");
    else
        PrintFailure(name, "a file did not load");
}

} // namespace

void PhysicsBenchmarks()
{
    PhysicsOpen();
    ChainedPhysicsFile();
}
