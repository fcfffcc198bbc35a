// The program's observable state as one JSON object, for the script mode's "state" lines.
#pragma once
#include <string>

void WriteProgramState(std::string* json);
