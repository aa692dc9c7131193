#pragma once

#include <cstddef>
#include <cstdint>

// Bounds the memory that one file, patch or clipboard payload may unpack to. Empty compressed
// columns and many offsets to one record are both legal, and would let a tiny file ask for
// gigabytes.
class DecodeBudget {
public:
    explicit DecodeBudget(std::int64_t inputSize);
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;
    // Logs how many messages SpendWarning held back, so that the log can count them.
    ~DecodeBudget();

    // Accounts for one element with that many bytes of content, before they are allocated. Logs an
    // error and returns false when that is more than is left.
    [[nodiscard]] bool Spend(std::int64_t bytes);

    // True once more has been spent than even the smallest input is allowed.
    bool DependsOnInputSize() const;

    // Accounts for a message about an element that loads all the same; false once there have been
    // so many that more would only keep the user waiting.
    bool SpendWarning();

private:
    std::int64_t mLimit;
    std::int64_t mSpent = 0;
    int mWarningsLeft = 100;
    std::size_t mWarningsHeldBack = 0;
};
