#pragma once

#include <string>

/// That of the running program, with a slash at its end.
std::string ProgramFolder();
/// The baked resources: ../resources from the running program.
std::string ShippedResourceFolder();
/// Where this user's saves lie unless the command line says otherwise.
std::string DefaultDataFolder();
