// Runs the real program on a script and reads back what it wrote.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    std::string errors;               // standard error
    std::vector<std::string> states;  // one JSON line per "state" line that ran
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a shell command prints on its standard output.
inline std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
        pclose(pipe);
    }
    return text;
}

// Writes `script` to NAME.script (every "$STATE" replaced by NAME.jsonl), runs the program
// on it with VEXA_FAULTS = faults and the given arguments (already quoted for the shell), and
// collects its exit code, errors and states.
inline ProgramRun RunProgram(const std::string& name, std::string script, const std::string& faults = "",
                             const std::string& arguments = "") {
    const std::string scriptPath = name + ".script", statePath = name + ".jsonl", errorPath = name + ".err";
    for (size_t at; (at = script.find("$STATE")) != std::string::npos;) script.replace(at, 6, statePath);
    std::remove(statePath.c_str());
    std::ofstream(scriptPath) << script;
    // The errors are compared whole: a sanitized build must not add its list of ignored leaks.
    std::string command = "VEXA_SCRIPT='" + scriptPath + "' VEXA_FAULTS='" + faults +
                          "' LSAN_OPTIONS=print_suppressions=0 '" VEXA_PROGRAM "' " + arguments + " 2>'" + errorPath + "'";
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadText(errorPath);
    std::istringstream lines(ReadText(statePath));
    for (std::string line; std::getline(lines, line);) run.states.push_back(line);
    return run;
}

// The value of "key" in one JSON line: a number, or 1 / 0 for true / false.
inline double JsonValue(const std::string& json, const char* key) {
    std::string pattern = std::string("\"") + key + "\":";
    size_t at = json.find(pattern);
    if (at == std::string::npos) return -12345.678;
    const char* value = json.c_str() + at + pattern.size();
    if (std::strncmp(value, "true", 4) == 0) return 1;
    if (std::strncmp(value, "false", 5) == 0) return 0;
    return std::strtod(value, nullptr);
}

// The force slot's [fx, fy, on] of the "forces" list.
struct JsonForce {
    double fx = 0, fy = 0;
    bool on = false;
};

inline JsonForce JsonForceSlot(const std::string& json, int slot) {
    size_t at = json.find("\"forces\":[");
    JsonForce force;
    if (at == std::string::npos) return force;
    at += std::strlen("\"forces\":[");
    for (int i = 0; i < slot; ++i) at = json.find(']', at) + 2;
    const char* p = json.c_str() + at + 1;  // past '['
    char* end;
    force.fx = std::strtod(p, &end);
    force.fy = std::strtod(end + 1, &end);
    force.on = std::strncmp(end + 1, "true", 4) == 0;
    return force;
}
