#pragma once

#include "common/OrderedBuffer.h"

// Least significant byte first, as in BMP files.
class LittleEndianBuffer : public OrderedBuffer<std::endian::little> {
public:
    using OrderedBuffer::OrderedBuffer;
};
