/*
 * Builds one JSON object by appending to the caller's string: the experiment's number, the time
 * flags, the body's numbers and force slots, the screen notice, the open dialogs' names and each
 * widget's value. Key, Number, Flag and String each append one piece. Key writes the comma between
 * members, so every value must come straight after its own Key, and the string should be empty
 * when WriteProgramState starts.
 */
#include "shell/state_writer.h"

#include <cmath>
#include <cstdio>

#include "dialogs/widget_hooks.h"
#include "lessons/screen_picture.h"
#include "physics/body.h"
#include "physics/experiments.h"
#include "physics/run_flags.h"

namespace {

// A size of 1 means only the opening brace is there, so the first member gets no comma.
void Key(std::string* json, const char* name) {
    if (json->size() > 1) *json += ',';
    *json += '"';
    *json += name;
    *json += "\":";
}

void Number(std::string* json, double value) {
    // Infinity and NaN have no JSON form, so they are written as null.
    if (!std::isfinite(value)) {
        *json += "null";
        return;
    }
    char text[32];
    // Seventeen significant digits let a double read back to the same value: 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    *json += text;
}

void Flag(std::string* json, bool value) { *json += value ? "true" : "false"; }

void String(std::string* json, const std::string& text) {
    *json += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') *json += '\\';
        // Control characters are dropped rather than escaped, so a newline in the text simply
        // disappears.
        if ((unsigned char)c < 0x20) continue;
        *json += c;
    }
    *json += '"';
}

}  // namespace

void WriteProgramState(std::string* json) {
    *json += '{';
    Key(json, "experiment");
    // Experiments are counted from 1 here, so index 0 is written as 1.
    Number(json, experimentIndex + 1);
    Key(json, "paused");
    Flag(json, paused);
    Key(json, "stepRequested");
    Flag(json, stepRequested);
    Key(json, "descriptionsOn");
    Flag(json, descriptionsOn);
    const std::pair<const char*, double> numbers[] = {
        {"x", body.x},         {"y", body.y},         {"vx", body.vx},
        {"vy", body.vy},       {"angle", body.angle}, {"sumX", body.sumX},
        {"sumY", body.sumY},   {"mass", body.mass},   {"halfWidth", body.halfWidth},
        {"halfHeight", body.halfHeight}, {"friction", body.friction}, {"bounce", body.bounce},
        {"gravityStrength", gravityStrength}, {"inclineLeft", inclineLeft}, {"inclineRight", inclineRight},
        {"inclineTan", inclineTan}, {"pendulumAngle", pendulumAngle},
    };
    for (const auto& [name, value] : numbers) {
        Key(json, name);
        Number(json, value);
    }
    Key(json, "grabbed");
    Flag(json, body.grabbed);
    Key(json, "externalForceOn");
    Flag(json, externalForceOn);
    Key(json, "forces");
    *json += '[';
    // Each slot becomes a three-element array [fx, fy, on], separated by hand because Key's comma
    // rule is only for object members.
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        if (i) *json += ',';
        *json += '[';
        Number(json, body.forces[i].fx);
        *json += ',';
        Number(json, body.forces[i].fy);
        *json += ',';
        Flag(json, body.forceOn[i]);
        *json += ']';
    }
    *json += ']';
    Key(json, "screenNotice");
    String(json, ScreenPictureNotice());
    Key(json, "dialogs");
    *json += '[';
    bool first = true;
    // The first flag keeps the comma off the first name.
    for (const std::string& name : OpenDialogNames()) {
        if (!first) *json += ',';
        first = false;
        String(json, name);
    }
    *json += ']';
    // Widget values become top-level members after the dialogs: true or false when the widget is a
    // flag, a number otherwise.
    for (const WidgetStateValue& widget : WidgetStateValues()) {
        Key(json, widget.name);
        if (widget.flag)
            Flag(json, widget.value);
        else
            Number(json, widget.value);
    }
    *json += '}';
}
