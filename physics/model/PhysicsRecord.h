#pragma once

#include "physics/model/FieldVisitors.h"
#include "physics/model/PhysicsElement.h"

// Loads, saves and dumps a record of fixed size. The record lists its fields once, in file order,
// in a static ForEachField(record, visit), and gives their total size as kSize.
template <typename Record>
class PhysicsRecord : public PhysicsElement {
public:
    // Any bytes make a good record. The caller sees to it that there are kSize of them.
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer)
    {
        Record::ForEachField(static_cast<Record&>(*this), FieldReader(buffer));
        mGoodData = true;
        return buffer;
    }

    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const
    {
        Record::ForEachField(static_cast<const Record&>(*this), FieldWriter(buffer));
        return buffer;
    }

    friend std::ostream& operator<<(std::ostream& stream, const Record& record)
    {
        Record::ForEachField(record, FieldDumper(stream));
        return stream << std::flush;
    }
};
