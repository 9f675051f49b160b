/*
 * Drives the save through real database files and checks three promises: values survive from one
 * launch to the next, a file that is not a sound save is refused without being changed, and a
 * failed commit stores nothing. SqliteSave is the side under test, while a plain Database on the
 * same path plays the other program that reads, locks or alters the file. Blocks and temporaries
 * matter, since closing a save is what releases its lock and clears the log beside it.
 */
#include "platform/sqlite_save.h"

#include "engine/prefs.h"
#include "support/scratch_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;
using engine::SavedValues;
using engine::SaveError;
using platform::Database;
using platform::SqliteSave;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Property;
using testing::Throws;
using testing::ThrowsMessage;

const engine::AmountKey money("money");

const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";

/// All that lies in a folder and those within it.
std::set<fs::path> filesIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files.insert(entry.path());
    return files;
}

class SqliteSaveTest : public testing::Test {
protected:
    // Opens the save and also reads it into Prefs, since some faults show only when values are
    // interpreted, such as text where an amount belongs. Comparing the bytes and the list of files
    // then shows that the refusal neither wrote to the save nor added or removed a log or index
    // beside it.
    void expectRefusedAndUntouched(const std::string& reason) const {
        const std::string before = contentsOf(file);
        const std::set<fs::path> filesBefore = filesIn(file.parent_path());
        const auto launch = [&] {
            SqliteSave save(file);
            const engine::Prefs prefs(save);
        };
        EXPECT_THAT(launch, ThrowsMessage<SaveError>(AllOf(HasSubstr(file.string()), HasSubstr(reason),
                                                           HasSubstr("To start afresh"), HasSubstr("save.db-wal"))));
        EXPECT_TRUE(contentsOf(file) == before) << "the file was changed";
        EXPECT_EQ(filesIn(file.parent_path()), filesBefore);
    }

    ScratchFolder folder;
    fs::path file = folder / "save.db";
};

TEST_F(SqliteSaveTest, KeepsValuesAndTheirTypesAcrossLaunches) {
    {
        SqliteSave save(file);
        EXPECT_EQ(save.load(), SavedValues{});
        save.commit({false, {{"level", 3}, {"digits", "007"}, {"empty", ""}, {"gone", 1}}});
        // An empty value removes its key. The quotes in the last key and value would break a
        // statement pieced together from text.
        save.commit({false, {{"level", -4}, {"gone", {}}, {"it's", "₩'); --"}}});
    }
    SqliteSave save(file);
    EXPECT_EQ(save.load(), (SavedValues{{"level", -4}, {"digits", "007"}, {"empty", ""}, {"it's", "₩'); --"}}));

    // With the flag set, the commit first clears the save, so digits, empty and it's are gone.
    save.commit({true, {{"level", 1}}});
    EXPECT_EQ(save.load(), (SavedValues{{"level", 1}}));
}

TEST_F(SqliteSaveTest, RefusesAFileThatIsNotADatabase) {
    for (const char* contents : {"These are my holiday notes.", "\n"}) {
        folder.write("save.db", contents);
        expectRefusedAndUntouched("not a database");
    }
}

TEST_F(SqliteSaveTest, RefusesADatabaseThatIsNotASoundSave) {
    // Without a prefs table the file is called another program's; with one, the schema must match,
    // extra tables and triggers included. A value column of type TEXT, for instance, would turn
    // stored integers into text. The last two have the right schema but bad values: 1.5 is neither
    // integer nor text, and 12x is no amount.
    const std::pair<std::string, std::string> cases[]{
        {"CREATE TABLE recipes(name)", "another program's database"},
        {"CREATE TABLE prefs(key, value)", "not as the game"},
        {"CREATE TABLE prefs(key BLOB PRIMARY KEY, value)", "not as the game"},
        {"CREATE TABLE prefs(key TEXT, value, PRIMARY KEY(key, value))", "not as the game"},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)", "not as the game"},
        {table + "CREATE TRIGGER forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key = 'level'; END",
         "not as the game"},
        {table + "CREATE TABLE notes(text)", "not as the game"},
        {table + "INSERT INTO prefs VALUES('level', 1.5)", "level"},
        {table + "INSERT INTO prefs VALUES('money', '12x')", "money"},
    };
    for (const auto& [sql, reason] : cases) {
        SCOPED_TRACE(sql);
        fs::remove(file);
        Database(file).execute(sql.c_str());
        expectRefusedAndUntouched(reason);
    }
}

TEST_F(SqliteSaveTest, RefusesFlippedBits) {
    SqliteSave(file).commit({false, {{"money", "5000"}, {"tutorialDone", 1}}});
    // The save above is already closed, so its log has been folded into the file and the bytes
    // read here are complete.
    const std::string sound = contentsOf(file);
    // The first flip turns the m of money into o in the table but not in the index. At byte 104
    // the count is 2, the table and its automatic index, and 2 ^ 2 = 0. Integer type 9 stands for
    // 1, and 9 ^ 1 = 8 stands for 0. The last flip makes 5000 into 5001, a value that no index
    // repeats, so it takes the digest to notice.
    const struct {
        std::size_t byte;
        char bit;
        const char* reason;
    } cases[]{
        {sound.find("money5000"), 2, "integrity"},
        {104, 2, "integrity"}, // The count of tables and indexes, so that it passes for a new save.
        {18, 4, "header"},     // The version of the format that it takes to write the file.
        // A record's header gives the integers 1 and 0 types of their own, and SQLite's check cannot tell them apart.
        {sound.find("\x03\x25\x09tutorialDone") + 2, 1, "another program"},
        {sound.find("money5000") + 8, 1, "another program"}, // A digit of a value.
    };
    for (const auto& [byte, bit, reason] : cases) {
        SCOPED_TRACE(byte);
        std::string flipped = sound;
        flipped.at(byte) = static_cast<char>(sound.at(byte) ^ bit);
        folder.write("save.db", flipped);
        expectRefusedAndUntouched(reason);
    }
}

// As the game has written it since saves have had a digest: were the digest worked out otherwise, every player's save
// would be refused.
TEST_F(SqliteSaveTest, OpensASaveWhoseDigestThisVersionWrote) {
    Database(file).execute((table + "INSERT INTO prefs VALUES('money', '5000'), ('totalhrs', '60'), ('level', -3), "
                                    "('tutorialDone', 1), ('note', ''), ('sysString', '2025-01-01 00:00:00'), "
                                    "('saveDigest', 8292183819603152688)")
                               .c_str());
    // The digest's own row is not among the values given back.
    EXPECT_EQ(SqliteSave(file).load(), (SavedValues{{"money", "5000"},
                                                    {"totalhrs", "60"},
                                                    {"level", -3},
                                                    {"tutorialDone", 1},
                                                    {"note", ""},
                                                    {"sysString", "2025-01-01 00:00:00"}}));
}

TEST_F(SqliteSaveTest, GivesTheSaveOfAnEarlierVersionADigestAtItsFirstCommit) {
    Database(file).execute((table + "INSERT INTO prefs VALUES('money', '5000')").c_str());
    {
        SqliteSave save(file);
        EXPECT_EQ(save.load(), (SavedValues{{"money", "5000"}}));
        save.commit({false, {{"level", 2}}});
    }
    // Only level was committed, yet the new digest covers money as well, so this change is found
    // out.
    Database(file).execute("UPDATE prefs SET value = '9000' WHERE key = 'money'");
    expectRefusedAndUntouched("changed by another program or by an earlier version of the game, or it is damaged. "
                              "It has been left as it was, so an earlier version that wrote it still opens it.");
}

// Another program can store a key as bytes, which the table takes beside a text key of the same name.
TEST_F(SqliteSaveTest, RefusesAKeyThatIsNotText) {
    // The flag says whether the game makes a sound save first, which the statement then spoils;
    // otherwise the statement builds the whole file. SQLite allows NULL in a primary key that is
    // not an integer one, so the last case is possible.
    const std::pair<bool, std::string> cases[]{
        {true, "UPDATE prefs SET key = CAST(key AS BLOB) WHERE key = 'money'"},
        {false, table + "INSERT INTO prefs VALUES(CAST('money' AS BLOB), '9000'), ('money', '5000')"},
        {false, table + "INSERT INTO prefs VALUES(NULL, '9000')"},
    };
    for (const auto& [madeByTheGame, sql] : cases) {
        SCOPED_TRACE(sql);
        fs::remove(file);
        if (madeByTheGame) SqliteSave(file).commit({false, {{"money", "5000"}, {"level", 2}}});
        Database(file).execute(sql.c_str());
        expectRefusedAndUntouched("not text");
    }
}

TEST_F(SqliteSaveTest, DoesNotCallASoundSaveDamagedWhileAnotherProgramHasItLocked) {
    SqliteSave(file).commit({false, {{"money", "5000"}}});
    Database other(file);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets others read; the locking mode is what
    // shuts them out.
    other.execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THAT([&] { SqliteSave(file).load(); },
                ThrowsMessage<SaveError>(AllOf(HasSubstr("another program has it locked"), Not(HasSubstr("delete")))));
}

TEST_F(SqliteSaveTest, LeavesTheLogOfAKilledGameAloneWhenItRefusesTheSave) {
    // This save stays open, so its log and index still exist, and copying all three files gives
    // what a kill would leave.
    SqliteSave running(folder / "running.db");
    running.commit({false, {{"money", "lots"}}});
    fs::copy(folder / "running.db", file);
    fs::copy(folder / "running.db-wal", folder / "save.db-wal");
    fs::copy(folder / "running.db-shm", folder / "save.db-shm");

    expectRefusedAndUntouched("money");
    // The helper compares only the names of the files beside the save, so the log's contents are
    // checked here.
    EXPECT_TRUE(contentsOf(folder / "save.db-wal") == contentsOf(folder / "running.db-wal"));
}

// A reader that opened the save after the game did still uses the log and its index.
TEST_F(SqliteSaveTest, LeavesTheLogOfAReaderAloneWhenItRefusesTheSave) {
    SqliteSave(file).commit({false, {{"money", "lots"}}});
    // Declared outside the block so that it outlives the save, whose closing must then leave the
    // log in place.
    std::optional<Database> reader;
    {
        SqliteSave save(file);
        reader.emplace(file);
        // SQLite opens a file lazily, so it takes a query to make the reader use the log.
        ASSERT_TRUE(reader->hasRows("SELECT 1 FROM prefs"));
        EXPECT_THROW(engine::Prefs{save}, SaveError);
    }
    EXPECT_EQ(filesIn(file.parent_path()), (std::set<fs::path>{file, folder / "save.db-wal", folder / "save.db-shm"}));
}

TEST_F(SqliteSaveTest, RefusesASecondCopyButNotAReader) {
    const fs::path alias = folder / "alias.db";
    const fs::path twin = folder / "twin.db";
    fs::create_symlink(file, alias);
    {
        SqliteSave first(file);
        first.commit({false, {{"level", 3}}});
        fs::create_hard_link(file, twin);
        // A reader that has come and gone has closed a descriptor of the file, which does not lift the lock.
        EXPECT_TRUE(Database(file).hasRows("SELECT 1 FROM prefs WHERE value = 3"));
        // Both are other names for one file, so the lock has to hang on the file and not on its
        // path.
        for (const fs::path& other : {alias, twin}) {
            EXPECT_THAT([&] { SqliteSave second(other); }, ThrowsMessage<SaveError>(HasSubstr("another copy")));
        }
    }
    EXPECT_NO_THROW(SqliteSave{alias});
    EXPECT_EQ(filesIn(file.parent_path()), (std::set{alias, file, twin})) << "nothing is left beside the save";
}

// On a network folder the system turns any lock into one over bytes of the file, so the game's must keep clear of
// those that SQLite locks and reads. Another process sees there what such a folder would.
TEST_F(SqliteSaveTest, LocksOneByteThatSQLiteNeverTouches) {
    SqliteSave save(file);
    save.commit({false, {{"level", 3}}});
    // Asks from a child process, since F_GETLK does not report locks that the asking process
    // itself holds. The answer is 0 for no conflicting lock, 1 for one that belongs to an open
    // file, 2 for one of a process and 99 for a failed call. _exit keeps the child from running
    // the test's destructors.
    const auto lockSeen = [this](short type, off_t start, off_t length) {
        const pid_t child = fork();
        if (child == 0) {
            struct flock range {};
            range.l_type = type;
            range.l_whence = SEEK_SET;
            range.l_start = start;
            range.l_len = length;
            const int descriptor = open(file.c_str(), O_RDONLY);
            if (descriptor < 0 || fcntl(descriptor, F_GETLK, &range) != 0) _exit(99);
            // One that belongs to an open file, as the game's does, has no process.
            _exit(range.l_type == F_UNLCK ? 0 : range.l_pid == -1 ? 1 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    };
    constexpr off_t lockedByte = off_t{1} << 62;
    // A read lock conflicts only with a write lock, so this shows that the game's is exclusive. A
    // write lock conflicts with both kinds, so the last check may meet SQLite's own locks, which
    // count as 2.
    EXPECT_EQ(lockSeen(F_RDLCK, lockedByte, 1), 1) << "the game's lock is not there";
    EXPECT_EQ(lockSeen(F_RDLCK, 0, lockedByte), 0) << "a lock keeps others from reading";
    EXPECT_NE(lockSeen(F_WRLCK, 0, lockedByte), 1) << "the game's lock covers bytes that SQLite uses";
}

TEST_F(SqliteSaveTest, OpensOnlyAnOrdinaryFileAndLeavesNothingBesideWhatItRefuses) {
    fs::create_directory(folder / "folder.db");
    ASSERT_EQ(mkfifo((folder / "pipe.db").c_str(), 0600), 0);
    fs::create_directory(folder / "elsewhere");
    fs::create_symlink(folder.write("elsewhere/notes.txt", "These are my holiday notes."), folder / "notes.db");
    // Listed with subfolders, so a log left beside the link's target in elsewhere would show too.
    const std::set<fs::path> before = filesIn(file.parent_path());

    for (const auto& [name, reason] :
         {std::pair{"folder.db", "cannot be opened"}, {"pipe.db", "not an ordinary file"}}) {
        EXPECT_THAT([file = folder / name] { SqliteSave{file}; }, ThrowsMessage<SaveError>(HasSubstr(reason)));
    }
    EXPECT_THAT([&] { SqliteSave(folder / "notes.db").load(); }, ThrowsMessage<SaveError>(HasSubstr("not a database")));
    EXPECT_EQ(filesIn(file.parent_path()), before);
}

TEST_F(SqliteSaveTest, AFailedCommitStoresNothingAndCanBeRetried) {
    SqliteSave save(file);
    save.commit({false, {{"money", "100"}}});
    Database saboteur(file);
    // The trigger fails the insertion of city alone, so a commit that was not all or nothing could
    // take the money and give no city.
    saboteur.execute("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key = 'city' "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    const engine::SaveChanges purchase{false, {{"money", "20"}, {"city", 1}}};
    EXPECT_THAT([&] { save.commit(purchase); }, ThrowsMessage<SaveError>(HasSubstr("disk full")));
    EXPECT_FALSE(saboteur.hasRows("SELECT 1 FROM prefs WHERE key = 'city' OR value = '20'"));

    saboteur.execute("DROP TRIGGER full");
    save.commit(purchase);
    EXPECT_EQ(save.load(), (SavedValues{{"money", "20"}, {"city", 1}}));
}

// The commit after a failed one reads the save again, and says why that fails.
TEST_F(SqliteSaveTest, AFailedCommitThatFindsTheSaveChangedSaysSo) {
    SqliteSave save(file);
    save.commit({false, {{"money", "100"}}});
    Database saboteur(file);
    saboteur.execute("CREATE TRIGGER full BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto spend = [&] { save.commit({false, {{"money", "20"}}}); };
    EXPECT_THROW(spend(), SaveError);

    // The trigger goes first, as it would stop this update too. With it gone, the altered amount
    // is what makes the second spend fail.
    saboteur.execute("DROP TRIGGER full; UPDATE prefs SET value = '7' WHERE key = 'money'");
    EXPECT_THAT(spend, Throws<SaveError>(Property(&SaveError::cause, "it has been changed or damaged")));
}

} // namespace
