/*
 * Gives each object a slot in a shared generation table, by which a Ref notices that its target
 * has died.
 */
#include "engine/core/object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

namespace {
constinit std::vector<uint32_t> freeSlots;
}

Object::Object()
{
    if (freeSlots.empty()) {
        slot = static_cast<uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Object::~Object()
{
    // Old Refs hold the former generation and read null, even once the slot is reused. Derived
    // destructors have already run by now.
    ++generations[slot];
    freeSlots.push_back(slot);
}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' turns "a::B<c::D>" into "B<c::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowNullRef(const std::type_info& pointerType)
{
    throw std::logic_error("null reference: " + TypeName(pointerType));
}
