#pragma once

#include "engine/core/engine_local.h"

#include <atomic>
#include <mutex>

namespace Game {

/// Runs its OnInit once, also when that throws or asks for the set-up again.
class SetUpOnce {
public:
    void Init()
    {
        if (!std::exchange(_IsSingletonInit, true))
            OnInit();
    }

protected:
    ~SetUpOnce() = default;
    virtual void OnInit() = 0;

    bool _IsSingletonInit = false;
};

/// A manager that is a plain object: made and set up on first use, gone when the engine shuts down.
template<class T>
class Singleton : public SetUpOnce {
public:
    virtual ~Singleton() = default;

    static T& Instance()
    {
        if (isSetUp)
            return *_instance;

        // Recursive, and the instance is stored first, because a set-up may reach its own singleton.
        const std::lock_guard lock(_lock);
        if (!_instance) {
            _instance = new T();
            AtShutdown([] {
                isSetUp = false;
                delete _instance.exchange(nullptr);
            });
            static_cast<SetUpOnce*>(_instance.load())->Init();
            isSetUp = true;
        }
        return *_instance;
    }

    static T* InstanceNotAutoCreate() { return _instance; }

protected:
    void OnInit() override {}

private:
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::atomic<bool> isSetUp = false;
    static inline std::recursive_mutex _lock;
};

} // namespace Game

namespace QuellanSdk {
using Game::Singleton;
}
