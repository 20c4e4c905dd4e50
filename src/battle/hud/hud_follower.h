#pragma once

/// The HUD and the title follow what the driver announces of a run. The app starts it once, after the driver.
struct HudFollower {
    static void Follow();
};
