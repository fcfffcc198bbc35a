// Random mouse and key input over every dialog of the program, as a script: the same seed
// gives the same script. A state line every 500 ticks and at the end of each dialog's turn.
#pragma once
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace random_input {

struct Spot {
    int x, y;
};

struct Area {
    const char* menuItem;  // where the menu bar opens the dialog; "" : the time control
    int x, y, width, height;
    std::vector<Spot> controls;  // its knobs (where they start), switches and buttons
};

// Each dialog where it opens, in the order the script takes them.
inline const Area kDialogs[] = {
    {"76 16", 230, 71, 340, 459, {{400, 117}, {400, 205}, {400, 293}, {400, 381}, {400, 469}, {400, 512}, {552, 79}}},
    {"", 635, 40, 160, 41, {{655, 70}, {695, 70}, {735, 70}, {775, 70}, {784, 49}}},
    {"208 16", 50, 40, 250, 322,
     {{242, 87}, {130, 117}, {81, 147}, {232, 207}, {128, 237}, {179, 292}, {96, 352}, {176, 352}, {256, 352},
      {289, 49}}},
    {"328 16", 150, 40, 250, 300,
     {{186, 87}, {186, 102}, {186, 117}, {286, 87}, {294, 109}, {186, 177}, {186, 192}, {186, 207}, {186, 260},
      {186, 275}, {196, 330}, {276, 330}, {356, 330}, {389, 49}}},
    {"432 16", 222, 113, 371, 276, {{404, 366}, {582, 121}}},
    {"520 16", 192, 34, 402, 558, {{388, 574}, {583, 42}}},
    {"618 16", 264, 210, 274, 107, {{438, 291}, {527, 218}}},
};
constexpr int kQuit = 6;
inline const char* const kMenuInfo = "432 16";
inline const char* const kMenuHelp = "520 16";

inline std::string MenuPress(const char* at) { return std::string("move ") + at + "\nldown " + at + "\nlup " + at + "\n"; }

// Presses that would leave the script's plan: the menu bar (it opens other dialogs) and the
// quit dialog's yes button and title bar (by which it could be dragged onto a press).
inline bool PressAllowed(int dialog, int x, int y) {
    if (x >= 0 && x < 800 && y >= 0 && y < 30) return false;
    return !(dialog == kQuit && x >= 255 && x <= 545 && ((y >= 200 && y <= 230) || (y >= 270 && y <= 310)));
}

inline bool OnScreen(int x, int y) { return x >= 0 && x < 800 && y >= 0 && y < 600; }

// One step's worth (one to three) of random moves, presses, releases and keys over dialog d,
// from the pointer at (x, y), which follows the moves.
template <class Pick>
void RandomEvents(int d, int& x, int& y, Pick& pick, std::ostream& script) {
    const Area& a = kDialogs[d];
    for (int e = pick(1, 3); e > 0; e--) {
        const int kind = pick(0, 19);
        if (kind < 9) {
            // Onto one of its controls, anywhere on it and just around it, a small
            // step (a drag while the button is down), or anywhere at all.
            const int where = pick(0, 19);
            if (where < 8) {
                const Spot c = a.controls[pick(0, (int)a.controls.size() - 1)];
                x = c.x + pick(-2, 2);
                y = c.y + pick(-2, 2);
            } else if (where < 13) {
                x = pick(a.x - 20, a.x + a.width + 20);
                y = pick(a.y - 20, a.y + a.height + 20);
            } else if (where < 17) {
                x += pick(-6, 6);
                y += pick(-6, 6);
            } else {
                x = pick(-3000, 4000);
                y = pick(-3000, 4000);
            }
            script << "move " << x << ' ' << y << '\n';
        } else if (kind < 13) {
            // Presses off the dialog only off the screen, where no other dialog is.
            const bool near = x >= a.x - 20 && x <= a.x + a.width + 20 && y >= a.y - 20 && y <= a.y + a.height + 20;
            if (PressAllowed(d, x, y) && (near || !OnScreen(x, y))) script << "ldown " << x << ' ' << y << '\n';
        } else if (kind < 16) {
            script << "lup " << x << ' ' << y << '\n';
        } else if (kind == 17) {
            script << (pick(0, 1) ? "rdown " : "rup ") << x << ' ' << y << '\n';
        } else {
            const int keys[] = {13, 75, 80, 32, 65};
            script << "key " << keys[pick(0, 4)] << '\n';
        }
    }
}

inline std::string RandomScript(unsigned seed, int ticks) {
    std::mt19937 random(seed);
    auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::ostringstream script;
    const int ticksPerDialog = ticks / (int)std::size(kDialogs);
    for (int d = 0; d < (int)std::size(kDialogs); d++) {
        const Area& a = kDialogs[d];
        // The experiment dialog and the time control are open from the start; every other
        // dialog is closed when its turn comes. Each is opened again now and then (its own
        // buttons may have closed it): another menu item first, which opens its dialog and
        // closes this one, then this one's.
        if (d > 1) script << MenuPress(a.menuItem);
        int x = a.x, y = a.y;  // the pointer
        for (int t = 0; t < ticksPerDialog; t++) {
            if (t > 0 && t % 50 == 0 && *a.menuItem)
                script << MenuPress(a.menuItem == kMenuInfo ? kMenuHelp : kMenuInfo) << MenuPress(a.menuItem);
            RandomEvents(d, x, y, pick, script);
            script << "tick 1\n";
            if (t % 500 == 0) script << "state $STATE\n";
        }
        script << "lup 0 0\nrup 0 0\nstate $STATE\n";
    }
    // Info opened last, and closed with Esc.
    script << MenuPress(kMenuInfo) << "state $STATE\nkey 27\ntick 1\nstate $STATE\n";
    return script.str();
}

}  // namespace random_input
