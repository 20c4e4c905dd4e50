#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

/// An event's parameters, in order. A value is an int, an int64_t, a float, a double, a text or a bool.
using EventDict = std::vector<std::pair<std::string, std::any>>;
