#pragma once

#include "engine/core/object.h"

#include <string_view>
#include <variant>

class Atlas;
class JsonDocument;
class Node;
struct AudioClip;

/// A file's bytes.
struct TextAsset {
    std::string text;
};

/// Something loaded, or nothing. It stays until shutdown, unless it is a template that gets destroyed.
class Asset {
public:
    /// Reads one kind of asset from a path of the resource store.
    using Reader = Asset (*)(std::string_view path);

    /// `T` is Node (a template), Atlas, AudioClip, TextAsset or JsonDocument.
    template<class T>
    static Asset Read(std::string_view path);

    template<class T>
    using Pointer = std::conditional_t<std::is_same_v<T, Node>, Node*, const T*>;

    /// Null when it is of another kind.
    template<class T>
    Pointer<T> As() const
    {
        const auto* held = std::get_if<Held<T>>(&value);
        return held ? static_cast<Pointer<T>>(*held) : nullptr;
    }

    explicit operator bool() const;

private:
    template<class T>
    using Held = std::conditional_t<std::is_same_v<T, Node>, Ref<Node>, const T*>;

    std::variant<Ref<Node>, const Atlas*, const AudioClip*, const TextAsset*, const JsonDocument*> value;
};
