/*
 * Lets libsndfile read or write a byte vector through its virtual file callbacks. Open passes the
 * adapter itself as the user data, and each callback turns that pointer back into the adapter to
 * share its one cursor. The constructor used decides whether the handle reads or writes.
 */
#include "sounds/model/sf_adapter.h"

#include <algorithm>

namespace {

sf_adapter& AdapterOf(void* self)
{
    return *static_cast<sf_adapter*>(self);
}

} // namespace

sf_adapter::sf_adapter(std::vector<std::uint8_t>& bytes, sf_count_t limit)
    : mBytes(bytes), mWritable(&bytes), mLimit(limit)
{
    bytes.reserve(limit);
}

SNDFILE_ptr sf_adapter::Open(int format, int channels, int hertz)
{
    static SF_VIRTUAL_IO callbacks{get_filelen, seek, read, write, tell};
    SF_INFO info{};
    info.format = format;
    info.channels = channels;
    info.samplerate = hertz;
    return SNDFILE_ptr(sf_open_virtual(&callbacks, mWritable ? SFM_WRITE : SFM_READ, &info, this));
}

sf_count_t sf_adapter::get_filelen(void* self)
{
    return std::ssize(AdapterOf(self).mBytes);
}

sf_count_t sf_adapter::seek(sf_count_t offset, int whence, void* self)
{
    sf_count_t& cursor = AdapterOf(self).mCursor;
    const sf_count_t size = get_filelen(self);
    sf_count_t origin = 0;
    if (whence == SEEK_CUR)
        origin = cursor;
    else if (whence == SEEK_END)
        origin = size;
    else if (whence != SEEK_SET)
        return cursor;

    // Comparing with the differences avoids overflow in the sum. Refusing to leave the range keeps
    // the cursor between 0 and the size, which read relies on.
    if (offset < -origin || offset > size - origin)
        return -1;
    cursor = origin + offset;
    return cursor;
}

sf_count_t sf_adapter::read(void* destination, sf_count_t count, void* self)
{
    sf_adapter& file = AdapterOf(self);
    // At the end of the bytes this gives 0.
    count = std::clamp<sf_count_t>(count, 0, get_filelen(self) - file.mCursor);
    std::copy_n(file.mBytes.begin() + file.mCursor, count, static_cast<std::uint8_t*>(destination));
    file.mCursor += count;
    return count;
}

sf_count_t sf_adapter::write(const void* source, sf_count_t count, void* self)
{
    sf_adapter& file = AdapterOf(self);
    if (!file.mWritable)
        return 0;
    // Staying within the limit keeps the resize inside the reserved memory, so it does not
    // allocate.
    count = std::clamp<sf_count_t>(count, 0, file.mLimit - file.mCursor);
    // Rewriting 44 header bytes at the start of 1044 leaves the size at 1044.
    file.mWritable->resize(std::max(get_filelen(self), file.mCursor + count));
    std::copy_n(static_cast<const std::uint8_t*>(source), count,
                file.mWritable->begin() + file.mCursor);
    file.mCursor += count;
    return count;
}

sf_count_t sf_adapter::tell(void* self)
{
    return AdapterOf(self).mCursor;
}
