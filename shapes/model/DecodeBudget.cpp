/*
 * Keeps a running total of what one input unpacks to, measured against a limit fixed at
 * construction, and rations warnings so that the log gets a count in place of the surplus.
 */
#include "shapes/model/DecodeBudget.h"

#include "common/LeftOutMessages.h"

#include <wx/log.h>

namespace {

constexpr std::int64_t kAllowance = 128 << 20;
constexpr std::int64_t kAllowancePerInputByte = 8;
// Charged even for an element without content, so that a flood of empty ones also ends: an input
// of 0 bytes may hold 1048576 of them.
constexpr std::int64_t kCostPerElement = 128;

} // namespace

DecodeBudget::DecodeBudget(std::int64_t inputSize)
    : mLimit(kAllowance + kAllowancePerInputByte * inputSize)
{
}

DecodeBudget::~DecodeBudget()
{
    if (mWarningsHeldBack > 0)
        LogLeftOut(wxLOG_Error, mWarningsHeldBack,
                   wxString::Format("[ShapesSequence] %zu more such messages are left out",
                                    mWarningsHeldBack));
}

bool DecodeBudget::SpendWarning()
{
    if (mWarningsLeft == 0) {
        ++mWarningsHeldBack;
        return false;
    }
    --mWarningsLeft;
    return true;
}

bool DecodeBudget::Spend(std::int64_t bytes)
{
    mSpent += kCostPerElement + bytes;
    if (mSpent > mLimit)
        wxLogError("[ShapesChunk] The shapes unpack to far more than a file of this size may hold");
    return mSpent <= mLimit;
}

bool DecodeBudget::DependsOnInputSize() const
{
    return mSpent > kAllowance;
}
