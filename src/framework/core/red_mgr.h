#pragma once

#include "framework/core/singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The names of the red-dot nodes.
namespace RedDefine {

constexpr const char* rootRed = "rootRed";
constexpr const char* shopRed = "Red_shopRed";
constexpr const char* equipRed = "Red_equipRed";
constexpr const char* weaponRed = "Red_weaponRed";
constexpr const char* bossRed = "Red_bossRed";

} // namespace RedDefine

struct RedData {
    RedData() = default;
    explicit RedData(std::string parent) : parent(std::move(parent)) {}

    std::string name;
    int count = 0;
    int lastCount = 0; ///< The count last passed on to the parent.
    std::optional<std::string> parent;
    std::vector<std::string> childs;
};

/// A tree of named counters. A change is summed up to the root, and raises RedRefresh for each node on the
/// way.
class RedMgr : public Game::Singleton<RedMgr> {
public:
    void ChangeValue(const std::string& name, int num);
    void ChangeValueAdd(const std::string& name, int addVal);
    int GetRedDotValueByName(const std::string& name) const;
    void RefreshProperty(const std::string& name, int diffCount);
    void SetAllChildZero(const std::string& name);

    /// Adds a node or overwrites one. An empty parent name stands for the root.
    void AddProperty(const std::string& name, RedData val = {});
    void Register(const RedData& val, const std::string& name) { AddProperty(name, val); }
    void SetProperty(const RedData& val, const std::string& name) { AddProperty(name, val); }
    void SetRootProperty() { SetProperty(CreateEmptyPropertyTb(), RedDefine::rootRed); }
    static RedData CreateEmptyPropertyTb() { return {}; }
    static void CopyDataToProperty(RedData& propertyTb, const RedData& dataTb) { propertyTb = dataTb; }

protected:
    void OnInit() override;

private:
    RedData* Find(const std::string& name);

    std::map<std::string, RedData> redPointPropertyTb;
};
