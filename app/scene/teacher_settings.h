// What a teacher sets once for a classroom: a palette readable on a projector, arrows fitted
// to the screen, the forces' sizes beside their names, and the size of a screen picture.
// Every setting is a name=value pair; the settings file (vexa/settings in the user's
// configuration folder, one pair a line), the command line (--name=value) and a page's
// parameters all go through TeacherSettings_Set.
#pragma once
#include <string>

enum ScreenPictureSize { SCREEN_PICTURE_SCREEN, SCREEN_PICTURE_800X600 };

struct TeacherSettings {
    bool projectorPalette = false;  // palette=standard|projector
    bool magnitudes = false;        // magnitudes=off|on
    // arrows=off|auto|FACTOR: off draws every arrow at its usual length wherever it ends;
    // auto and a factor (0.1 to 10 times the usual length) shorten an arrow that would leave
    // the screen.
    bool arrowsFitted = false;
    double arrowFactor = 1;
    // screen-picture=screen|800x600: the picture Print Screen saves.
    ScreenPictureSize screenPicture = SCREEN_PICTURE_SCREEN;
};
extern TeacherSettings teacherSettings;

// Sets the named setting from its text; false, with *error saying what was expected, for an
// unknown name or a value out of its list or range (the settings stay as they were).
bool TeacherSettings_Set(TeacherSettings* settings, const std::string& name, const std::string& value,
                         std::string* error);
// The lines of a settings file: name=value pairs, blank lines and lines that begin with '#'.
// False, with *error naming the line, at the first line that is not one of those; *settings
// is changed only when every line is good.
bool TeacherSettings_Parse(const std::string& text, TeacherSettings* settings, std::string* error);
// The settings as the lines of a settings file.
std::string TeacherSettings_Format(const TeacherSettings& settings);

// Where the settings file is: empty without a configuration folder.
std::string TeacherSettings_Path();
// The settings kept in the file; false (the defaults kept) when there is no file, and with
// one line on standard error when it cannot be read or holds anything wrong.
bool TeacherSettings_Load(TeacherSettings* settings);
// Keeps the settings, replacing the file whole; false, with one line on standard error,
// when it cannot be written.
bool TeacherSettings_Save(const TeacherSettings& settings);

// The program's arguments: each --name=value is a setting for this run, --keep keeps the
// settings in the file as well. The file is read first, except in script mode, where a run
// must not depend on whose machine it is. False, with one line on standard error, for an
// argument that is not one of those.
bool TeacherSettings_Start(int argc, char** argv, bool scriptMode);
