/*
 * Saves one frame as a PNG and shows where it went. RequestScreenPicture raises a flag, and while
 * it is up KeepScreenPictureFrame copies each frame's pixels and size. Once a copy exists,
 * SaveAndNoteScreenPicture lowers the flag, writes the copy, drops it and starts the notice, then
 * draws any fresh notice at the bottom left. The copy must be taken before
 * SaveAndNoteScreenPicture runs for that frame, or the save waits for a later frame.
 */
#include "lessons/screen_picture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

#include "core/globals.h"
#include "core/platform/diagnostics.h"
#include "core/platform/display/picture_fit.h"
#include "core/platform/display/sharp_scale.h"
#include "core/platform/files.h"
#include "core/platform/png_writer.h"
#include "lessons/screen_notice.h"
#include "scene/teacher_settings.h"

namespace {

bool screenPictureRequested = false;
std::string notice;
DWORD noticeShownAt = 0;
// The frame as it was before the pointer was drawn on it, while a picture is asked for.
std::vector<WORD> keptPixels;
int keptPitch = 0, keptWidth = 0, keptHeight = 0;

bool IsFolder(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// XDG_PICTURES_DIR="$HOME/..." or an absolute path, as xdg-user-dirs writes it.
std::string ConfiguredPicturesFolder(const std::string& home) {
    std::ifstream in(Platform_ConfigFolder() + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // An empty line fails the prefix test first, so back() is never read on it.
        if (line.compare(0, key.size(), key) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // "$HOME/Pictures" becomes home + "/Pictures", since substr(5) keeps the slash; a value
        // that is neither under $HOME nor absolute gives an empty result.
        if (value.compare(0, 6, "$HOME/") == 0) return home + value.substr(5);
        return value[0] == '/' ? value : std::string();
    }
    return {};
}

// "Vexa 2026-12-16 22-40-05.png", with " (2)" and on while that name is taken.
std::string FreeName(const std::string& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    std::string base = folder + "/Vexa " + stamp;
    std::string path = base + ".png";
    struct stat info;
    // Two pictures in the same second get NAME.png and then NAME (2).png; the search stops at
    // (999).
    for (int n = 2; n < 1000 && stat(path.c_str(), &info) == 0; ++n) path = base + " (" + std::to_string(n) + ").png";
    return path;
}

// The kept frame as a PNG at `path`: as it is, or scaled as the screen shows it.
bool WritePicture(const std::string& path) {
    const FitRect shown = Display_Fit(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), keptWidth,
                                      keptHeight);
    // The frame is written unscaled when the setting asks for 800X600, when the fit is empty, or
    // when the fit matches the kept size; otherwise it is scaled to the shown size as 32-bit
    // pixels, four bytes each.
    if (teacherSettings.screenPicture == SCREEN_PICTURE_800X600 || shown.w <= 0 || shown.h <= 0 ||
        (shown.w == keptWidth && shown.h == keptHeight))
        return Platform_WritePng565(path.c_str(), keptPixels.data(), keptPitch, keptWidth, keptHeight);
    SharpScale scale;
    scale.Prepare(keptWidth, keptHeight, shown.w, shown.h);
    std::vector<uint32_t> scaled((size_t)shown.w * shown.h);
    scale.Draw(keptPixels.data(), keptPitch, scaled.data(), shown.w * 4, 0, 0, shown.w, shown.h);
    return Platform_WritePngXrgb(path.c_str(), scaled.data(), shown.w * 4, shown.w, shown.h);
}

void Save() {
    const std::string folder = PicturesFolder();
    if (folder.empty()) {
        notice = "Obrázok obrazovky sa nedá uložiť: chýba domovský priečinok";
        return;
    }
    const std::string path = FreeName(folder);
    if (WritePicture(path))
        notice = "Obrázok obrazovky uložený: " + path;
    else
        notice = "Obrázok obrazovky sa nedá uložiť do priečinka " + folder;
}

}  // namespace

void RequestScreenPicture() { screenPictureRequested = true; }

// Copies every frame while the request is up; only the last copy taken before
// SaveAndNoteScreenPicture is saved.
void KeepScreenPictureFrame(LPDIRECTDRAWSURFACE frame) {
    if (!screenPictureRequested) return;
    keptPixels = frame->pixels;
    keptPitch = frame->pitch;
    keptWidth = frame->width;
    keptHeight = frame->height;
}

std::string PicturesFolder() {
    const char* home = std::getenv("HOME");
    // Only an absolute HOME counts; an unset or relative one gives an empty result, which Save
    // reports as a missing home folder.
    const std::string homeFolder = home && *home == '/' ? home : "";
    if (homeFolder.empty()) return {};
    std::string pictures = ConfiguredPicturesFolder(homeFolder);
    return IsFolder(pictures) ? pictures : homeFolder;
}

const std::string& ScreenPictureNotice() {
    if (!notice.empty() && GetTickCount() - noticeShownAt > kNoticeShownMs) notice.clear();
    return notice;
}

void SaveAndNoteScreenPicture(LPDIRECTDRAWSURFACE frame) {
    if (screenPictureRequested && !keptPixels.empty()) {
        // The flag drops and the copy is cleared, so a later request needs a new frame; the
        // notice's time starts after the write, so a slow save does not shorten it.
        screenPictureRequested = false;
        Save();
        keptPixels.clear();
        noticeShownAt = GetTickCount();
    }
    if (ScreenPictureNotice().empty()) return;
    DrawNotice(frame, notice.c_str(), 10, tf_SCREEN_H - 10 - NoticeSize(notice.c_str()).cy);
}
