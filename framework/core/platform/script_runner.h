// The script runner: reads a script, checks every line, then feeds it to the program's own
// message loop on the headless backend's virtual clock.
#pragma once
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"

enum ScriptOp {
    SCRIPT_MOVE,
    SCRIPT_LDOWN,
    SCRIPT_LUP,
    SCRIPT_RDOWN,
    SCRIPT_RUP,
    SCRIPT_KEY,
    SCRIPT_KEYDOWN,
    SCRIPT_KEYUP,
    SCRIPT_TICK,
    SCRIPT_SHOT,
    SCRIPT_STATE,
    SCRIPT_QUIT,
};

struct ScriptLine {
    ScriptOp op;
    int a = 0;  // x, virtual key or tick count
    int b = 0;  // y
    std::string path;
    int number = 0;  // line number in the file
};

// Milliseconds of virtual time per tick.
const int kScriptTickMs = 40;

// The window messages a mouse or key line stands for (two for "key"): their count, 0 for
// the other lines.
int Script_InputEvents(const ScriptLine& line, PlatformEvent events[2]);
// The script's word for an input message ("move", "ldown", ... "keyup"), null for a message
// no line stands for alone.
const char* Script_WordOf(UINT message);

// Checks a whole script; on the first bad line `error` names the file, the line and what
// was expected.
bool Script_Parse(const std::string& text, const std::string& fileName, std::vector<ScriptLine>* lines,
                  std::string* error);
bool Script_ReadFile(const char* path, std::vector<ScriptLine>* lines, std::string* error);

// Starts feeding `lines` on `backend` (headless, virtual clock; not owned).
void Script_Begin(const std::vector<ScriptLine>& lines, HeadlessBackend* backend, const std::string& fileName);
// Stops the runner (between tests).
void Script_Stop();
bool Script_Running();
// Exit codes of script mode besides the program's own: a bad script (before anything runs),
// a program that did not close at the script's end, a shot or state that was not written.
const int kScriptBad = 2;
const int kScriptDidNotClose = 3;
const int kScriptWriteFailed = 4;
// The code the process ends with when the program quits with programCode: a script run
// whose pictures or states were not all written does not end as a success.
int Script_ExitCode(int programCode);
// Called when the queue is empty: carries out the next line or the next step of a tick.
// False once the script has ended and WM_CLOSE has gone to the main window.
bool Script_Step();
// Called when the script has ended and nothing is queued: lets virtual time run on to the
// next timer for a while, then gives up on a program that does not close, posting the quit
// with kScriptDidNotClose (again at every later call).
void Script_Idle();

// The driver: asked for when VEXA_SCRIPT names a file. Creating it reads and checks the
// whole script (a bad one is a problem with exit code kScriptBad) and starts feeding it to
// a headless backend on a virtual clock.
bool ScriptDriver_Available();
Backend* ScriptDriver_Create(PlatformProblem* problem);
