/*
 * Acts as its own stream buffer: no put area is ever set, so output arrives through xsputn or
 * overflow, collects in mBatch and leaves through sync.
 */
#include "common/BatchingStream.h"

#include <algorithm>

namespace {

// Small enough to stay in the processor's cache.
constexpr std::streamsize kBatchSize = 256 << 10;

} // namespace

BatchingStream::BatchingStream(std::ostream& target) : std::ostream(this), mTarget(target)
{
    mBatch.reserve(kBatchSize);
}

std::streamsize BatchingStream::xsputn(const char* bytes, std::streamsize count)
{
    for (const char* const last = bytes + count; bytes != last;) {
        const auto part = std::min(last - bytes, kBatchSize - std::ssize(mBatch));
        mBatch.insert(mBatch.end(), bytes, bytes + part);
        bytes += part;
        // Emptying a full batch at once leaves room for the next pass; otherwise `part` would be 0
        // and the loop endless. With 10 bytes free, a write of 25 goes in as 10, then 15.
        if (std::ssize(mBatch) == kBatchSize)
            BatchingStream::sync();
    }
    return count;
}

std::streambuf::int_type BatchingStream::overflow(std::streambuf::int_type byte)
{
    const auto letter = static_cast<char>(byte);
    xsputn(&letter, 1);
    return byte;
}

int BatchingStream::sync()
{
    mTarget.write(mBatch.data(), std::ssize(mBatch));
    mBatch.clear();
    return 0;
}
