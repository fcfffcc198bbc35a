#include "x11_single_copy.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {

const char* const kShownProperty = "_DTAVRINOKFW_SHOWN_WINDOW";

Display* X(void* connection) { return static_cast<Display*>(connection); }

// Asks the window manager to activate the window, and raises it where there is none.
void BringToFront(Display* x, Window window) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // asked for by the user, who started the program again
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XMapRaised(x, window);
    XSync(x, False);
}

}  // namespace

X11SingleCopy::~X11SingleCopy() {
    if (connection) XCloseDisplay(X(connection));
}

bool X11SingleCopy::Claim(const std::string& id) {
    Display* x = XOpenDisplay(nullptr);
    if (!x) return true;
    const std::string name = id + ".user" + std::to_string(getuid());
    const Atom selection = XInternAtom(x, name.c_str(), False);
    const Window mine = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    // Looked at and taken in one step: of two copies started at once, one takes it.
    XGrabServer(x);
    const Window other = XGetSelectionOwner(x, selection);
    if (other == None) XSetSelectionOwner(x, selection, mine, CurrentTime);
    XUngrabServer(x);
    XSync(x, False);
    if (other == None) {
        connection = x;
        claim = mine;
        return true;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom shown = XInternAtom(x, kShownProperty, False);
    // A copy still starting has no window to show yet.
    if (XGetWindowProperty(x, other, shown, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        BringToFront(x, (Window) * reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    XCloseDisplay(x);
    return false;
}

void X11SingleCopy::Shown(unsigned long window) {
    if (!connection) return;
    Display* x = X(connection);
    XChangeProperty(x, claim, XInternAtom(x, kShownProperty, False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&window), 1);
    XFlush(x);
}
