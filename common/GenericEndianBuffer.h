#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

// A fixed run of bytes with a cursor. An access that does not fit is refused with a line on the
// standard error stream: it changes nothing, and a refused read yields 0. A loader that must notice
// truncated data asks Holds or Remaining first.
class GenericEndianBuffer {
public:
    // Owns `size` bytes, which are not cleared. A large buffer starts on a page boundary, where
    // the kernel copies a file into it fastest.
    explicit GenericEndianBuffer(std::uint32_t size);
    // Borrows memory that the caller keeps alive.
    GenericEndianBuffer(std::uint8_t* data, std::uint32_t size);

    GenericEndianBuffer(const GenericEndianBuffer&) = delete;
    GenericEndianBuffer& operator=(const GenericEndianBuffer&) = delete;

    std::uint8_t* Data() const { return mData; }
    std::uint32_t Size() const { return mSize; }
    std::uint32_t Position() const { return static_cast<std::uint32_t>(mPosition - mData); }
    std::uint32_t Remaining() const { return mSize - Position(); }

    // Whether `length` bytes at `offset` lie inside the buffer; false for negative numbers.
    bool Holds(std::int64_t offset, std::int64_t length) const
    {
        return offset >= 0 && length >= 0 && length <= mSize - offset;
    }

    // Refuses Size() itself: only reading and writing take the cursor to the very end.
    void Position(std::uint32_t offset);

    std::int8_t ReadChar() { return static_cast<std::int8_t>(ReadUChar()); }
    std::uint8_t ReadUChar();
    void ReadBlock(std::size_t length, std::uint8_t* destination);
    // Passes over the next `length` bytes and lends them out; empty when refused.
    std::span<const std::uint8_t> ReadSpan(std::size_t length);
    void Skip(std::size_t length) { ReadSpan(length); }

    void WriteChar(char value) { WriteUChar(static_cast<std::uint8_t>(value)); }
    void WriteUChar(std::uint8_t value);
    void Write4CharCode(char a, char b, char c, char d);
    void WriteBlock(std::size_t length, const void* source);
    void WriteZeroes(std::size_t count);
    // Passes over the next `length` bytes for the caller to fill; empty when refused.
    std::span<std::uint8_t> WriteSpan(std::size_t length);

    // The CRC-32 of ISO 3309 over the whole buffer, wherever the cursor stands.
    std::uint32_t CalculateCRC() const;

protected:
    template <typename Integer, std::endian order>
    Integer ReadInteger(const char* className)
    {
        std::uint32_t value = 0;
        if (const std::uint8_t* bytes = Advance(sizeof(Integer), className, "read")) {
            for (std::size_t i = 0; i < sizeof(Integer); ++i)
                value |= std::uint32_t{bytes[i]} << Shift<Integer, order>(i);
        }
        return static_cast<Integer>(value);
    }

    template <typename Integer, std::endian order>
    void WriteInteger(const char* className, Integer value)
    {
        if (std::uint8_t* bytes = Advance(sizeof(Integer), className, "write")) {
            for (std::size_t i = 0; i < sizeof(Integer); ++i)
                bytes[i] = static_cast<std::uint8_t>(value >> Shift<Integer, order>(i));
        }
    }

private:
    template <typename Integer, std::endian order>
    static constexpr std::size_t Shift(std::size_t byte)
    {
        return 8 * (order == std::endian::big ? sizeof(Integer) - 1 - byte : byte);
    }

    // Moves the cursor over `length` bytes and returns the first of them, or null when refused.
    std::uint8_t* Advance(std::size_t length, const char* className, const char* access)
    {
        if (length > Remaining()) {
            ReportRefusal(className, access);
            return nullptr;
        }
        mPosition += length;
        return mPosition - length;
    }

    static void ReportRefusal(const char* className, const char* access);

    struct Release {
        std::align_val_t alignment;
        void operator()(std::uint8_t* data) const { ::operator delete[](data, alignment); }
    };

    using OwnedMemory = std::unique_ptr<std::uint8_t[], Release>;

    static OwnedMemory Allocate(std::uint32_t size);

    OwnedMemory mOwnsData; // null when the memory is borrowed
    std::uint8_t* mData;
    std::uint8_t* mPosition;
    std::uint32_t mSize;
};
