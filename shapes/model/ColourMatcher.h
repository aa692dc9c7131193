#pragma once

#include "shapes/model/ShapesColorTable.h"

#include <array>
#include <cstdint>
#include <span>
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

    // Where a cell's candidates lie in its pool; none until the cell is first met.
    struct Cell {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // The cells of one size, whose candidates lie together in one pool: as a vector each, they lay
    // wherever a long-used heap had room, and a picture that meets every cell took longer.
    struct Cells {
        explicit Cells(int bits);
        std::span<const Candidate> Of(const Cell& cell) const;

        std::vector<Cell> cells;
        Candidates pool;
    };

    // Adds those that can be nearest in the cell around `rgb`, whose side is 2 to the power of
    // `bits`, to `pool`, and says where they lie.
    static Cell Prune(std::span<const Candidate> candidates, const ShapesColor::Rgb& rgb, int bits,
                      Candidates& pool);

    Candidates mAll;
    // A fine cell need only look at what its coarse cell has left over.
    Cells mCoarse;
    Cells mFine;
};
