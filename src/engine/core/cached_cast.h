#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

/// A dynamic_cast that remembers its answer for each class. The plain one compares the names of all base
/// classes, and a crowded frame asks thousands of times. `From` must occur once in the object's class, whose
/// constructor must have finished. Main thread only.
template<class To, class From>
To* CachedCast(From& object)
{
    struct Answer {
        const std::type_info* type;
        bool matches;
        std::ptrdiff_t offset;
    };
    constexpr size_t kAnswerCount = 127;
    static constinit Answer answers[kAnswerCount]{};

    const std::type_info* type = &typeid(object);
    const auto address = reinterpret_cast<std::intptr_t>(&object);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % kAnswerCount];
    if (answer.type != type) {
        To* cast = dynamic_cast<To*>(&object);
        answer = {type, cast != nullptr, reinterpret_cast<std::intptr_t>(cast) - address};
    }
    return answer.matches ? reinterpret_cast<To*>(address + answer.offset) : nullptr;
}
