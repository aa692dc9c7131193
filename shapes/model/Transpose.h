#pragma once

#include <cstddef>
#include <cstdint>

// Copies a matrix of bytes so that its columns become rows.
void Transpose(const std::uint8_t* from, std::size_t rows, std::size_t columns, std::uint8_t* to);
