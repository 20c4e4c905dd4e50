#pragma once

#include "engine/core/engine_local.h"
#include "engine/core/signal.h"
#include "framework/core/singleton.h"

#include <string>

/// Creates the records that a save lacks, then starts the managers that own them.
class DataSaveMgr : public Game::Singleton<DataSaveMgr> {
public:
    /// The name of the save file.
    static inline std::string pathName;
    /// Its set-up calls this once the records are there. The managers live in a higher layer, so the app
    /// hands it in beforehand (`StartManagers`).
    static inline EngineLocal<Callback<>> startManagers;

protected:
    void OnInit() override;

private:
    void InitData();
    void LoadData();
};
