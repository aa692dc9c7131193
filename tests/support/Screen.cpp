/*
 * Asks the X server directly what the window manager shows. Both public functions walk the
 * stacking list that the window manager keeps on the root window and read the titles from the
 * windows themselves. They share one connection, and a missing property comes back as an empty
 * list.
 */
#include "tests/support/Screen.h"

// Xlib's macros stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace {

// Opened at the first call and kept until the program ends, when unique_ptr closes it. A failed
// open stays null, so later calls throw too.
Display* Connection()
{
    static const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr),
                                                                     XCloseDisplay);
    if (!display)
        throw std::runtime_error("there is no display");
    return display.get();
}

// The property's items, which are of `type` and `format` bits each; empty if it is missing.
template <typename Item>
std::vector<Item> Property(Window window, const char* name, Atom type)
{
    Display* display = Connection();
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    // Xlib hands 32-bit items over as longs, even where a long has 64 bits, so Item must be a long
    // type for them and char for 8-bit text.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                           type, &actualType, &format, &count, &left, &data) == Success &&
        data) {
        const auto* begin = reinterpret_cast<const Item*>(data);
        items.assign(begin, begin + count);
    }
    if (data)
        XFree(data);
    return items;
}

std::vector<unsigned long> ManagedFromBottom()
{
    return Property<unsigned long>(DefaultRootWindow(Connection()), "_NET_CLIENT_LIST_STACKING",
                                   XA_WINDOW);
}

std::string Title(Window window)
{
    Display* display = Connection();
    const auto name =
        Property<char>(window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
    return {name.begin(), name.end()};
}

} // namespace

std::vector<std::string> WindowsFromBottom()
{
    std::vector<std::string> titles;
    for (const unsigned long window : ManagedFromBottom())
        titles.push_back(Title(window));
    return titles;
}

std::optional<Framing> FramingOf(const std::string& title)
{
    Display* display = Connection();
    for (const unsigned long window : ManagedFromBottom()) {
        // If two windows share the title, the lower one is taken.
        if (Title(window) != title)
            continue;
        // The extents come as left, right, top, bottom. With 5, 5, 30, 5 and the window's own
        // corner at (105, 130), the frame starts at (100, 100).
        const auto borders = Property<long>(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        int x = 0;
        int y = 0;
        Window child = 0;
        XWindowAttributes attributes{};
        if (borders.size() != 4 ||
            !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y,
                                   &child) ||
            !XGetWindowAttributes(display, window, &attributes))
            return std::nullopt;
        const auto width = [&](int side) { return static_cast<int>(borders[side]); };
        return Framing{x - width(0), y - width(2), attributes.width, attributes.height,
                       width(0),     width(1),     width(2),         width(3)};
    }
    return std::nullopt;
}
