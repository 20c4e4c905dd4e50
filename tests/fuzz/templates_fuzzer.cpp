/*
 * Builds a template from JSON, copies it, destroys both and steps the engine, even after a
 * refusal.
 */
#include "engine/resources/template_loader.h"
#include "fuzz/fuzzer.h"

FUZZ_JSON(input)
{
    TestEngine& engine = SharedEngine();
    try {
        Node* original = BuildTemplate(JsonDocument::Parse(input).Root(), "Fuzzed");
        Destroy(InstantiateInactive(original));
        Destroy(original);
    } catch (const ContentError&) {
    }
    engine.Step();
}
