/*
 * Moves the fields of a record, one call at a time, between a byte buffer, memory and a text dump.
 * ForEachField makes the same calls on whichever visitor it is given, so a kind of field added to
 * one class is needed in the other two. Each visitor holds just a reference, so copies of it go on
 * from the same buffer or stream.
 */
#pragma once

// The three things that are done with a record's list of fields. A field's type decides its width
// in the file; a double is 16.16 fixed point unless it is listed as an Angle. Only the dump looks
// at the labels.

#include "common/BigEndianBuffer.h"

#include <cstdint>
#include <ostream>

using DumpLabel = const char*;

// Values are taken by non-const reference, so a member's type has to match an overload exactly;
// another type does not compile.
class FieldReader {
public:
    explicit FieldReader(BigEndianBuffer& buffer) : mBuffer(buffer) {}

    void operator()(DumpLabel, std::int16_t& value) { value = mBuffer.ReadShort(); }
    void operator()(DumpLabel, std::uint16_t& value) { value = mBuffer.ReadUShort(); }
    void operator()(DumpLabel, std::int32_t& value) { value = mBuffer.ReadLong(); }
    void operator()(DumpLabel, std::uint32_t& value) { value = mBuffer.ReadULong(); }
    void operator()(DumpLabel, double& value);
    void Angle(DumpLabel, double& degrees);
    void CollectionWord(DumpLabel, std::uint16_t& collection, DumpLabel, std::uint16_t& colorTable);
    void UnusedWord() { mBuffer.ReadShort(); }
    // The nested record reads from the same buffer, so the next field starts where it ended.
    void SubRecord(DumpLabel, auto& record, DumpLabel) { record.LoadObject(mBuffer); }

private:
    BigEndianBuffer& mBuffer;
};

class FieldWriter {
public:
    explicit FieldWriter(BigEndianBuffer& buffer) : mBuffer(buffer) {}

    void operator()(DumpLabel, std::int16_t value) { mBuffer.WriteShort(value); }
    void operator()(DumpLabel, std::uint16_t value) { mBuffer.WriteUShort(value); }
    void operator()(DumpLabel, std::int32_t value) { mBuffer.WriteLong(value); }
    void operator()(DumpLabel, std::uint32_t value) { mBuffer.WriteULong(value); }
    void operator()(DumpLabel, double value) { mBuffer.WriteFixed(value); }
    void Angle(DumpLabel, double degrees);
    void CollectionWord(DumpLabel, std::uint16_t collection, DumpLabel, std::uint16_t colorTable);
    // Writes 65535 whatever was read, since the reader does not keep the word.
    void UnusedWord() { mBuffer.WriteShort(-1); }
    void SubRecord(DumpLabel, const auto& record, DumpLabel) { record.SaveObject(mBuffer); }

private:
    BigEndianBuffer& mBuffer;
};

class FieldDumper {
public:
    explicit FieldDumper(std::ostream& stream) : mStream(stream) {}

    void operator()(DumpLabel label, auto value) { mStream << label << ": " << value << '\n'; }
    void Angle(DumpLabel label, double degrees) { (*this)(label, degrees); }
    void CollectionWord(DumpLabel collectionLabel, std::uint16_t collection,
                        DumpLabel colorTableLabel, std::uint16_t colorTable)
    {
        (*this)(collectionLabel, collection);
        (*this)(colorTableLabel, colorTable);
    }
    void UnusedWord() {}
    void SubRecord(DumpLabel before, const auto& record, DumpLabel after)
    {
        // Adds no colon or newline, so the two labels have to bring their own.
        mStream << before << record << after;
    }

private:
    std::ostream& mStream;
};
