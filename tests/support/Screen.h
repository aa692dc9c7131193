#pragma once

#include <string>
#include <vector>

// The titles of the windows that the window manager shows, from the bottom of its stack to the top.
std::vector<std::string> WindowsFromBottom();
