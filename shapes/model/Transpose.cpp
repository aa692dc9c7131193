#include "shapes/model/Transpose.h"

#include <array>
#include <cstring>

namespace {

constexpr std::size_t kSide = 16;
using Tile = std::array<std::uint8_t, kSide * kSide>;

// Interleaves the two halves, which compilers do with a few vector instructions. That rotates the
// bits of each byte's index by one, so four riffles swap its row and its column.
Tile Riffle(const Tile& tile)
{
    Tile riffled;
    for (std::size_t i = 0; i < tile.size() / 2; ++i) {
        riffled[2 * i] = tile[i];
        riffled[2 * i + 1] = tile[tile.size() / 2 + i];
    }
    return riffled;
}

void TransposeTile(const std::uint8_t* from, std::size_t fromStride, std::uint8_t* to,
                   std::size_t toStride)
{
    Tile tile;
    for (std::size_t row = 0; row < kSide; ++row)
        std::memcpy(&tile[row * kSide], from + row * fromStride, kSide);
    tile = Riffle(Riffle(Riffle(Riffle(tile))));
    for (std::size_t row = 0; row < kSide; ++row)
        std::memcpy(to + row * toStride, &tile[row * kSide], kSide);
}

} // namespace

void Transpose(const std::uint8_t* from, std::size_t rows, std::size_t columns, std::uint8_t* to)
{
    const std::size_t tiledRows = rows - rows % kSide;
    const std::size_t tiledColumns = columns - columns % kSide;
    for (std::size_t row = 0; row < tiledRows; row += kSide) {
        for (std::size_t column = 0; column < tiledColumns; column += kSide)
            TransposeTile(from + row * columns + column, columns, to + column * rows + row, rows);
    }
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t row = column < tiledColumns ? tiledRows : 0; row < rows; ++row)
            to[column * rows + row] = from[row * columns + column];
    }
}
