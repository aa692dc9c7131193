#pragma once

#include <string>
#include <vector>

// The titles of the windows that the window manager shows, from the bottom of its stack to the top.
std::vector<std::string> WindowsFromBottom();

// The borders that the window manager has put around the window of that title, as left, right, top
// and bottom; empty until it has.
std::vector<long> FrameExtents(const std::string& title);
