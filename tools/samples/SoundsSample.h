#pragma once

#include <ostream>

// A dozen synthesised sound classes in both sources, with all three kinds of sound header.
void WriteSoundsSample(std::ostream& stream);
