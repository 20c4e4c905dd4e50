#pragma once

#include "engine/tasks/task.h"

#include <string>

class Node;

namespace Resources {

/// Like Template, but lets a frame pass after every few loads, so that a long row of them does not freeze
/// the screen. The count, not the clock, decides: a start-up takes the same frames on every machine.
Task<Node*> TemplateAsync(std::string path);

} // namespace Resources
