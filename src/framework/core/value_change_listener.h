#pragma once

#include "engine/core/signal.h"

/// Knows whether a value has changed since it was last saved.
class ValueChangeListener {
public:
    bool isChange = false;
    Signal<> onValueChange;
    Signal<> onSave;

    void AddChangeListener(Callback<> action) { onValueChange.Add(std::move(action)); }
    void AddSaveListener(Callback<> action) { onSave.Add(std::move(action)); }

    void ValueChange()
    {
        isChange = true;
        onValueChange();
    }

    void SaveChange()
    {
        isChange = false;
        onSave();
    }
};
