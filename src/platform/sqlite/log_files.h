#pragma once

#include <filesystem>

namespace platform {

/// The two files that SQLite keeps beside a database in WAL mode: the log, and the index that its readers share. It
/// also sees whether there is a journal, which SQLite keeps beside a database in its other mode.
class LogFiles {
public:
    /// Sees whether they are there, before the database is opened.
    explicit LogFiles(const std::filesystem::path& database);
    LogFiles(const LogFiles&) = delete;
    LogFiles& operator=(const LogFiles&) = delete;
    /// After the database is closed, takes away what was not there before and holds nothing, as SQLite leaves it when
    /// a full disk stops it halfway through making the index.
    ~LogFiles();

    /// A log that was there before is a killed game's.
    bool logWasThere() const { return logWasThere_; }
    /// Whether the file held all that was written to it: there was no log, nor the journal in which another program
    /// that writes it in a way of its own keeps what a write that it did not finish would undo.
    bool fileWasWhole() const { return !logWasThere_ && !journalWasThere_; }

private:
    std::filesystem::path log_;
    std::filesystem::path index_;
    bool logWasThere_;
    bool indexWasThere_;
    bool journalWasThere_;
};

} // namespace platform
