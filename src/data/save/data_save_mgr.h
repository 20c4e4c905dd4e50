#pragma once

#include "framework/core/singleton.h"

#include <string>

/// Creates the records that a save lacks, then starts the managers that own them.
class DataSaveMgr : public Game::Singleton<DataSaveMgr> {
public:
    /// The name of the save file.
    static inline std::string pathName;

protected:
    void OnInit() override;

private:
    void InitData();
    void LoadData();
};
