#pragma once

#include <optional>
#include <string>
#include <vector>

// The titles of the windows that the window manager shows, from the bottom of its stack to the top.
std::vector<std::string> WindowsFromBottom();

// How the window manager has framed the window of that title: where the frame's top left corner
// lies on the screen, the size of the window inside the frame, and the widths of its borders.
struct Framing {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Nothing until the window manager has put its frame around the window.
std::optional<Framing> FramingOf(const std::string& title);
