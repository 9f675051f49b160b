/*
 * Feeds small settings files to the reader and checks what it gives back or throws. Values named
 * in the file replace those in the defaults, and the rest come through as they were. A fault must
 * stop the reading with the file, the line and a reason in one message. Paths that are not
 * ordinary files are refused by name.
 */
#include "platform/settings_file.h"

#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using engine::Settings;
using platform::readSettings;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Settings defaults{
    .ads = {{"banner_unit", "house"}, {"rewarded_unit", "house"}},
    .links = {{"feedback", ""}, {"social", ""}},
};

TEST(SettingsFile, ChangesOnlyWhatItNames) {
    const ScratchFolder folder;
    const auto file = folder.write("settings.toml", "test_mode = true\n"
                                                    "[ads]\n"
                                                    "banner_unit = 'mine'\n"
                                                    "[links]\n"
                                                    "social = 'https://example.com/us'\n");
    const Settings settings = readSettings(file, defaults);
    EXPECT_TRUE(settings.testMode);
    // rewarded_unit is absent from the file, so it keeps its default although its table is given.
    EXPECT_EQ(settings.ads, (Settings::Table{{"banner_unit", "mine"}, {"rewarded_unit", "house"}}));
    EXPECT_EQ(settings.links, (Settings::Table{{"feedback", ""}, {"social", "https://example.com/us"}}));
}

TEST(SettingsFile, NamesTheFileAndLineOfAFault) {
    const struct {
        const char* contents;
        const char* place;
        const char* fault;
    } cases[]{
        {"\ntest_mode = = true", "settings.toml:2:", "parsing"},
        {"\n\ncheats = true", "settings.toml:3:", "'cheats' is not a setting"},
        {"test_mode = 'yes'", "settings.toml:1:", "true or false"},
        {"ads = 3", "settings.toml:1:", "must be a table"},
        {"[ads]\nbanner_unit = 3", "settings.toml:2:", "must be text"},
        {"[links]\n\nbanner_unit = 'https://example.com'", "settings.toml:3:", "not a setting under [links]"},
        {"[links]\nsocial = 'file:///etc/passwd'", "settings.toml:2:", "http"},
        {"[links]\nsocial = 'https://'", "settings.toml:2:", "http"},
    };
    const ScratchFolder folder;
    for (const auto& bad : cases) {
        const auto file = folder.write("settings.toml", bad.contents);
        EXPECT_THAT([&] { readSettings(file, defaults); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(bad.place), HasSubstr(bad.fault))));
    }
}

TEST(SettingsFile, MustBeAnOrdinaryFile) {
    const ScratchFolder folder;
    std::filesystem::create_directory(folder / "folder.toml");
    // Opening a pipe that nobody writes to normally blocks, so a reader that opened it plainly
    // would hang here rather than fail.
    ASSERT_EQ(mkfifo((folder / "pipe.toml").c_str(), 0600), 0);
    for (const auto& [name, fault] : {std::pair{"folder.toml", "is a folder"}, {"pipe.toml", "not an ordinary file"}}) {
        EXPECT_THAT([file = folder / name] { readSettings(file, defaults); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(name), HasSubstr(fault))));
    }
}

} // namespace
