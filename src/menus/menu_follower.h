#pragma once

/// The windows follow what the layers below them announce: the driver's results and returns, the rewards
/// granted and the summons drawn. The app starts it once, after the driver.
struct MenuFollower {
    static void Follow();
};
