#include "platform/folders.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The settings stand for the save here, whose folder would be made in the real home.
TEST(Folders, AreNotUnderTheWorkingFolderWhenHomeIsEmpty) {
    const ScratchFolder folder;
    fs::create_directories(folder / ".config/leaf-mogul");
    folder.write(".config/leaf-mogul/settings.toml", "");
    const auto look = [&] {
        fs::current_path(folder / ".");
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", "", 1);
        const std::optional<fs::path> file = platform::defaultSettingsFile();
        std::exit(file && file->is_relative() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    // In a process of its own, since it changes the environment.
    EXPECT_EXIT(look(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
