#pragma once

#include "engine/ui/input_module.h"

/// Like the standard module, but a control that is dragged stays pressed until the finger is lifted. It gets
/// no click.
class MyInputModule : public InputModule {
public:
    static inline Ref<MyInputModule> instance;

    /// The object under that finger, or null.
    Node* GetCurrenObj(int i) const;

protected:
    void Created() override;
    void ProcessDrag(PointerEvent& pointer) override;
};
