#pragma once

class BuffBase;
class MonsterBase;
class Node;

/// Something that can carry buffs.
class IBuffable {
public:
    virtual Node* GetBuffGameobject() = 0;
    virtual void AddBuff(int id) = 0;
    virtual void AddBuff(BuffBase* buff) = 0;

protected:
    virtual ~IBuffable() = default;
};

class IBuffable_Monster : public IBuffable {
public:
    virtual MonsterBase* GetMonster() = 0;
};

/// Where buffs come from and go back to.
class IBuffCreater {
public:
    virtual void RecycleBuff(BuffBase* buff) = 0;
    /// Null for an unknown id.
    virtual BuffBase* GetBuff(int id, int level) = 0;

protected:
    virtual ~IBuffCreater() = default;
};

/// The buff list of one owner.
class IBuffHandler {
public:
    virtual void AddBuff(int id) = 0;
    virtual void AddBuff(BuffBase* buffBase) = 0;
    virtual bool Contains(int id) const = 0;
    virtual bool Contains(const BuffBase* buffBase) const = 0;
    virtual void RemoveBuff(int id) = 0;
    virtual void RemoveBuff(BuffBase* buffBase) = 0;

protected:
    virtual ~IBuffHandler() = default;
};
