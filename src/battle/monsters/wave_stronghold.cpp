/*
 * Runs a fort's life from setup to destruction: SetData supplies its row and the pool it returns
 * to, and SetLife fills its life and label. Each hit then reaches OnHurt, which tells listeners,
 * rewrites the label and flashes the sprites. OnDead plays the explosion, tells listeners and
 * hands the fort back, so SetData must have run before the fort can die.
 */
#include "battle/monsters/wave_stronghold.h"

#include "battle/core/hurt_flash.h"
#include "battle/effects/particle_manager.h"
#include "data/localization/decimal_mark.h"
#include "data/tables/battle_rows.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "framework/core/utils.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(WaveStronghold);

namespace {

constexpr std::string_view shaderVariable = "_Lerp";
constexpr float kFlashPeak = 0.4f;
constexpr Vector2 kBoomOffset{0, 2};

} // namespace

void WaveStronghold::Describe(Fields& fields)
{
    HurtMono::Describe(fields);
    fields.Child("Square_bg", Square_bg);
    fields.Child("Square_fg", Square_fg);
    fields.Child("lifeText", lifeText);
    fields.OptionalChild("hurtPoint", hurtPoint);
}

int WaveStronghold::id() const
{
    return data ? data->Id : -1;
}

void WaveStronghold::SetData(ICreater<WaveStronghold>* newCreater, const cfg::WaveStrongholdData* row)
{
    creater = newCreater;
    data = row;
}

void WaveStronghold::SetLife(int newMaxLife)
{
    life = maxLife = newMaxLife;
    RefreshText();
}

// The label is hidden while life equals the maximum, so a fort fresh from SetLife shows no
// numbers; at 80 of 100 it appears.
void WaveStronghold::RefreshText()
{
    lifeText->SetText(WithDecimalMark(Utils::FormatNumber(life) + "/" + Utils::FormatNumber(maxLife)));
    lifeText->node->SetActive(life != maxLife);
}

void WaveStronghold::ShowHurtEff(float v)
{
    Square_bg->material.SetFloat(shaderVariable, v);
    Square_fg->material.SetFloat(shaderVariable, v);
}

// A mask holds a bit for each layer, while the node takes a layer number, so it is converted
// before the int overload gets it.
void WaveStronghold::SetLayer(LayerMask layerMask)
{
    SetLayer(Utils::LayerMaskToLayer(layerMask));
}

// A pooled fort is used again, so listeners from its last use must not hear of the next one.
// Whoever listens has to connect after the refresh.
void WaveStronghold::OnHurtMonoRefresh()
{
    onDead.Clear();
    onHit.Clear();
}

void WaveStronghold::OnHurt(const Damage& damage)
{
    // Listeners go first, so the label also shows a change of life that they make.
    onHit(this, damage);
    RefreshText();
    PlayHurtFlash(hurtAnim, this, kFlashPeak, [this](float value) { ShowHurtEff(value); });
}

void WaveStronghold::OnDead()
{
    ParticleManager::PlayAt("CityBoom", node->Position() + kBoomOffset);
    onDead(this);
    creater->Recycle(this);
    SoundManager::Instance().PlaySound2D(data->AudioDead, 1);
}
