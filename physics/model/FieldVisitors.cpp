/*
 * Converts the fields whose form in the file differs from that in memory: fixed point, angles, and
 * the word that packs a collection with its color table.
 */
#include "physics/model/FieldVisitors.h"

#include "common/Numbers.h"
#include "physics/model/Encodings.h"

namespace {

// The collection fills the low five bits, so collection 3 with color table 2 is 2 << 5 | 3 = 67.
constexpr int kColorTableShift = 5;
constexpr std::uint16_t kNoCollectionWord = 0xFFFF;

} // namespace

void FieldReader::operator()(DumpLabel, double& value)
{
    value = FixedToReal(mBuffer.ReadLong());
}

void FieldReader::Angle(DumpLabel, double& degrees)
{
    degrees = AngleToDegrees(mBuffer.ReadShort());
}

void FieldReader::CollectionWord(DumpLabel, std::uint16_t& collection, DumpLabel,
                                 std::uint16_t& colorTable)
{
    const std::uint16_t word = mBuffer.ReadUShort();
    collection = word & kLastCollection;
    colorTable = (word >> kColorTableShift) & kLastColorTable;
}

void FieldWriter::Angle(DumpLabel, double degrees)
{
    mBuffer.WriteShort(DegreesToAngle(degrees));
}

void FieldWriter::CollectionWord(DumpLabel, std::uint16_t collection, DumpLabel,
                                 std::uint16_t colorTable)
{
    // Packing 31 and 7 would give 255, but "none" is written as 65535, which reads back as the
    // same pair.
    const bool none = collection == kLastCollection && colorTable == kLastColorTable;
    mBuffer.WriteUShort(none ? kNoCollectionWord : colorTable << kColorTableShift | collection);
}
