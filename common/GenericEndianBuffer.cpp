/*
 * Reads and writes a fixed run of bytes through one cursor. Blocks and zeroes go through ReadSpan
 * or WriteSpan, single bytes through the integer templates, and both ways lead to Advance, which
 * checks the length before the cursor moves or a byte is touched. CalculateCRC alone works on the
 * whole buffer and leaves the cursor out of account.
 */
#include "common/GenericEndianBuffer.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

constexpr const char* kClassName = "GenericEndianBuffer";
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;

// Built at compile time: each entry is what a byte value becomes after eight shifts, lowest bit
// first. For 128, seven shifts bring it down to 1 and the eighth gives 0xEDB88320.
constexpr auto crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t entry = i;
        for (int step = 0; step < 8; ++step)
            entry = (entry >> 1) ^ ((entry & 1) ? kCrcPolynomial : 0);
        table[i] = entry;
    }
    return table;
}();

// Memory that starts a few bytes past a page boundary takes a file's bytes from the kernel at a
// third of the speed, and the allocator hands out large blocks just so.
constexpr std::uint32_t kLargeSize = 64 * 1024;
constexpr std::size_t kPageSize = 4096;

} // namespace

GenericEndianBuffer::OwnedMemory GenericEndianBuffer::Allocate(std::uint32_t size)
{
    // Release keeps this alignment, since aligned memory must be freed with the alignment it was
    // allocated with. 65535 bytes get the default, 65536 a page.
    const std::align_val_t alignment{size < kLargeSize ? __STDCPP_DEFAULT_NEW_ALIGNMENT__
                                                       : kPageSize};
    return {static_cast<std::uint8_t*>(::operator new[](size, alignment)), Release{alignment}};
}

// mData reads mOwnsData, so mOwnsData must stay declared before it in the class.
GenericEndianBuffer::GenericEndianBuffer(std::uint32_t size)
    : mOwnsData(Allocate(size)), mData(mOwnsData.get()), mPosition(mData), mSize(size)
{
}

GenericEndianBuffer::GenericEndianBuffer(std::uint8_t* data, std::uint32_t size)
    : mData(data), mPosition(data), mSize(size)
{
}

void GenericEndianBuffer::Position(std::uint32_t offset)
{
    if (offset < mSize) {
        mPosition = mData + offset;
        return;
    }
    std::cerr << kClassName << ": attempted to position beyond buffer limits (" << offset << "/"
              << mSize - 1 << ")\n";
}

std::uint8_t GenericEndianBuffer::ReadUChar()
{
    return ReadInteger<std::uint8_t, std::endian::big>(kClassName);
}

void GenericEndianBuffer::ReadBlock(std::size_t length, std::uint8_t* destination)
{
    const auto bytes = ReadSpan(length);
    // A refused read gives an empty span, so the destination keeps what it held.
    std::copy_n(bytes.data(), bytes.size(), destination);
}

std::span<const std::uint8_t> GenericEndianBuffer::ReadSpan(std::size_t length)
{
    const std::uint8_t* bytes = Advance(length, kClassName, "read");
    // A length of 0 also gives an empty span, so emptiness means refusal only when some bytes were
    // asked for.
    return {bytes, bytes ? length : 0};
}

void GenericEndianBuffer::WriteUChar(std::uint8_t value)
{
    WriteInteger<std::uint8_t, std::endian::big>(kClassName, value);
}

void GenericEndianBuffer::Write4CharCode(char a, char b, char c, char d)
{
    // Written as one block, so the four characters go in together or not at all.
    const std::array code{a, b, c, d};
    WriteBlock(code.size(), code.data());
}

void GenericEndianBuffer::WriteBlock(std::size_t length, const void* source)
{
    const auto bytes = WriteSpan(length);
    std::copy_n(static_cast<const std::uint8_t*>(source), bytes.size(), bytes.data());
}

void GenericEndianBuffer::WriteZeroes(std::size_t count)
{
    const auto bytes = WriteSpan(count);
    std::fill_n(bytes.data(), bytes.size(), std::uint8_t{0});
}

std::span<std::uint8_t> GenericEndianBuffer::WriteSpan(std::size_t length)
{
    std::uint8_t* bytes = Advance(length, kClassName, "write");
    return {bytes, bytes ? length : 0};
}

std::uint32_t GenericEndianBuffer::CalculateCRC() const
{
    std::uint32_t crc = 0xFFFFFFFF;
    // Bytes never written are counted too, so fill the buffer first. With no bytes, the result is
    // 0.
    for (const std::uint8_t byte : std::span(mData, mSize))
        crc = crc_table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void GenericEndianBuffer::ReportRefusal(const char* className, const char* access)
{
    std::cerr << className << ": attempted " << access << " beyond buffer limits\n";
}
