#pragma once

#include "engine/scene/component.h"

/// The life of a battle object: Init once, then Refresh, Run and Stop for each run.
class GameMono : public Component {
public:
    bool isRun = false;
    bool isInit = false;

    virtual void Init();
    void Refresh() { OnRefresh(); }
    void Run();
    void Stop();
    void Reset() { OnReset(); }

protected:
    virtual void OnInit() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnRun() = 0;
    virtual void OnStop() = 0;
    virtual void OnReset() {}
};
