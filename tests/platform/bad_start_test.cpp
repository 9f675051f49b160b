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
        Process::Command command{"env", "-i", "SDL_AUDIODRIVER=dummy", "HOME=" + (folder / "home").string()};
        command.insert(command.end(), bad.environment.begin(), bad.environment.end());
        command.emplace_back(GAME_PROGRAM);
        command.insert(command.end(), bad.arguments.begin(), bad.arguments.end());

        Process game(command);
        EXPECT_EQ(game.wait(), EXIT_FAILURE);
        EXPECT_THAT(game.errors(), HasSubstr(bad.message));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

} // namespace
