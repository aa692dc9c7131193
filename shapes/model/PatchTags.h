#pragma once

#include "common/BigEndianBuffer.h"

// The words that introduce the sections and records of a shapes patch.
inline constexpr std::uint32_t kDefinitionTag = FourCharCode("cldf");
inline constexpr std::uint32_t kColorTableTag = FourCharCode("ctab");
inline constexpr std::uint32_t kSequenceTag = FourCharCode("hlsh");
inline constexpr std::uint32_t kFrameTag = FourCharCode("llsh");
inline constexpr std::uint32_t kBitmapTag = FourCharCode("bmap");
inline constexpr std::uint32_t kEndTag = FourCharCode("endc");
