#include "platform/folders.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The settings stand for the save here, whose folder would be made in the real home. That home is the one that the
// user database names.
TEST(Folders, AreNotUnderTheWorkingFolderWhenHomeIsEmpty) {
    const ScratchFolder folder;
    fs::create_directories(folder / ".config/leaf-mogul");
    folder.write(".config/leaf-mogul/settings.toml", "");
    const auto look = [&] {
        fs::current_path(folder / ".");
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", "", 1);
        const std::optional<fs::path> file = platform::defaultSettingsFile();
        // A user whom the database does not know has no home.
        const passwd* const user = getpwuid(getuid());
        const bool named = platform::homeFolder() == fs::path(user ? user->pw_dir : "");
        std::exit(named && !(file && file->is_relative()) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    // In a process of its own, since it changes the environment.
    EXPECT_EXIT(look(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
