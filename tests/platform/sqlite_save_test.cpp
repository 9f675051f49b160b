#include "platform/sqlite_save.h"

#include "engine/prefs.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using engine::SavedValues;
using engine::SaveError;
using platform::Database;
using platform::SqliteSave;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

const engine::AmountKey money("money");

class SqliteSaveTest : public testing::Test {
protected:
    void expectRefusedAndUntouched(const std::string& reason) const {
        const std::string before = contentsOf(file);
        const auto launch = [&] {
            SqliteSave save(file);
            const engine::Prefs prefs(save);
        };
        EXPECT_THAT(launch, ThrowsMessage<SaveError>(AllOf(HasSubstr(file.string()), HasSubstr(reason),
                                                           HasSubstr("To start afresh"), HasSubstr("save.db-wal"))));
        EXPECT_TRUE(contentsOf(file) == before) << "the file was changed";
    }

    ScratchFolder folder;
    fs::path file = folder / "save.db";
};

TEST_F(SqliteSaveTest, KeepsValuesAndTheirTypesAcrossLaunches) {
    {
        SqliteSave save(file);
        EXPECT_EQ(save.load(), SavedValues{});
        save.commit({false, {{"level", 3}, {"digits", "007"}, {"empty", ""}, {"gone", 1}}});
        save.commit({false, {{"level", -4}, {"gone", {}}, {"it's", "₩'); --"}}});
    }
    SqliteSave save(file);
    EXPECT_EQ(save.load(), (SavedValues{{"level", -4}, {"digits", "007"}, {"empty", ""}, {"it's", "₩'); --"}}));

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
    const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);";
    const std::pair<std::string, std::string> cases[]{
        {"CREATE TABLE recipes(name)", "another program's database"},
        {"CREATE TABLE prefs(key, value)", "another program's database"},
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

TEST_F(SqliteSaveTest, RefusesFlippedBitsThatWouldLoseLaterCommits) {
    SqliteSave(file).commit({false, {{"money", "5000"}}});
    const std::string sound = contentsOf(file);
    const struct {
        std::size_t byte;
        char bit;
        const char* reason;
    } cases[]{
        {sound.find("money5000"), 2, "integrity"},
        {104, 2, "integrity"}, // The count of tables and indexes, so that it passes for a new save.
        {18, 4, "header"},     // The version of the format that it takes to write the file.
    };
    for (const auto& [byte, bit, reason] : cases) {
        SCOPED_TRACE(byte);
        std::string flipped = sound;
        flipped.at(byte) = static_cast<char>(sound.at(byte) ^ bit);
        folder.write("save.db", flipped);
        expectRefusedAndUntouched(reason);
    }
}

TEST_F(SqliteSaveTest, DoesNotCallASoundSaveDamagedWhileAnotherProgramHasItLocked) {
    SqliteSave(file).commit({false, {{"money", "5000"}}});
    Database other(file);
    other.execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THAT([&] { SqliteSave(file).load(); },
                ThrowsMessage<SaveError>(AllOf(HasSubstr("another program has it locked"), Not(HasSubstr("delete")))));
}

TEST_F(SqliteSaveTest, LeavesTheLogOfAKilledGameAloneWhenItRefusesTheSave) {
    SqliteSave running(folder / "running.db");
    running.commit({false, {{"money", "lots"}}});
    fs::copy(folder / "running.db", file);
    fs::copy(folder / "running.db-wal", folder / "save.db-wal");

    expectRefusedAndUntouched("money");
    EXPECT_TRUE(contentsOf(folder / "save.db-wal") == contentsOf(folder / "running.db-wal"));
}

TEST_F(SqliteSaveTest, RefusesASecondCopyButNotAReader) {
    const fs::path alias = folder / "alias.db";
    fs::create_symlink(file, alias);
    {
        SqliteSave first(file);
        first.commit({false, {{"level", 3}}});
        EXPECT_THAT([&] { SqliteSave second(alias); }, ThrowsMessage<SaveError>(HasSubstr("another copy")));
        EXPECT_TRUE(Database(file).hasRows("SELECT 1 FROM prefs WHERE value = 3"));
    }
    EXPECT_NO_THROW(SqliteSave{alias});
}

TEST_F(SqliteSaveTest, AFailedCommitStoresNothingAndCanBeRetried) {
    SqliteSave save(file);
    save.commit({false, {{"money", "100"}}});
    Database saboteur(file);
    saboteur.execute("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key = 'city' "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    const engine::SaveChanges purchase{false, {{"money", "20"}, {"city", 1}}};
    EXPECT_THAT([&] { save.commit(purchase); }, ThrowsMessage<SaveError>(HasSubstr("disk full")));
    EXPECT_EQ(save.load(), (SavedValues{{"money", "100"}}));

    saboteur.execute("DROP TRIGGER full");
    save.commit(purchase);
    EXPECT_EQ(save.load(), (SavedValues{{"money", "20"}, {"city", 1}}));
}

} // namespace
