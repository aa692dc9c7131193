#pragma once

#include "shapes/model/ShapesColorTable.h"

#include <array>
#include <vector>

// The red-mean weighting of the squared distance between two colours with channels from 0 to 1.
float ColourDistance(float red1, float green1, float blue1, float red2, float green2, float blue2);

// Finds a table's nearest colour, the earliest of equally near ones, exactly as trying them all
// would. It is faster because each cell of the colour cube, when first met, rules out the colours
// that cannot be nearest anywhere in it.
class ColourMatcher {
public:
    // The table must not be empty.
    explicit ColourMatcher(const ShapesColorTable& table);

    // The value byte of the nearest colour.
    std::uint8_t NearestValue(const ShapesColor::Rgb& rgb);

private:
    struct Candidate {
        std::array<float, 3> channels;
        std::uint8_t value;
    };
    using Candidates = std::vector<Candidate>;

    // Those that can be nearest in the cell around `rgb`, whose side is 2 to the power of `bits`.
    static Candidates Prune(const Candidates& candidates, const ShapesColor::Rgb& rgb, int bits);

    Candidates mAll;
    // Empty until first met. A fine cell need only look at what its coarse cell has left over.
    std::vector<Candidates> mCoarseCells;
    std::vector<Candidates> mFineCells;
};
