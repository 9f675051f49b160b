#include "platform/sqlite/database.h"
#include "support/process.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Rights do not stop root, so root plays as another user in a namespace of users of its own, in which root's files
/// are that user's.
class ReadOnlySave : public testing::Test {
protected:
    ReadOnlySave() { fs::create_directory(saves); }

    void SetUp() override {
        if (geteuid() != 0) return;
        asAnotherUser = {"unshare", "--user", "--map-user=1000", "--map-group=1000"};
        Process::Command probe = asAnotherUser;
        probe.emplace_back("true");
        if (Process(probe).wait() != 0) GTEST_SKIP() << "no namespace of users";
    }

    /// Gives what the game answered.
    std::string play(const std::string& name, const std::string& script) const {
        Process::Command command = asAnotherUser;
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

    Process::Command asAnotherUser;
    ScratchFolder folder;
    fs::path saves = folder / "saves ?#%";
    /// Two slashes at the start, and signs in the folder's name, that an address could take for more than a path.
    fs::path save = "/" + (saves / "save.db").string();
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
    std::ofstream(saves / "save.db-shm") << std::string(32768, '\0');
    fs::permissions(saves / "save.db-shm", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_THAT(play("stale", "launch\nwait 2\nlook saveWarningCause\nquit\n"),
                HasSubstr("\"text\":\"save.db-shm beside it is read-only\""));
}

// As another program leaves it when it is killed halfway through writing the save in a way of its own.
TEST_F(ReadOnlySave, IsNotCalledDamagedWhileAnotherProgramsWriteWaitsToBeUndone) {
    ASSERT_EQ(play("first", "launch\nset gamescore \"5000\"\nquit\n"), "ok\nok\nok\n");
    const fs::path journal = fs::path(save) += "-journal";
    {
        platform::Database writer(save);
        writer.execute("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 'x'; "
                       "CREATE TABLE filler AS WITH RECURSIVE n(i) AS (VALUES(1) UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 2000) SELECT randomblob(200) FROM n");
        fs::copy_file(save, folder / "halfway.db");
        fs::copy_file(journal, folder / "halfway.db-journal");
    }
    fs::copy_file(folder / "halfway.db", save, fs::copy_options::overwrite_existing);
    fs::copy_file(folder / "halfway.db-journal", journal);
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_THAT(play("read-only", "launch\nquit\n"), HasSubstr("cannot be read: it or its folder is read-only"));
    EXPECT_EQ(filesBesideTheSave(), (std::set<fs::path>{"save.db", "save.db-journal"}));
    fs::permissions(save, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(play("writable", "launch\nget gamescore\nquit\n"), "ok\nok \"5000\"\nok\n");
}

} // namespace
