#pragma once

#include "data/tables/discrete_rows.h"
#include "data/tables/tables.h"
#include "framework/core/vessa_singleton.h"

#include <memory>

/// Loads the design tables once, and holds them for as long as the game runs.
class TableConfigCtr : public Game::VessaSingleton<TableConfigCtr> {
public:
    const cfg::Tables* GetTables() const { return table.get(); }

    std::unique_ptr<const cfg::Tables> table;

protected:
    /// Throws ContentError, naming the file, the row and the key at fault.
    void OnInit() override;
};

/// Short for `*TableConfigCtr::Instance().table`.
const cfg::Tables& DesignTables();
