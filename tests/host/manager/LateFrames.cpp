// A window manager that frames a window only when asked, long after it has shown it, for the desktop test.
//
//   late-frames PANEL LEFT RIGHT TOP BOTTOM
//
// It keeps PANEL pixels at the top of the screen for a panel, and shows each window as it asks, without a frame. When
// the root window's LATE_FRAME property is set, it gives the windows a frame of those widths, as a manager that
// frames in its own time does: first it tells the windows the frame's widths, then it moves them down and right
// within it, since the frame's corner stays where the window's was. From then on a place that a window asks for is
// where its frame goes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

struct Frame {
    long left = 0;
    long right = 0;
    long top = 0;
    long bottom = 0;
};

bool refused = false;

int noteRefusal(Display* /*display*/, XErrorEvent* error) {
    // Another manager holds the screen; a window that went away meanwhile is no fault.
    if (error->error_code == BadAccess) {
        refused = true;
    }
    return 0;
}

void setCardinals(Display* display, Window window, const char* name, const std::vector<long>& values) {
    XChangeProperty(display, window, XInternAtom(display, name, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

/// Tells the window where its inside now lies on the screen, as a manager must when it moves a window.
void tellPlace(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return;
    }
    XEvent event{};
    event.xconfigure = {.type = ConfigureNotify,
                        .display = display,
                        .event = window,
                        .window = window,
                        .x = attributes.x,
                        .y = attributes.y,
                        .width = attributes.width,
                        .height = attributes.height};
    XSendEvent(display, window, False, StructureNotifyMask, &event);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: late-frames PANEL LEFT RIGHT TOP BOTTOM\n", stderr);
        return 2;
    }
    const long panel = std::atol(argv[1]);
    const Frame widths{std::atol(argv[2]), std::atol(argv[3]), std::atol(argv[4]), std::atol(argv[5])};
    // A busy machine's server may take a moment to answer its first client.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 0; display == nullptr && attempt < 100; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        std::fputs("late-frames: no display\n", stderr);
        return 1;
    }
    XSetErrorHandler(noteRefusal);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask | PropertyChangeMask);
    XSync(display, False);
    if (refused) {
        std::fputs("late-frames: another window manager is running\n", stderr);
        return 1;
    }
    const long width = DisplayWidth(display, DefaultScreen(display));
    const long height = DisplayHeight(display, DefaultScreen(display));
    setCardinals(display, root, "_NET_WORKAREA", {0, panel, width, height - panel});
    const Atom cue = XInternAtom(display, "LATE_FRAME", False);
    XSync(display, False);

    Frame frame; // None until the cue.
    std::vector<Window> windows;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapRequest: {
            const Window window = event.xmaprequest.window;
            setCardinals(display, window, "_NET_FRAME_EXTENTS", {0, 0, 0, 0});
            XMapWindow(display, window);
            windows.push_back(window);
            break;
        }
        case ConfigureRequest: {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            XWindowChanges changes{.x = static_cast<int>(request.x + frame.left),
                                   .y = static_cast<int>(request.y + frame.top),
                                   .width = request.width,
                                   .height = request.height,
                                   .border_width = 0,
                                   .sibling = None,
                                   .stack_mode = Above};
            XConfigureWindow(display, request.window, request.value_mask & (CWX | CWY | CWWidth | CWHeight), &changes);
            tellPlace(display, request.window);
            break;
        }
        case PropertyNotify:
            if (event.xproperty.window == root && event.xproperty.atom == cue &&
                event.xproperty.state == PropertyNewValue) {
                frame = widths;
                for (const Window window : windows) {
                    setCardinals(display, window, "_NET_FRAME_EXTENTS",
                                 {frame.left, frame.right, frame.top, frame.bottom});
                    XWindowAttributes attributes;
                    if (XGetWindowAttributes(display, window, &attributes) != 0) {
                        XMoveWindow(display, window, static_cast<int>(attributes.x + frame.left),
                                    static_cast<int>(attributes.y + frame.top));
                        tellPlace(display, window);
                    }
                }
            }
            break;
        case DestroyNotify:
            std::erase(windows, event.xdestroywindow.window);
            break;
        default:
            break;
        }
        XFlush(display);
    }
}
