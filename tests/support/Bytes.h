#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Big-endian bytes laid out by hand, with none of the program's code:
//     Bytes().Text("snd2").U16({2, 1}).PadTo(260)
class Bytes : public std::vector<std::uint8_t> {
public:
    using vector::vector;

    Bytes& U8(std::initializer_list<std::int64_t> values) { return Numbers(1, values); }
    Bytes& U16(std::initializer_list<std::int64_t> values) { return Numbers(2, values); }
    Bytes& U32(std::initializer_list<std::int64_t> values) { return Numbers(4, values); }
    Bytes& Text(std::string_view text);
    Bytes& Append(const Bytes& other);
    Bytes& Zeros(std::size_t count) { return PadTo(size() + count); }
    // Also cuts, if there is more already.
    Bytes& PadTo(std::size_t length);

    // These overwrite what is there.
    Bytes& Put8(std::size_t offset, std::int64_t value) { return Put(offset, 1, value); }
    Bytes& Put16(std::size_t offset, std::int64_t value) { return Put(offset, 2, value); }
    Bytes& Put32(std::size_t offset, std::int64_t value) { return Put(offset, 4, value); }

    std::int16_t Get16(std::size_t offset) const;
    std::int32_t Get32(std::size_t offset) const;
    Bytes Slice(std::size_t offset, std::size_t length) const;

    std::string String() const { return {begin(), end()}; }
    std::istringstream Stream() const { return std::istringstream(String()); }

    // What `write` puts into the std::ostream that it is given.
    template <typename Writer>
    static Bytes WrittenBy(Writer write)
    {
        std::ostringstream stream;
        write(stream);
        return Bytes().Text(stream.str());
    }

private:
    Bytes& Numbers(int width, std::initializer_list<std::int64_t> values);
    Bytes& Put(std::size_t offset, int width, std::int64_t value);
};

// The file that the document would save.
template <typename Document>
Bytes Saved(Document& document)
{
    return Bytes::WrittenBy([&](std::ostream& stream) { document.SaveObject(stream); });
}

// Loads the bytes into the document; true if it took them.
template <typename Document>
bool Load(Document& document, const Bytes& bytes)
{
    std::istringstream stream = bytes.Stream();
    document.LoadObject(stream);
    return document.IsGood();
}
