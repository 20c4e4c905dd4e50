#pragma once

class JsonValue;

/// After Linear, each shape comes three times: slow at the start, slow at the end, and slow at both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

void Read(JsonValue json, Ease& ease);
