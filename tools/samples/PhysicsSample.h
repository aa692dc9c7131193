#pragma once

#include <ostream>

// A physics file with a made-up record for every built-in name.
void WritePhysicsSample(std::ostream& stream);
