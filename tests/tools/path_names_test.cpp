// Path parts for paths written with '\' or '/', and out texts that never overrun.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/path_names.h"

namespace {

struct PathCase {
    const char* path;
    const char* bare;
    const char* name;
    const char* thumbnail;
};

const PathCase kPaths[] = {
    {"C:\\pics\\tiger.bmp", "tiger", "tiger.bmp", "C:\\pics\\tiger.thm"},
    {"/tmp/pics/tiger.bmp", "tiger", "tiger.bmp", "/tmp/pics/tiger.thm"},
    {"C:\\pics\\a.b.bmp", "a.b", "a.b.bmp", "C:\\pics\\a.b.thm"},
    {"tiger.bmp", "tiger", "tiger.bmp", "tiger.thm"},
    {"C:\\pics\\README", "README", "README", "C:\\pics\\README"},
    // A dot in a folder's name is no extension.
    {"/home/žiak/.obrázky/noc", "noc", "noc", "/home/žiak/.obrázky/noc"},
    {"C:\\moje fotky/zima\\ľadová kryha.BMP", "ľadová kryha", "ľadová kryha.BMP", "C:\\moje fotky/zima\\ľadová kryha.thm"},
    {"C:\\pics\\", "", "", "C:\\pics\\"},
    // In a verbatim path only '/' separates: a '\' belongs to the name.
    {"\\\\?\\/tmp/pics/..\\a.b\\c.bmp", "..\\a.b\\c", "..\\a.b\\c.bmp", "\\\\?\\/tmp/pics/..\\a.b\\c.thm"},
    {"", "", "", ""},
};

TEST(PathNames, PartsOfPathsWithEitherSeparator) {
    for (const PathCase& c : kPaths) {
        char out[500];
        EXPECT_TRUE(tf_FSI_Vystrihni_meno(c.path, out, sizeof out));
        EXPECT_STREQ(out, c.bare) << c.path;
        EXPECT_TRUE(tf_FSI_Odstrihni_meno(c.path, out, sizeof out));
        EXPECT_STREQ(out, c.name) << c.path;
        EXPECT_TRUE(tf_FSI_Zmen_priponu(c.path, "thm", out, sizeof out));
        EXPECT_STREQ(out, c.thumbnail) << c.path;
    }
}

// Each out text sits between guard bytes that must survive.
TEST(PathNames, OutTextsStopAtTheirSize) {
    struct {
        char before[8];
        char out[8];
        char after[8];
    } buffer;
    auto reset = [&] {
        std::memset(&buffer, '#', sizeof buffer);
    };
    auto guardsIntact = [&] {
        for (int i = 0; i < 8; i++)
            if (buffer.before[i] != '#' || buffer.after[i] != '#') return false;
        return true;
    };
    // "ľadová" is 6 characters in 8 bytes and the room is 7: the cut keeps whole characters.
    reset();
    EXPECT_FALSE(tf_FSI_Vystrihni_meno("C:\\zima\\ľadová.bmp", buffer.out, sizeof buffer.out));
    EXPECT_STREQ(buffer.out, "ľadov");
    EXPECT_TRUE(guardsIntact());
    reset();
    EXPECT_FALSE(tf_FSI_Odstrihni_meno("/zima/kryha.bmp", buffer.out, sizeof buffer.out));
    EXPECT_STREQ(buffer.out, "kryha.b");
    EXPECT_TRUE(guardsIntact());
    reset();
    EXPECT_TRUE(tf_FSI_Odstrihni_meno("/zima/kryha12", buffer.out, sizeof buffer.out));  // 7 bytes and the zero
    EXPECT_STREQ(buffer.out, "kryha12");
    // A path that does not fit would name another file: nothing is given.
    reset();
    EXPECT_FALSE(tf_FSI_Zmen_priponu("/a/b.bmp", "thm", buffer.out, sizeof buffer.out));
    EXPECT_STREQ(buffer.out, "");
    EXPECT_TRUE(guardsIntact());
    reset();
    EXPECT_TRUE(tf_FSI_Zmen_priponu("/a.bmp", "thm", buffer.out, sizeof buffer.out));
    EXPECT_STREQ(buffer.out, "/a.thm");
    EXPECT_FALSE(tf_FSI_Vystrihni_meno("x", nullptr, 10));
    EXPECT_FALSE(tf_FSI_Vystrihni_meno("x", buffer.out, 0));
}

TEST(PathNames, JoinAddsOneSeparatorOfTheFoldersKind) {
    EXPECT_EQ(tf_FSI_Spoj("C:\\pics", "tiger.bmp"), "C:\\pics\\tiger.bmp");
    EXPECT_EQ(tf_FSI_Spoj("C:\\pics\\", "tiger.bmp"), "C:\\pics\\tiger.bmp");
    EXPECT_EQ(tf_FSI_Spoj("/tmp/pics", "tiger.bmp"), "/tmp/pics/tiger.bmp");
    EXPECT_EQ(tf_FSI_Spoj("/tmp/pics/", "tiger.bmp"), "/tmp/pics/tiger.bmp");
    EXPECT_EQ(tf_FSI_Spoj("pics", "tiger.bmp"), "pics/tiger.bmp");
    EXPECT_EQ(tf_FSI_Spoj("", "tiger.bmp"), "tiger.bmp");
}

// A name holding a '\' stays one name of the folder: the join is verbatim, with the
// folder's separators turned into '/', and so is every join below a verbatim folder.
TEST(PathNames, JoinKeepsANameWithABackslashOneName) {
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/tmp/pics", "a\\b.bmp", "\\\\?\\/tmp/pics/a\\b.bmp"},
        {"pics\\zima\\", "..\\von.bmp", "\\\\?\\pics/zima/..\\von.bmp"},
        {"", "..\\von.bmp", "\\\\?\\..\\von.bmp"},
        {"\\\\?\\/tmp/a\\b", "c.bmp", "\\\\?\\/tmp/a\\b/c.bmp"},
        {"\\\\?\\/tmp/", "*.*", "\\\\?\\/tmp/*.*"},
    };
    for (const auto& c : cases) EXPECT_EQ(tf_FSI_Spoj(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

}  // namespace
