/*
 * Builds, loads and saves a table's colours, which are stored as bare records without a count, so
 * that whoever loads them must supply it.
 */
#include "shapes/model/ShapesColorTable.h"

#include "shapes/model/PatchTags.h"

#include <wx/log.h>

void ShapesColorTable::AppendColor(const ShapesColor::Rgb& rgb)
{
    // A new colour's value is its position, taken before it is added.
    ShapesColor color(0, 0, 0, ColorCount());
    color.SetRgb(rgb);
    mColors.push_back(color);
}

void ShapesColorTable::PadWithBlack(int count)
{
    while (ColorCount() < count)
        AppendColor({0, 0, 0});
}

// The two ends stay as they are. From 0 at index 2 to 1000 at index 6, index 3 becomes 0 + 1 *
// 1000 / 4 = 250. With no index in between, nothing is divided.
void ShapesColorTable::MakeGradient(int first, int last)
{
    for (const auto channel : {&ShapesColor::mRed, &ShapesColor::mGreen, &ShapesColor::mBlue}) {
        for (int i = first + 1; i < last; ++i) {
            const int from = mColors[first].*channel;
            const int to = mColors[last].*channel;
            mColors[i].*channel = from + (i - first) * (to - from) / (last - first);
        }
    }
}

BigEndianBuffer& ShapesColorTable::LoadObject(BigEndianBuffer& buffer, std::int64_t offset,
                                              int count, DecodeBudget& budget)
{
    const std::int64_t size = std::int64_t{ShapesColor::kRecordSize} * count;
    if (count != 0 && !buffer.Holds(offset, size)) {
        wxLogError("[ShapesColorTable] Colors run past the end of the data");
        return buffer;
    }
    // Charged before the colours are allocated.
    if (!budget.Spend(size))
        return buffer;

    // An empty table may start at the very end of the data, where there is no byte to move to.
    if (buffer.Holds(offset, 1))
        buffer.Position(offset);
    mColors.assign(count, ShapesColor(mVerbose));
    for (ShapesColor& color : mColors)
        color.LoadObject(buffer);
    mGoodData = true;
    return buffer;
}

BigEndianBuffer& ShapesColorTable::SaveObject(BigEndianBuffer& buffer) const
{
    for (const ShapesColor& color : mColors)
        color.SaveObject(buffer);
    return buffer;
}

void ShapesColorTable::SavePatch(BigEndianBuffer& buffer, int index) const
{
    // No count is written: the reader takes it from the definition that came before.
    buffer.WriteULong(kColorTableTag);
    buffer.WriteLong(index);
    SaveObject(buffer);
}
