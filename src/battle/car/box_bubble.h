#pragma once

#include "engine/scene/component.h"

#include <memory>

class BoxClassData;

/// What floats beside a box on the preparation screen. The menus draw it; the box places it and shows it.
class BoxBubble : public Component {
public:
    virtual void SetTarget(Node* box, std::shared_ptr<BoxClassData> data) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
