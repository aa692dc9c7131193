#pragma once

#include "shapes/model/DecodeBudget.h"
#include "shapes/model/ShapesColor.h"

#include <wx/string.h>

#include <iosfwd>
#include <vector>

// The colours among which a bitmap's pixels choose by position.
class ShapesColorTable : public ShapesElement {
public:
    // A pixel is one byte, so this is as far as pictures and palette files reach into a table.
    static constexpr int kPaletteSize = 256;

    explicit ShapesColorTable(bool verbose = false) : ShapesElement(verbose) {}
    // Reads a palette file with the extension "act" or "gpl"; the table is empty if it cannot.
    ShapesColorTable(std::istream& stream, const wxString& extension);

    bool operator==(const ShapesColorTable& other) const { return mColors == other.mColors; }

    int ColorCount() const { return static_cast<int>(mColors.size()); }
    ShapesColor& GetColor(int position) { return mColors[position]; }
    const ShapesColor& GetColor(int position) const { return mColors[position]; }

    // The new colour's value byte is its position.
    void AppendColor(const ShapesColor::Rgb& rgb);
    void PadWithBlack(int count);
    // Blends the colours that lie between two positions.
    void MakeGradient(int first, int last);

    std::int64_t RecordSize() const
    {
        return std::int64_t{ShapesColor::kRecordSize} * ColorCount();
    }
    std::int64_t DecodedSize() const { return RecordSize(); }
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer, std::int64_t offset, int count,
                                DecodeBudget& budget);
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const;
    std::int64_t SizeInPatch() const { return 8 + RecordSize(); }
    void SavePatch(BigEndianBuffer& buffer, int index) const;

    // 0 when the whole file was written, otherwise -1.
    [[nodiscard]] int SaveToGimp(const wxString& path) const;
    [[nodiscard]] int SaveToPhotoshop(const wxString& path) const;

private:
    void ReadPhotoshop(std::istream& stream);
    void ReadGimp(std::istream& stream);

    std::vector<ShapesColor> mColors;
};
