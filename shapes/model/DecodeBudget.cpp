#include "shapes/model/DecodeBudget.h"

#include <wx/log.h>

namespace {

constexpr std::int64_t kAllowance = 256 << 20;
constexpr std::int64_t kAllowancePerInputByte = 8;
constexpr std::int64_t kCostPerElement = 128;

} // namespace

DecodeBudget::DecodeBudget(std::int64_t inputSize)
    : mLeft(kAllowance + kAllowancePerInputByte * inputSize)
{
}

bool DecodeBudget::Spend(std::int64_t bytes)
{
    mLeft -= kCostPerElement + bytes;
    if (mLeft < 0)
        wxLogError("[ShapesChunk] The shapes unpack to far more than a file of this size may hold");
    return mLeft >= 0;
}
