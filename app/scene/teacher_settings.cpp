/*
 * Reads, checks, writes and applies the teacher's settings. Every name=value pair, from a file
 * line or a --name=value argument, goes through TeacherSettings_Set, which changes nothing on a
 * bad pair; Parse works on a copy and commits only when every line passes. Format writes lines
 * that Parse reads back, and Start layers the arguments over the file before storing the result in
 * teacherSettings.
 */
#include "scene/teacher_settings.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/platform/diagnostics.h"
#include "core/platform/files.h"
#include "core/platform/safe_file.h"

TeacherSettings teacherSettings;

namespace {

constexpr size_t kLargestFile = 4096;  // a few lines; anything longer is not ours
constexpr int kSmallestFactor = 10, kLargestFactor = 1000;  // hundredths

// A decimal number with a point, in hundredths ("1.5" -> 150); -1 when it is not one. The
// C library's readers follow the locale's decimal mark, which a file must not.
int Hundredths(const std::string& text) {
    // Only the first two decimals count, so "12.345" gives 1234. Once whole reaches 100000 it
    // stops growing, and any such whole part yields -1. A sign, a second point or any other
    // character also gives -1.
    long whole = 0, fraction = 0;
    int digits = 0, places = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits++;
            if (!point && whole < 100000) whole = whole * 10 + (c - '0');
            if (point && places < 2) fraction = fraction * 10 + (c - '0'), places++;
        } else {
            return -1;
        }
    }
    // digits is tested first, so an empty text never reaches front() or back(); a point at either
    // edge, as in ".5" or "5.", is refused.
    if (digits == 0 || text.front() == '.' || text.back() == '.') return -1;
    // This scales the fraction to two places: "1.5" has fraction 5 after one place, which becomes
    // 50, and the result is 150.
    for (; places < 2; places++) fraction *= 10;
    return whole >= 100000 ? -1 : int(whole * 100 + fraction);
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool Choice(const std::string& value, const char* no, const char* yes, bool* out) {
    // Only the two exact words are accepted; on a refusal *out is left as it was.
    if (value != no && value != yes) return false;
    *out = value == yes;
    return true;
}

}  // namespace

bool TeacherSettings_Set(TeacherSettings* settings, const std::string& name, const std::string& value,
                         std::string* error) {
    if (name == "palette") {
        if (Choice(value, "standard", "projector", &settings->projectorPalette)) return true;
        *error = "palette is standard or projector";
    } else if (name == "magnitudes") {
        if (Choice(value, "off", "on", &settings->magnitudes)) return true;
        *error = "magnitudes is off or on";
    } else if (name == "arrows") {
        const int factor = Hundredths(value);
        // Hundredths gives -1 for "off" and "auto", so both take arrowFactor 1. A number must lie
        // between 10 and 1000 hundredths: "2.5" gives 250 and a factor of 2.5, while "0.05" is
        // refused.
        if (value == "off" || value == "auto" || (factor >= kSmallestFactor && factor <= kLargestFactor)) {
            settings->arrowsFitted = value != "off";
            settings->arrowFactor = factor > 0 ? factor / 100.0 : 1;
            return true;
        }
        *error = "arrows is off, auto or a factor from 0.1 to 10";
    } else if (name == "screen-picture") {
        bool small = false;
        if (Choice(value, "screen", "800x600", &small)) {
            settings->screenPicture = small ? SCREEN_PICTURE_800X600 : SCREEN_PICTURE_SCREEN;
            return true;
        }
        *error = "screen-picture is screen or 800x600";
    } else {
        *error = "unknown setting \"" + name + "\"";
    }
    return false;
}

bool TeacherSettings_Parse(const std::string& text, TeacherSettings* settings, std::string* error) {
    TeacherSettings read = *settings;
    size_t start = 0;
    // number counts every line, blank and comment lines too, so the message points at the line as
    // an editor shows it. A trailing newline ends the loop without an extra empty line.
    for (int number = 1; start < text.size(); number++) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const size_t equals = line.find('=');
        std::string problem = "expected name=value";
        // A line without '=' keeps the preset problem; a refused pair replaces it with Set's own
        // message.
        if (equals != std::string::npos &&
            TeacherSettings_Set(&read, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), &problem))
            continue;
        *error = "line " + std::to_string(number) + ": " + problem;
        return false;
    }
    *settings = read;
    return true;
}

std::string TeacherSettings_Format(const TeacherSettings& s) {
    std::string arrows = "off";
    if (s.arrowsFitted) {
        const int factor = (int)std::lround(s.arrowFactor * 100);
        char text[32];
        std::snprintf(text, sizeof text, "%d.%02d", factor / 100, factor % 100);
        // A factor that rounds to 100 hundredths is written as auto, which reads back to the same
        // values. With the arrows off, no factor is written, and reading the file back gives 1.
        arrows = factor == 100 ? "auto" : text;
    }
    return std::string("# Vexa: nastavenia pre učiteľa\n") + "palette=" + (s.projectorPalette ? "projector" : "standard") +
           "\nmagnitudes=" + (s.magnitudes ? "on" : "off") + "\narrows=" + arrows +
           "\nscreen-picture=" + (s.screenPicture == SCREEN_PICTURE_800X600 ? "800x600" : "screen") + "\n";
}

std::string TeacherSettings_Path() {
    const std::string config = Platform_ConfigFolder();
    return config.empty() ? std::string() : config + "/vexa/settings";
}

bool TeacherSettings_Load(TeacherSettings* settings) {
    const std::string path = TeacherSettings_Path();
    const int descriptor = path.empty() ? -1 : Platform_OpenRegularFile(path.c_str());
    if (descriptor < 0) {
        if (!path.empty() && errno != ENOENT)
            Platform_Warn("settings", "%s cannot be read (%s); the settings are the usual ones", path.c_str(),
                          std::strerror(errno));
        return false;
    }
    FILE* file = fdopen(descriptor, "r");
    // One byte more than allowed is read, so a file that is too long shows up as text longer than
    // kLargestFile and is refused before parsing.
    std::string text(kLargestFile + 1, '\0');
    text.resize(file ? std::fread(text.data(), 1, text.size(), file) : 0);
    if (file)
        std::fclose(file);
    else
        close(descriptor);
    // This text is reported only when the size check fails, since Parse sets its own message when
    // it fails.
    std::string error = "longer than any settings file";
    if (text.size() <= kLargestFile && TeacherSettings_Parse(text, settings, &error)) return true;
    Platform_Warn("settings", "%s is ignored: %s", path.c_str(), error.c_str());
    return false;
}

bool TeacherSettings_Save(const TeacherSettings& settings) {
    const std::string path = TeacherSettings_Path();
    const std::string text = TeacherSettings_Format(settings);
    int error = 0;
    const bool saved = !path.empty() && Platform_MakeConfigFolder(path.substr(0, path.rfind('/'))) &&
                       Platform_WriteWholeFile(path.c_str(), text.data(), text.size(), &error);
    if (!saved)
        Platform_Warn("settings", "the settings cannot be kept in %s%s%s", path.empty() ? "(no home folder)" : path.c_str(),
                      error ? ": " : "", error ? std::strerror(error) : "");
    return saved;
}

bool TeacherSettings_Start(int argc, char** argv, bool scriptMode) {
    TeacherSettings settings;
    if (!scriptMode) TeacherSettings_Load(&settings);
    bool keep = false;
    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        std::string error = "expected --name=value or --keep";
        if (argument == "--keep") {
            keep = true;
            continue;
        }
        // The name is the text between "--" and the first '=', so "--palette=projector" sets
        // palette. A repeated name takes its last value, and arguments override the file.
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos &&
            TeacherSettings_Set(&settings, argument.substr(2, equals - 2), argument.substr(equals + 1), &error))
            continue;
        Platform_Warn("options", "%s: %s", argument.c_str(), error.c_str());
        // The first bad argument stops here, leaving teacherSettings unchanged.
        return false;
    }
    teacherSettings = settings;
    // This saves the merged file and argument settings; a failed save does not fail the start.
    if (keep) TeacherSettings_Save(settings);
    return true;
}
