#pragma once

/// Marks the monster that stops the car for good.
class IBoss {
protected:
    virtual ~IBoss() = default;
};
