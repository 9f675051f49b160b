#include "support/process.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Rights do not stop root, so root plays as nobody.
class ReadOnlySave : public testing::Test {
protected:
    ReadOnlySave() {
        fs::permissions(folder / "", fs::perms::owner_all | fs::perms::others_exec);
        fs::create_directory(saves);
        fs::permissions(saves, fs::perms::all);
    }

    /// Gives what the game answered, and fails on an error other than a commit's.
    std::string play(const std::string& name, const std::string& script) const {
        Process::Command command;
        if (geteuid() == 0) command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        command.insert(command.end(), {"env", "-i", PLAYTEST_PROGRAM, "--save", save, folder.write(name, script)});
        Process playtest(command);
        playtest.wait();
        return playtest.output();
    }

    std::set<fs::path> filesBesideTheSave() const {
        std::set<fs::path> files;
        for (const auto& entry : fs::directory_iterator(saves)) files.insert(entry.path().filename());
        return files;
    }

    ScratchFolder folder;
    fs::path saves = folder / "saves";
    fs::path save = saves / "save.db";
};

TEST_F(ReadOnlySave, WarnsAndLeavesNothingThatOutlivesTheSaveBeingMadeWritable) {
    ASSERT_EQ(play("first", "launch\nset gamescore \"5000\"\nquit\n"), "ok\nok\nok\n");
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const std::string readOnly = play("read-only", "launch\nwait 2\nget gamescore\nlook saveWarningCause\nquit\n");
    EXPECT_THAT(readOnly, HasSubstr("ok \"5000\"\n"));
    EXPECT_THAT(readOnly, HasSubstr("\"text\":\"it or its folder is read-only\""));
    EXPECT_EQ(filesBesideTheSave(), std::set<fs::path>{"save.db"});

    fs::permissions(save, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(
        play("writable", "launch\nset gamescore \"7000\"\nwait 2\nlook saveWarningCause\nquit\n"),
        "ok\nok\nok\nok {\"active\":true,\"visible\":false,\"position\":[34,-15],\"scale\":[1,1],\"text\":\"\"}\nok\n");
    EXPECT_EQ(play("again", "launch\nget gamescore\nquit\n"), "ok\nok \"7000\"\nok\n");
}

// As a read-only launch of an earlier version left it.
TEST_F(ReadOnlySave, NamesAReadOnlyFileBesideTheSave) {
    ASSERT_EQ(play("first", "launch\nset gamescore \"5000\"\nquit\n"), "ok\nok\nok\n");
    folder.write("saves/save.db-shm", std::string(32768, '\0'));
    fs::permissions(saves / "save.db-shm", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_THAT(play("stale", "launch\nwait 2\nlook saveWarningCause\nquit\n"),
                HasSubstr("\"text\":\"save.db-shm beside it is read-only\""));
}

} // namespace
