#pragma once

#include <optional>
#include <vector>

class JsonValue;

/// A smooth function through keyed points. Outside its keys it holds the first and the last value.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// When absent, the slope from the key before to the key after.
        std::optional<float> slope = std::nullopt;
    };

    /// By rising time.
    std::vector<Key> keys;

    float Evaluate(float time) const;
};

/// A list of `[time, value]` or `[time, value, slope]`.
void Read(JsonValue json, Curve& curve);
