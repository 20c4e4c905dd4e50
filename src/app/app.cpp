/*
 * Instantiates the first scene, refuses to go on without the two components that start-up relies
 * on, and then steps the engine frame by frame.
 */
#include "app/app.h"

#include "app/app_init.h"
#include "app/canvas_first_loading.h"
#include "engine/resources/resources.h"
#include "host/sqlite_save_store.h"

namespace {
const std::string kFirstScene = "Scenes/Main";
} // namespace

App::App(const Platform& platform, SqliteSaveStore& saves, const Engine::Options& options)
    : engine(platform, options), saves(saves)
{
    if (!Resources::Exists(kFirstScene))
        throw ContentError(kFirstScene + ".json is missing from " + options.resourceFolders.back());
    Instantiate(Resources::Template(kFirstScene));
    if (!Scene::Find<AppInit>() || !Scene::Find<Canvas_FirstLoading>())
        throw ContentError(kFirstScene + ".json: needs an active AppInit and a Canvas_FirstLoading");
}

void App::Frame(float seconds)
{
    engine.Frame(seconds);
    // StartUp hides StartBg as its very last step, which makes that the sign of success. StartBg
    // is also hidden between OnInit and the beginning of StartUp, so this check must not run
    // before StartUp has begun.
    if (!isLoaded && !Canvas_FirstLoading::Instance().StartBg->IsActive()) {
        isLoaded = true;
        saves.KeepAsLastGood();
    }
}
