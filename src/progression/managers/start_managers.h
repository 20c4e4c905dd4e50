#pragma once

/// Starts the managers of the saved records, in the order in which each reads those before it.
void StartManagers();
