// equivalence_scenarios N prints scenario N of tools/equivalence.sh as a script.
// A scenario is a pure function of its number: the experiment 1 + n % 9, reached by the arrows
// or the chooser, then 8 to 14 random episodes (drags, throws, right-button pulls, the incline's
// handles, the time control and its keys, a dialog's turn, experiment changes, idle time and,
// under VEXA_LAYOUT=1, the layout editor), each followed by a state line and a shot, with a state
// line every 25 ticks besides. Lines "# env NAME=VALUE" at the top are the run's environment.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "app/random_input.h"

namespace {

using random_input::kDialogs;
using random_input::kMenuHelp;
using random_input::kMenuInfo;
using random_input::PressAllowed;

constexpr int kScreenW = 800;
constexpr int kFloorY = 500;  // the ground line
constexpr const char* kMenuExperiment = "76 16";
constexpr int kExperiments = 9;
// Middle of each experiment's row in the chooser, where it opens.
constexpr int kChooserItemY[kExperiments] = {130, 170, 215, 260, 300, 345, 390, 435, 480};
constexpr int kIncline = 5, kInclineCart = 6;

// The time control is the area that no menu item opens.
int TimeControlArea() {
    for (int d = 0; d < (int)std::size(kDialogs); d++)
        if (!*kDialogs[d].menuItem) return d;
    return 0;
}

// The incline as the program moves it under the handles: foot, back and slope, from the
// values it starts with; the hover and drag rules are the program's.
struct Incline {
    int left = 220, right = 600;
    double tan = std::tan(0.628);

    int Height(int x) const { return (int)((x - left) * tan); }
    void Rotate(int x, int y) {
        const double tangent = (double)(kFloorY - y) / (double)(x - left);
        if (!std::isnan(tangent)) tan = std::clamp(tangent, 0.3, 1.5);
    }
    void Stretch(int x) { right = std::max(x, left + 80); }
    void Move(int x, int grab, int width) {
        left = std::max(x - grab, 0);
        right = left + width;
        if (right > kScreenW) {
            right = kScreenW;
            left = right - width;
        }
    }
};

enum Handle { HANDLE_ROTATE, HANDLE_LENGTH, HANDLE_MOVE, HANDLE_NONE };

class Scenario {
public:
    explicit Scenario(unsigned n) : number(n), random(n), target(1 + (int)(n % kExperiments)) {}
    std::string Text();

private:
    unsigned number;
    std::mt19937 random;
    int target;
    int experiment = 3;  // as the script believes; a chooser pressed in a dialog's turn may change it
    int ticks = 0, shots = 0;
    bool layout = false;
    Incline incline;
    std::ostringstream out;

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    void Mouse(const char* what, int x, int y) { out << what << ' ' << x << ' ' << y << '\n'; }
    void Press(int x, int y) {
        Mouse("move", x, y);
        Mouse("ldown", x, y);
        Mouse("lup", x, y);
    }
    void Key(int key) { out << "key " << key << '\n'; }
    void State() { out << "state states.jsonl\n"; }
    void Shot();
    void Ticks(int count);
    void CloseDialogs();
    void Arrow(int step);
    void ToExperiment(int number);
    void Choose(int number);
    void Collect(int x, int y);
    void BodyTarget(int* x, int* y);
    void Episode();
    void Drag();
    void Throw();
    void Pull();
    void InclineHandles();
    void ScenePresses();
    void TimeControl();
    void DialogTurn();
    void ChangeExperiment();
    void EditorTurn();
};

void Scenario::Shot() {
    char name[32];
    std::snprintf(name, sizeof name, "shot%03d.bmp", ++shots);
    out << "shot " << name << '\n';
}

// Ticks with a state line at every 25th tick of the scenario.
void Scenario::Ticks(int count) {
    while (count > 0) {
        const int step = std::min(count, 25 - ticks % 25);
        out << "tick " << step << '\n';
        ticks += step;
        count -= step;
        if (ticks % 25 == 0) State();
    }
}

// Help, Info, Escape: whatever was open, Info is then, and Escape closes it without quitting.
void Scenario::CloseDialogs() {
    out << random_input::MenuPress(kMenuHelp) << random_input::MenuPress(kMenuInfo);
    Key(27);
}

void Scenario::Arrow(int step) { Press(step < 0 ? 25 : 768, 565); }

// By the arrows, from the first experiment, wherever the chooser may have taken the program.
void Scenario::ToExperiment(int number) {
    for (int i = 0; i < kExperiments - 1; i++) Arrow(-1);
    for (int i = 1; i < number; i++) Arrow(1);
    experiment = number;
}

// By the chooser, opened from the menu bar.
void Scenario::Choose(int number) {
    CloseDialogs();
    out << random_input::MenuPress(kMenuExperiment);
    Press(400, kChooserItemY[number - 1]);
    experiment = number;
}

// Brings the body to (x, y) without knowing where it is: in the first experiment nothing but
// the screen's edges holds it, and a press on every point of a grid finer than the smallest
// body, each dragged to (x, y) at once, grabs it with the first press that lands on it.
void Scenario::Collect(int x, int y) {
    const int back = experiment;
    CloseDialogs();
    ToExperiment(1);
    for (int py = 40; py < 600; py += 9)
        for (int px = 0; px < kScreenW; px += 19) {
            const bool timeControl = px >= 630 && py <= 85;
            const bool arrows = (px <= 50 || px >= 748) && py >= 545;
            if (timeControl || arrows) continue;
            Mouse("ldown", px, py);
            Mouse("move", x, y);
            Mouse("lup", x, y);
        }
    for (int i = 1; i < back; i++) Arrow(1);
    experiment = back;
}

// Where the experiment wants the body: on the pendulum's circle, on the spring's line, above
// the ground, the incline or the liquid, off the planet.
void Scenario::BodyTarget(int* x, int* y) {
    switch (experiment) {
        case 2:
            *x = Pick(0, 1) ? 400 - Pick(110, 250) : 400 + Pick(110, 250);
            *y = Pick(120, 480);
            break;
        case 3:
        case 4:
            *x = Pick(100, 700);
            *y = Pick(150, 440);
            break;
        case 5:
        case 6:
            *x = Pick(250, 560);
            *y = Pick(100, 300);
            break;
        case 7:
            *x = Pick(260, 540);
            *y = Pick(250, 470);
            break;
        case 8:
            *x = 400;
            *y = Pick(200, 450);
            break;
        case 9: {
            const double angle = Pick(-50, 50) / 100.0;
            *x = 400 + (int)std::lround(std::sin(angle) * 350);
            *y = 40 + (int)std::lround(std::cos(angle) * 350);
            break;
        }
        default:
            *x = Pick(150, 650);
            *y = Pick(120, 480);
    }
}

void Scenario::Drag() {
    int x, y;
    BodyTarget(&x, &y);
    Collect(x, y);
    Mouse("move", x, y);
    Mouse("ldown", x, y);
    for (int i = Pick(3, 8); i > 0; i--) {
        x += Pick(-30, 30);
        y += Pick(-30, 30);
        Mouse("move", x, y);
        Ticks(1);
    }
    State();
    if (Pick(0, 1)) Ticks(3);  // the hand stops: no throw
    Mouse("lup", x, y);
    Ticks(Pick(5, 30));
}

void Scenario::Throw() {
    int x, y;
    BodyTarget(&x, &y);
    Collect(x, y);
    Mouse("ldown", x, y);
    for (int i = 0; i < 2; i++) {
        x += Pick(-40, 40);
        y += Pick(-40, 40);
        Mouse("move", x, y);
        if (Pick(0, 1)) Ticks(1);
    }
    State();
    Mouse("lup", x, y);
    Ticks(Pick(30, 80));
}

void Scenario::Pull() {
    int x = Pick(0, kScreenW - 1), y = Pick(40, 599);
    Mouse("rdown", x, y);
    for (int left = Pick(10, 60); left > 0;) {
        const int step = std::min(left, Pick(3, 15));
        Ticks(step);
        left -= step;
        x = std::clamp(x + Pick(-50, 50), 0, kScreenW - 1);
        y = std::clamp(y + Pick(-50, 50), 40, 599);
        Mouse("move", x, y);
    }
    State();
    Mouse("rup", x, y);
    Ticks(Pick(5, 20));
}

// A press on one of the incline's handles, or just beside them, and a drag. The body is first
// put high up, across the screen from the press, so that the press does not grab it.
void Scenario::InclineHandles() {
    Incline& s = incline;
    Handle handle = (Handle)Pick(HANDLE_ROTATE, HANDLE_NONE);
    const bool alongSlope = s.right - 15 - (s.left + 50) > 2;
    if (!alongSlope && handle != HANDLE_LENGTH) handle = HANDLE_NONE;
    int x, y;
    if (handle == HANDLE_ROTATE) {
        x = Pick(s.left + 51, s.right - 16);
        y = kFloorY - s.Height(x) + Pick(-5, 5);
    } else if (handle == HANDLE_LENGTH) {
        x = s.right + Pick(-5, 5);
        y = Pick(std::max(40, kFloorY - s.Height(s.right) + 16), kFloorY - 1);
    } else if (handle == HANDLE_MOVE) {
        x = Pick(s.left + 51, s.right - 16);
        y = Pick(std::max(40, kFloorY - s.Height(x) + 11), kFloorY - 1);
    } else {  // beside the length handle, or above the slope
        x = Pick(0, 1) ? s.right + (Pick(0, 1) ? 1 : -1) * Pick(8, 14) : Pick(s.left, s.right);
        y = std::max(40, kFloorY - s.Height(std::clamp(x, s.left, s.right)) - Pick(8, 20));
    }
    Collect(x < 400 ? 720 : 80, 130);
    Mouse("move", x, y);
    Mouse("ldown", x, y);
    const int grab = x - s.left, width = s.right - s.left;
    for (int i = Pick(2, 6); i > 0; i--) {
        x += Pick(-60, 60);
        y = std::clamp(y + Pick(-60, 60), 40, 599);
        Mouse("move", x, y);
        if (handle == HANDLE_ROTATE) s.Rotate(x, y);
        if (handle == HANDLE_LENGTH) s.Stretch(x);
        if (handle == HANDLE_MOVE) s.Move(x, grab, width);
        Ticks(1);
    }
    State();
    Mouse("lup", x, y);
    Ticks(Pick(5, 30));
}

// Left presses and short drags anywhere in the scene but on the arrows.
void Scenario::ScenePresses() {
    for (int i = Pick(2, 5); i > 0; i--) {
        const int x = Pick(0, kScreenW - 1), y = Pick(40, 540);
        if (!PressAllowed(random_input::kQuit, x, y)) continue;
        Mouse("move", x, y);
        Mouse("ldown", x, y);
        Ticks(Pick(0, 3) + 1);
        Mouse("move", x + Pick(-20, 20), y + Pick(-20, 20));
        Mouse("lup", x, y);
        Ticks(Pick(1, 10));
    }
}

// Keys 13 and K step (held or pressed), P describes, Space and A stop and start; the time
// control's switches and step button.
void Scenario::TimeControl() {
    const auto& spots = kDialogs[TimeControlArea()].controls;
    for (int i = Pick(2, 6); i > 0; i--) {
        const int kind = Pick(0, 4);
        if (kind == 0) {
            Key(Pick(0, 1) ? 13 : 75);
            State();
        } else if (kind == 1) {
            out << "keydown 13\n";
            Ticks(1);
            out << "keyup 13\n";
        } else if (kind == 2) {
            Key(80);
        } else if (kind == 3) {
            Key(Pick(0, 1) ? 32 : 65);
        } else {
            const auto& spot = spots[Pick(0, (int)spots.size() - 2)];  // not the cross
            Mouse("move", spot.x, spot.y);
            Mouse("ldown", spot.x, spot.y);
            if (Pick(0, 1)) Ticks(1);
            Mouse("lup", spot.x, spot.y);
        }
        Ticks(Pick(1, 15));
    }
}

// One dialog opened from the menu bar (the time control is always there), random input over
// its controls, then closed by its cross, another of its buttons, or Escape.
void Scenario::DialogTurn() {
    const int d = Pick(0, (int)std::size(kDialogs) - 1);
    const auto& area = kDialogs[d];
    if (*area.menuItem) {
        out << random_input::MenuPress(std::string_view(area.menuItem) == kMenuInfo ? kMenuHelp : kMenuInfo)
            << random_input::MenuPress(area.menuItem);
    } else {
        CloseDialogs();
    }
    int x = area.x, y = area.y;
    auto pick = [this](int lo, int hi) { return Pick(lo, hi); };
    for (int step = Pick(20, 80); step > 0; step--) {
        random_input::RandomEvents(d, x, y, pick, out);
        Ticks(1);
    }
    Mouse("lup", x, y);
    Mouse("rup", x, y);
    State();
    if (!*area.menuItem) return;
    const int how = Pick(0, 9);
    const auto& button = how < 4 ? area.controls.back() : area.controls.front();
    if (how < 7 && PressAllowed(d, button.x, button.y))
        Press(button.x, button.y);
    else
        CloseDialogs();
    Ticks(Pick(1, 10));
}

void Scenario::ChangeExperiment() {
    if (Pick(0, 1)) {
        int number = Pick(1, kExperiments - 1);
        if (number >= experiment) number++;
        Choose(number);
    } else {
        const int step = experiment == 1 ? 1 : experiment == kExperiments ? -1 : Pick(0, 1) * 2 - 1;
        for (int i = Pick(1, 3); i > 0 && experiment + step >= 1 && experiment + step <= kExperiments; i--) {
            Arrow(step);
            experiment += step;
        }
    }
    Ticks(Pick(5, 40));
}

// The layout editor shown (F12), its keys with and without Shift or Ctrl, its mouse picks and
// drags, F11's report, and hidden again.
void Scenario::EditorTurn() {
    const int keys[] = {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 9, 37, 38, 39, 40, 100, 104, 102, 98};
    Key(123);
    int x = 400, y = 300;
    for (int i = Pick(10, 40); i > 0; i--) {
        const int kind = Pick(0, 5);
        if (kind < 3) {
            const int modifier = Pick(0, 3) == 0 ? 16 + Pick(0, 1) : 0;
            if (modifier) out << "keydown " << modifier << '\n';
            Key(keys[Pick(0, (int)std::size(keys) - 1)]);
            if (modifier) out << "keyup " << modifier << '\n';
        } else {
            const char* button = kind < 5 ? "l" : "r";
            x = Pick(0, kScreenW - 1);
            y = Pick(0, 599);
            // The program hears the mouse too: not on the menu bar, nor the quit dialog's yes.
            if (!PressAllowed(random_input::kQuit, x, y)) continue;
            out << button << "down " << x << ' ' << y << '\n';
            x += Pick(-40, 40);
            y += Pick(-40, 40);
            Mouse("move", x, y);
            out << button << "up " << x << ' ' << y << '\n';
        }
        Ticks(1);
    }
    Key(123);
}

void Scenario::Episode() {
    const int kind = Pick(0, 99);
    if (kind < 20) {
        Drag();
    } else if (kind < 35) {
        Throw();
    } else if (kind < 50) {
        Pull();
    } else if (kind < 60) {
        if (experiment == kIncline || experiment == kInclineCart)
            InclineHandles();
        else
            ScenePresses();
    } else if (kind < 75) {
        TimeControl();
    } else if (kind < 90) {
        DialogTurn();
    } else if (kind < 95) {
        ChangeExperiment();
    } else if (layout && Pick(0, 1)) {
        EditorTurn();
    } else {
        Ticks(Pick(50, 300));
    }
    State();
    Shot();
}

std::string Scenario::Text() {
    out << "# equivalence scenario " << number << '\n';
    if (Pick(0, 99) < 15) out << "# env VEXA_TRACE=trace.csv\n";
    if (Pick(0, 99) < 10) out << "# env VEXA_RECORD=rec.script\n";
    layout = Pick(0, 99) < 5;
    if (layout) out << "# env VEXA_LAYOUT=1\n";
    State();
    if (layout) Key(123);  // the editor starts shown and would take the mouse
    if (number % 2)
        Press(400, kChooserItemY[target - 1]);  // the chooser is open at the start
    else
        ToExperiment(target);
    experiment = target;
    State();
    Shot();
    if (layout) EditorTurn();
    for (int i = Pick(8, 14); i > 0; i--) Episode();
    out << "quit\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long n = argc == 2 ? std::strtoul(argv[1], &end, 10) : 0;
    if (!end || *end || end == argv[1]) {
        std::cerr << "usage: equivalence_scenarios N\n";
        return 2;
    }
    std::cout << Scenario((unsigned)n).Text();
    return 0;
}
