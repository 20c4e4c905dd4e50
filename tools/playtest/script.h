#pragma once

#include <iosfwd>

class Playtest;

/// Runs one command a line and answers each with one flushed line of JSON, as docs/playtest.md describes.
/// False when any of them failed.
bool RunScript(Playtest& game, std::istream& commands, std::ostream& answers);
