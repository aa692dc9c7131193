/*
 * Moves colours between a table and two palette formats, a binary one of fixed size and a text one
 * with a colour on each line. The constructor picks the reader by extension, and the readers
 * append as they go, so a refused file leaves the table empty. The savers write layouts that these
 * readers accept.
 */
#include "common/Files.h"
#include "shapes/model/ShapesColorTable.h"

#include <wx/log.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr std::uint32_t kActColorsSize = 3 * ShapesColorTable::kPaletteSize;
// 768 bytes of colours, then two 16-bit numbers, the first being the colour count.
constexpr std::uint32_t kActFileSize = kActColorsSize + 4;

// The colour that a line begins with: three unsigned numbers, each clamped to 255.
std::optional<ShapesColor::Rgb> ParseGimpColor(std::string_view line)
{
    const auto startsWithDigit = [&] { return !line.empty() && line[0] >= '0' && line[0] <= '9'; };
    ShapesColor::Rgb rgb{};
    for (std::uint8_t& channel : rgb) {
        // A blank line gives npos, cut here to the line's size so that the removal stays within
        // it.
        line.remove_prefix(std::min(line.find_first_not_of(" \t\v\f\r"), line.size()));
        if (!startsWithDigit())
            return std::nullopt;
        // Clamping after each digit keeps a long number from overflowing: 999 goes 9, 99, 255.
        for (; startsWithDigit(); line.remove_prefix(1))
            channel = std::min(channel * 10 + (line[0] - '0'), 255);
    }
    return rgb;
}

} // namespace

ShapesColorTable::ShapesColorTable(std::istream& stream, const wxString& extension)
{
    if (extension == "act")
        ReadPhotoshop(stream);
    else if (extension == "gpl")
        ReadGimp(stream);
}

void ShapesColorTable::ReadPhotoshop(std::istream& stream)
{
    // A longer file is read as its first 772 bytes; an unknown length counts as 0 and is refused.
    const std::uint32_t size = std::min(StreamLength(stream).value_or(0), kActFileSize);
    if (size != kActColorsSize && size != kActFileSize) {
        wxLogError("This Adobe Color Table file has an invalid size: will not try to load it.");
        return;
    }
    BigEndianBuffer buffer(size);
    if (!ReadBuffer(stream, 0, buffer))
        return;

    const auto colors = buffer.ReadSpan(kActColorsSize);
    // Reading the colours first has brought the cursor to the count. A file of 768 bytes has none.
    const int count =
        size == kActFileSize ? std::min<int>(buffer.ReadUShort(), kPaletteSize) : kPaletteSize;
    for (int i = 0; i < count; ++i)
        AppendColor({colors[3 * i], colors[3 * i + 1], colors[3 * i + 2]});
}

void ShapesColorTable::ReadGimp(std::istream& stream)
{
    for (std::string line; ColorCount() < kPaletteSize && std::getline(stream, line);) {
        if (const auto rgb = ParseGimpColor(line))
            AppendColor(*rgb);
    }
}

int ShapesColorTable::SaveToGimp(const wxString& path) const
{
    const auto write = [this](std::ostream& stream) {
        stream << "GIMP Palette\nName: Vantorel exported palette\n#\n";
        for (const ShapesColor& color : mColors) {
            const auto [red, green, blue] = color.GetRgb();
            stream << int{red} << ' ' << int{green} << ' ' << int{blue} << '\n';
        }
    };
    return SaveFile(path, write) ? -1 : 0;
}

int ShapesColorTable::SaveToPhotoshop(const wxString& path) const
{
    BigEndianBuffer buffer(kActFileSize);
    // Slots past the last colour are black, so the size stays fixed and the count tells which are
    // real.
    for (int i = 0; i < kPaletteSize; ++i) {
        const auto rgb = i < ColorCount() ? mColors[i].GetRgb() : ShapesColor::Rgb{};
        buffer.WriteBlock(rgb.size(), rgb.data());
    }
    buffer.WriteShort(ColorCount());
    buffer.WriteShort(0);
    return SaveFile(path, buffer) ? -1 : 0;
}
