#pragma once

#include "framework/core/input_event.h"

#include <map>

template<class KeyEnum>
struct KeyEnumKeycode {
    KeyEnum keyEnum;
    KeyCode keyCode;
};

/// Binds the actions of `KeyEnum` to keys, and callbacks to the actions.
template<class KeyEnum>
class InputEventListenerBase {
public:
    /// No bindings are saved anywhere, so it starts with none.
    InputEventListenerBase() { LoadKeyData({}); }
    virtual ~InputEventListenerBase() = default;

    bool isRun = false;

    virtual void Init() {}
    virtual void Refresh() {}
    virtual std::string GetSavePath() const { return {}; }

    /// Once a frame.
    void ListenerUpdate() const
    {
        if (isRun)
            for (const auto& [key, event] : inputEventDic)
                event.Listen();
    }

    /// Throws std::out_of_range for an action that is bound to no key.
    void _AddEvent(KeyEnum inputKey, Callback<> press, Callback<> hold = nullptr,
                   Callback<> release = nullptr)
    {
        if (const auto found = inputEventDic.find(inputKey); found != inputEventDic.end())
            found->second.AddEvent(press, hold, release);
        else
            inputEventDic.try_emplace(inputKey, keyEnum_KeycodeDic.at(inputKey), press, hold, release);
    }

protected:
    void LoadKeyData(const std::vector<KeyEnumKeycode<KeyEnum>>& bindings)
    {
        for (const auto& [keyEnum, keyCode] : bindings)
            keyEnum_KeycodeDic[keyEnum] = keyCode;
    }

    std::map<KeyEnum, InputEvent> inputEventDic;
    std::map<KeyEnum, KeyCode> keyEnum_KeycodeDic;
};

class IEL_NormalKeybord {};
class IEL_NormalMouse {};
