#include "physics/model/PhysicsDocument.h"
#include "tools/benchmark/Measure.h"
#include "tools/samples/PhysicsSample.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <vector>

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

// A legal file of about that size with chunk headers of 12 bytes. Between the first table and the
// other four, its chain runs through empty chunks whose headers lie 8 bytes apart, so that each
// one's length is the next one's tag, 0.
std::string ChainedFile(std::uint32_t size)
{
    constexpr std::uint32_t kWad = 128;
    constexpr std::uint32_t kDirectorySize = 10;
    constexpr std::uint32_t kHeaderSize = 12;
    constexpr std::uint32_t kStride = 8;

    // The header and the five tables, of one record each, of a saved file.
    std::ostringstream stream;
    PhysicsDocument(1, 1, 1, 1).SaveObject(stream);
    std::string saved = stream.str();
    BigEndianBuffer plain(reinterpret_cast<std::uint8_t*>(saved.data()), saved.size());
    std::vector<std::pair<std::uint32_t, std::span<const std::uint8_t>>> tables;
    std::uint32_t tablesSize = 0;
    plain.Position(kWad);
    while (plain.Remaining() > kDirectorySize) {
        const std::uint32_t tag = plain.ReadULong();
        plain.Skip(4); // the next offset
        const std::uint32_t length = plain.ReadULong();
        plain.Skip(4); // the data offset, which a shorter header leaves out
        tables.emplace_back(tag, plain.ReadSpan(length));
        tablesSize += kHeaderSize + length;
    }

    const std::uint32_t links = (size - kWad - tablesSize - 4 - kDirectorySize) / kStride;
    BigEndianBuffer file(kWad + tablesSize + kStride * links + 4 + kDirectorySize);
    std::copy_n(plain.Data(), kWad, file.Data());
    file.Position(72);
    file.WriteULong(file.Size() - kDirectorySize);
    file.Position(80);
    file.WriteShort(kHeaderSize);
    file.Position(kWad);
    const auto writeTable = [&](std::size_t index) {
        const auto& [tag, data] = tables[index];
        file.WriteULong(tag);
        const bool last = index + 1 == tables.size();
        file.WriteULong(last ? 0 : file.Position() - kWad + 8 + data.size());
        file.WriteULong(data.size());
        file.WriteBlock(data.size(), data.data());
    };
    writeTable(0); // the program knows a physics file by its first chunk
    for (std::uint32_t link = 1; link <= links; ++link) {
        file.WriteULong(0);
        file.WriteULong(file.Position() - kWad + (link == links ? 8 : 4));
    }
    file.WriteULong(0); // the last link's length
    for (std::size_t index = 1; index < tables.size(); ++index)
        writeTable(index);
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
    constexpr int kRecordsSize = MonsterDefinition::kSize + EffectDefinition::kSize +
                                 ProjectileDefinition::kSize + WeaponDefinition::kSize;
    std::ostringstream stream;
    const int records = kSize / kRecordsSize;
    PhysicsDocument(records, records, records, records).SaveObject(stream);
    const ScratchFile ordinary(stream.str());
    const ScratchFile chained(ChainedFile(stream.str().size()));
    const Measurement openChained = [&] {
        return InFreshProcess({"load", "PhysicsDocument", chained.NativePath()});
    };
    const Measurement openOrdinary = [&] {
        return InFreshProcess({"load", "PhysicsDocument", ordinary.NativePath()});
    };
    const auto medians = Medians(openChained, openOrdinary);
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
