/*
 * Runs the built game from outside with launches that must fail, and reads its exit status and
 * streams through Process. The first test walks a table of arguments and environment variables,
 * from bad options to a missing display, and wants one line of error for each. The second fills a
 * tiny disk around a sound save, so that lack of space is what stops the game.
 */
#include "platform/sqlite_save.h"
#include "support/process.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

TEST(BadStart, EndsWithOneMessageAndAFailure) {
    const ScratchFolder folder;
    const std::string notes = folder.write("notes.txt", "These are my holiday notes.");
    const std::string noFonts = folder.write("fonts.conf", "<fontconfig><cachedir>/nowhere</cachedir></fontconfig>");
    const std::string invisible = "SDL_VIDEODRIVER=dummy";
    // A link to itself, since a folder without rights would not stop root.
    std::filesystem::create_symlink("loop", folder / "loop");
    const std::string unreadableHome = "HOME=" + (folder / "loop").string();
    const struct {
        Process::Command environment;
        Process::Command arguments;
        std::string message;
    } cases[]{
        {{}, {"--fullscreen"}, "--fullscreen"},
        {{}, {"--size"}, "--size"},
        {{}, {"--size", "540"}, "'540' is not a size"},
        {{}, {"--size", "0x960"}, "'0x960' is not a size"},
        {{}, {"--size", "540x960x2"}, "'540x960x2' is not a size"},
        {{}, {"--settings", notes}, "notes.txt:1:"},
        {{}, {"--settings", folder / "absent.toml"}, "absent.toml"},
        {{}, {"--save", folder / "absent/save.db"}, "absent/save.db cannot be opened"},
        {{invisible}, {"--save", notes}, "notes.txt cannot be used"},
        {{invisible, "FONTCONFIG_FILE=" + noFonts}, {}, "fonts-lato"},
        {{unreadableHome}, {}, "--save"},
        // These get past the settings and the save, so it is the missing display that stops them.
        {{unreadableHome}, {"--save", folder / "save.db"}, "xvfb-run"},
        {{}, {"--settings", EXAMPLE_SETTINGS}, "xvfb-run"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.message);
        // env -i drops whatever the machine running the tests has set. A later assignment replaces
        // an earlier one, so a case's own HOME, such as the looping link, wins over this one.
        Process::Command command{"env", "-i", "SDL_AUDIODRIVER=dummy", "HOME=" + (folder / "home").string()};
        command.insert(command.end(), bad.environment.begin(), bad.environment.end());
        command.emplace_back(GAME_PROGRAM);
        command.insert(command.end(), bad.arguments.begin(), bad.arguments.end());

        Process game(command);
        EXPECT_EQ(game.wait(), EXIT_FAILURE);
        EXPECT_THAT(game.errors(), HasSubstr(bad.message));
        // Counting newlines catches a second message, which the search for a part of the text
        // would let through.
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

// On a disk of its own: a small one in memory, in a namespace of mounts that ends with the test.
TEST(BadStart, OnAFullDiskSaysSoAndLeavesNothingBesideTheSave) {
    if (Process({"unshare", "--map-root-user", "--mount", "true"}).wait() != 0) {
        GTEST_SKIP() << "no namespace of mounts";
    }
    const ScratchFolder folder;
    // The temporary is destroyed at the end of the statement, so the save is closed before the
    // script copies it.
    platform::SqliteSave(folder / "save.db").commit({false, {{"gamescore", "5000"}}});
    std::filesystem::create_directory(folder / "disk");
    // $1 is the disk, $2 the sound save and $3 the game; the sh before them fills $0. cat stops
    // when the disk is full. ls comes last, so the exit status of 0 is that of ls and not of the
    // game.
    const char* const script = R"(mount -t tmpfs -o size=256k tmpfs "$1" && cp "$2" "$1" && cd "$1" &&
        { cat /dev/zero > filler 2> /dev/null; env -i HOME="$1" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$3" --save save.db; ls -A; })";

    Process game({"unshare", "--map-root-user", "--mount", "sh", "-c", script, "sh", folder / "disk",
                  folder / "save.db", GAME_PROGRAM});
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(game.errors(), HasSubstr("save.db cannot be read: the disk is full."));
    EXPECT_EQ(game.output(), "filler\nsave.db\n");
}

} // namespace
