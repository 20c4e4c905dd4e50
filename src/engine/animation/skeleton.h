#pragma once

#include "engine/core/color.h"
#include "engine/draw/sprite.h"

/// A rig with its skins and animations, as its file describes it (docs/content.md). Shared by all who wear
/// it.
struct Skeleton {
    struct Place {
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};
    };

    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        Place rest;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        const Sprite* sprite = nullptr;
        Affine place;
        Color color;
        bool hidden = false;
    };

    struct Skin {
        std::string name;
        /// One for each slot.
        std::vector<const Sprite*> sprites;
    };

    /// The keys of one property of one bone or slot.
    struct Timeline {
        enum class Property { Move, Rotate, Scale, Alpha, Show };
        enum class Shape { Smooth, Linear, In, Out, Step };

        struct Key {
            float time = 0;
            Vector2 value;
            Shape shape = Shape::Smooth;
        };

        Property property = Property::Move;
        int target = 0;
        std::vector<Key> keys;

        Vector2 Sample(float time) const;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<Event> events;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    /// From "Skeletons/" and the name, once. Throws ContentError.
    static const Skeleton& Load(const std::string& name);
    /// Throws ContentError.
    static Skeleton FromJson(JsonValue json);

    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
};

/// The skeleton's name.
void Read(JsonValue json, const Skeleton*& skeleton);
