#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

using SNDFILE_ptr = std::unique_ptr<SNDFILE, SoundFileCloser>;

// Shows libsndfile a run of bytes as a file. The bytes outlive the adapter, and the adapter the
// handle that it opens.
class sf_adapter {
public:
    // For reading.
    explicit sf_adapter(const std::vector<std::uint8_t>& bytes) : mBytes(bytes) {}
    // For writing into an empty vector, up to `limit` bytes. Their memory is taken here, because no
    // exception may pass through libsndfile.
    sf_adapter(std::vector<std::uint8_t>& bytes, sf_count_t limit);

    sf_adapter(const sf_adapter&) = delete;
    sf_adapter& operator=(const sf_adapter&) = delete;

    // Null if libsndfile refuses the format.
    SNDFILE_ptr Open(int format, int channels, int hertz);

private:
    static sf_count_t get_filelen(void* self);
    static sf_count_t seek(sf_count_t offset, int whence, void* self);
    static sf_count_t read(void* destination, sf_count_t count, void* self);
    static sf_count_t write(const void* source, sf_count_t count, void* self);
    static sf_count_t tell(void* self);

    const std::vector<std::uint8_t>& mBytes;
    std::vector<std::uint8_t>* mWritable = nullptr; // mBytes, when writing
    sf_count_t mLimit = 0;
    sf_count_t mCursor = 0;
};
