#pragma once

/// The rider's stats, from the worn equipment.
struct PlayerData {
    int maxLife = 0;
    int attack_Gun = 0;
    int attack_Grenade = 0;
};
