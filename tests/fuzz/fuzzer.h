#pragma once

#include "engine/core/json_value.h"
#include "support/test_engine.h"

// A reader may load its input or refuse it with its own error. Any other exception ends the fuzzer.

/// Defines what libFuzzer calls with each input.
#define FUZZ(input)                                                                                          \
    static void Fuzz(std::string_view);                                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)                                     \
    {                                                                                                        \
        Fuzz({data, size});                                                                                  \
        return 0;                                                                                            \
    }                                                                                                        \
    static void Fuzz(std::string_view input)

/// The same for a reader of JSON, whose inputs change mostly value by value: few changed bytes get past the
/// parser.
#define FUZZ_JSON(input)                                                                                     \
    extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t capacity, unsigned seed)       \
    {                                                                                                        \
        return MutateJson(data, size, capacity, seed);                                                       \
    }                                                                                                        \
    FUZZ(input)

/// Changes the text in place and gives its new size.
size_t MutateJson(char* data, size_t size, size_t capacity, unsigned seed);

/// One engine for all inputs, which keeps its atlases. Its log starts empty at each call.
inline TestEngine& SharedEngine()
{
    static TestEngine* const engine = new TestEngine;
    engine->logLines.clear();
    return *engine;
}
