#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "framework/core/singleton.h"

namespace Game {

/// A manager that is a component: the scene's own, or one made on first use on a node "[ClassName]".
template<class T>
class VessaSingleton : public Component, public SetUpOnce {
public:
    /// Outlive a change of scene. The game has only one, so every singleton does.
    bool DontDes = false;

    static T& Instance()
    {
        if (_instance)
            return *_instance;
        _instance = Scene::Find<T>();
        if (!_instance) {
            // Made inactive and set up from here, so that a failing set-up reaches the caller.
            Node* owner = Node::Create("[" + TypeName(typeid(T)) + "]");
            owner->SetActive(false);
            _instance = owner->Add<T>();
            owner->SetActive(true);
        }
        static_cast<SetUpOnce&>(*_instance).Init();
        return *_instance;
    }

    static T* InstanceNotAutoCreate() { return _instance.Get(); }

    void Describe(Fields& fields) override { fields("DontDes", DontDes); }

protected:
    void Created() override
    {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            SetUpOnce::Init();
        }
    }

    void Destroyed() override
    {
        _IsSingletonInit = false;
        _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

} // namespace Game

namespace QuellanSdk {
using Game::VessaSingleton;
}
