#pragma once

#include <string>

/// A clip whose frames can be told apart: the top half of frame n is the gray `GrayOf(n)` and the bottom half
/// is red. Its sound is silent for a second, and then a loud tone.
struct TestClip {
    static constexpr int kWidth = 100, kHeight = 60, kFrames = 40, kFramesPerSecond = 20;

    static constexpr int GrayOf(int frame) { return 6 * frame; }
    /// The path's extension chooses the container.
    static void Write(const std::string& path);
};
