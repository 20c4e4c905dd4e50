#pragma once

#include <string>

/// The baked resources: ../resources from the running program.
std::string ShippedResourceFolder();
/// Where this user's saves lie unless the command line says otherwise.
std::string DefaultDataFolder();
