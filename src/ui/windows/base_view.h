#pragma once

#include "engine/scene/component.h"

/// A part of a window with a set-up of its own.
class BaseView : public Component {
public:
    void Init() { OnInit(); }

protected:
    virtual void OnInit() {}
};
