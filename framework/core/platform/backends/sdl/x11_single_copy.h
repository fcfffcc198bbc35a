// One copy of a program per user and X display. The running copy owns an X selection named
// after the program's desktop id and the user; the server gives it up when that copy's
// connection closes, however the copy ended. A window of the running copy names its shown
// window, which a later copy brings to the front before it ends.
#pragma once
#include <string>

struct X11SingleCopy {
    void* connection = nullptr;  // the X connection held while this copy runs (a Display*)
    unsigned long claim = 0;     // the unmapped window that owns the selection

    ~X11SingleCopy();
    // True when this copy now holds the claim, or there is no X server to share; false when
    // another copy holds it, which has been asked to come to the front.
    bool Claim(const std::string& id);
    // The window to bring to the front when another copy starts.
    void Shown(unsigned long window);
};
