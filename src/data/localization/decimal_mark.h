#pragma once

#include <string>

/// A number written with a point, as a player of the current language writes it: "0,4" in German, "0.4" in
/// English. The C locale plays no part, so the text is the same on every device.
std::string WithDecimalMark(std::string number);
