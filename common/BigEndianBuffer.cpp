/*
 * Writes a real as one 32-bit long: 1.5 becomes 00 01 80 00.
 */
#include "common/BigEndianBuffer.h"

#include "common/Numbers.h"

#include <limits>

void BigEndianBuffer::WriteFixed(double value)
{
    WriteLong(RealToFixed(value).value_or(std::numeric_limits<std::int32_t>::min()));
}
