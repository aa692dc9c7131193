#pragma once

#include <ostream>
#include <vector>

// Gathers small writes into large ones, which a file takes several times faster. What is left must
// be flushed; a failure shows in the target stream.
class BatchingStream : private std::streambuf, public std::ostream {
public:
    explicit BatchingStream(std::ostream& target);

private:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    std::streambuf::int_type overflow(std::streambuf::int_type byte) override;
    int sync() override;

    std::ostream& mTarget;
    std::vector<char> mBatch;
};
