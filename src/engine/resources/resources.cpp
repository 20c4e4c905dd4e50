/*
 * Maps extensionless paths to files in the resource folders, and keeps the templates and atlases
 * built from them. Text, Document and GetAtlas all find their file through FindFile, which turns
 * away paths that StaysInside refuses. Template and GetAtlas look in the store first, and add to
 * it only after a build has succeeded, so a malformed resource throws again on the next request.
 */
#include "engine/resources/resources.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/resources/atlas.h"
#include "engine/resources/template_loader.h"
#include "engine/scene/node.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// In order of preference within a folder: x.json hides x.png beside it. The folder counts first,
// though, so x.png in an earlier folder hides an x.json in a later one.
constexpr std::string_view kExtensions[] = {".json", ".bytes", ".txt", ".wav",
                                            ".ogg",  ".png",   ".mp4", ".webm"};

// The atlases are held by value in a map, which does not move its entries as it grows, so pointers
// to them and to their sprites stay good.
struct Store {
    std::vector<std::string> folders;
    std::map<std::string, Ref<Node>, std::less<>> templates;
    std::map<std::string, Atlas, std::less<>> atlases;
};

EngineLocal<Store> store;

} // namespace

bool Resources::StaysInside(std::string_view text)
{
    const fs::path path(text);
    // Looks at whole path parts: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside. A null character is refused because file calls would take the name to end there.
    return !text.empty() && text.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

void Resources::SetFolders(std::vector<std::string> folders)
{
    store->folders = std::move(folders);
}

void Resources::RefuseHalfBaked(const std::string& folder)
{
    // The file's presence is enough to refuse the folder. Its first line, if there is one, only
    // adds the reason.
    std::ifstream note(fs::path(folder) / kHalfBaked);
    if (!note)
        return;
    std::string complaint;
    std::getline(note, complaint);
    throw ContentError(
        fmt::format("{} is half-baked, as its last bake failed{}{}; build again once the bake passes", folder,
                    complaint.empty() ? "" : ": ", complaint));
}

std::optional<std::string> Resources::FindFile(std::string_view path)
{
    if (!StaysInside(path))
        return std::nullopt;
    for (const std::string& folder : store->folders) {
        for (const std::string_view extension : kExtensions) {
            std::string file = fmt::format("{}/{}{}", folder, path, extension);
            // With an error code, a file that is not there counts as no match instead of throwing.
            if (std::error_code error; fs::is_regular_file(file, error))
                return file;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path)
{
    return FindFile(path).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    if (!StaysInside(folder))
        return {};
    std::set<std::string> paths;
    for (const fs::path root : store->folders) {
        std::error_code error;
        // A root that lacks the folder sets the error and yields an empty walk.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error))
            if (entry.is_regular_file())
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::Text(std::string_view path)
{
    const auto file = FindFile(path);
    if (!file) {
        Log::Error(fmt::format("missing resource \"{}\"", path));
        return std::nullopt;
    }
    // Binary, so that no line ending is converted and the bytes read match the file's size.
    std::ifstream stream(*file, std::ios::binary);
    std::string bytes(fs::file_size(*file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        throw ContentError(*file + ": cannot be read");
    return bytes;
}

std::optional<JsonDocument> Resources::Document(std::string_view path)
{
    const auto text = Text(path);
    if (!text)
        return std::nullopt;
    return Within(fmt::format("{}.json", path), [&] { return JsonDocument::Parse(*text); });
}

Node* Resources::Template(std::string_view path)
{
    // An entry whose node is gone counts as absent: the template is built anew and replaces it
    // below.
    if (const auto found = store->templates.find(path); found != store->templates.end() && found->second)
        return found->second.Get();
    const auto document = Document(path);
    if (!document)
        return nullptr;
    Node* root = BuildTemplate(document->Root(), path);
    store->templates[std::string(path)] = root;
    return root;
}

const Atlas* Resources::GetAtlas(std::string_view path)
{
    if (const auto found = store->atlases.find(path); found != store->atlases.end())
        return &found->second;
    const auto index = Document(path);
    if (!index)
        return nullptr;
    // The pictures lie in a folder beside the index, named like it: Atlas/UI.json goes with
    // Atlas/UI/.
    const fs::path folder = fs::path(*FindFile(path)).replace_extension();
    return Within(fmt::format("{}.json", path), [&] {
        return &store->atlases.try_emplace(std::string(path), index->Root(), folder.string()).first->second;
    });
}

const Sprite* Resources::GetSprite(std::string_view name)
{
    // Splits at the first slash: "UI/icons/Star" is the sprite "icons/Star" of "Atlas/UI". Without
    // a slash, both substr calls give the whole name, so "UI" asks "Atlas/UI" for a sprite called
    // "UI".
    const size_t slash = name.find('/');
    const Atlas* atlas = GetAtlas(fmt::format("Atlas/{}", name.substr(0, slash)));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
}
