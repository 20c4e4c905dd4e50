#pragma once

/// Holds the game to its frame rate by sleeping, whether or not the display's refresh does so too.
class FramePacer {
public:
    /// Sleeps until the next frame is due. A rate of 0 or less sets no limit.
    void WaitForNextFrame(int framesPerSecond);
    /// Starts a frame, and gives the seconds since the start of the last.
    float BeginFrame();

private:
    static double Now();

    double due = Now();
    double lastStart = due;
};
