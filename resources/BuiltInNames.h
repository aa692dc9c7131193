#pragma once

#include <wx/translation.h>

// The files hold only numbers, so a built-in name claims no meaning: it is the kind and the number.
struct BuiltInNames {
    const char* category;
    const char* pattern;
    int count;
};

inline constexpr BuiltInNames kBuiltInNames[] = {
    {"alien", wxTRANSLATE("Creature %d"), 47},
    {"class", wxTRANSLATE("Creature class %d"), 16},
    {"collection", wxTRANSLATE("Collection %d"), 32},
    {"damage", wxTRANSLATE("Damage type %d"), 24},
    {"effect", wxTRANSLATE("Effect %d"), 73},
    {"item", wxTRANSLATE("Item %d"), 36},
    {"sound", wxTRANSLATE("Sound %d"), 215},
    {"shot", wxTRANSLATE("Shot %d"), 39},
    {"weapon", wxTRANSLATE("Weapon %d"), 10},
};
