#pragma once

#include "framework/core/singleton.h"
#include "progression/models/count_class_data.h"

/// The currencies that the player holds.
class TokenMgr : public Game::Singleton<TokenMgr> {
public:
    static constexpr int kBankedGold = 2;
    /// What a won run's gold buys of `kBankedGold`.
    static constexpr int kRunGoldPerBankedGold = 100;
    static constexpr int kBossKey = 3;
    static constexpr int kGems = 4;

    int GetTokenNum(int id) const;
    bool IsNum(int id, int num) const { return GetTokenNum(id) >= num; }
    /// Null, with an error logged, for an unknown id.
    TokenClassData* GetTokenClassData(int id);
    const std::map<int, TokenClassData>& GetDic() const { return dic; }

    void AddToken(int id, int num);
    /// Takes all of it or nothing.
    bool RemoveToken(int id, int num);

    void SaveCaChe();
    /// Updates the red dots that depend on currencies.
    void IsRed();

protected:
    void OnInit() override;

private:
    void SetCount(TokenClassData& token, int count);

    TokenSaveData tokenSaveData;
    std::map<int, TokenClassData> dic;
};
