#pragma once

#include "playtest/playtest.h"

#include <iosfwd>

namespace playtest {

/// Runs a script, one command to a line, and answers each with one line: "ok", "ok JSON" or "error REASON".
/// Blank lines and those that begin with '#' are passed over. Returns whether there was no error.
bool runScript(Playtest& game, std::istream& script, std::ostream& answers);

} // namespace playtest
