/*
 * Renders templates to an image file from the command line. The engine runs on a simulated host,
 * texts are loaded first, then each template operand is instantiated into the one scene, a few
 * frames run, and a single draw list is saved. Templates with a rect go under a shared canvas seen
 * by its own camera, while the rest are seen by the world camera. Bad input travels as exceptions
 * up to the entry point, which turns them into a message and a failing exit code.
 */
#include "data/localization/excel_data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/draw/camera.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_loader.h"
#include "engine/tasks/routine.h"
#include "host/command_line.h"
#include "playtest/simulated_host.h"

#include <fmt/core.h>

namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr const char* kUsage = R"(Usage: preview OUT.png TEMPLATE[@X,Y]... [options]
Draws templates, such as Prefabs/Levels/Level_Marsh, without starting the game.

  --frames N        frames to run first (default 2)
  --size WxH        of the picture (default 1080x1920)
  --center X,Y      the point of the world in the middle of the picture (default 0,0)
  --width UNITS     of the world across the picture (default 12)
  --language NAME   such as c_thai
  --resources DIR   searched before the baked resources
)";

// StageCanvas finds the canvas by its name here, so the two must change together.
constexpr std::string_view kInterfaceStage = R"({"layer": "UI", "children": [
    {"name": "camera",
     "components": {"Camera": {"viewWidth": 1080, "pivot": [0, 0], "cullingMask": "UI", "depth": 100}}},
    {"name": "canvas", "rect": {}, "components": {"Canvas": {}}}]})";

Vector2 ParsePoint(std::string_view text)
{
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a point such as 2,-1.5", text));
    // "2,-1.5" splits at index 1 into 2 and -1.5.
    return {ParseFloat(text.substr(0, comma)), ParseFloat(text.substr(comma + 1))};
}

Node* StageCanvas()
{
    // Built on the first interface template and shared by later ones, so a run without any adds no
    // interface camera.
    static Ref<Node> canvas;
    if (!canvas) {
        const Node* stage = BuildTemplate(JsonDocument::Parse(kInterfaceStage).Root(), "Stage");
        canvas = Instantiate(stage)->FindChild("canvas");
    }
    return canvas.Get();
}

void Show(std::string_view operand)
{
    const size_t at = operand.find('@');
    // Without an @, at is npos and substr takes the whole operand.
    const std::string_view path = operand.substr(0, at);
    if (!Resources::Exists(path))
        throw ContentError(fmt::format("there is no template {}", path));
    const Node* original = Resources::Template(path);
    const bool isInterface = original->GetRect() != nullptr;
    // The copy stays inactive until its layer and position are set, so it first becomes active in
    // its final place.
    Node* copy = InstantiateInactive(original, isInterface ? StageCanvas() : nullptr);
    // The stage camera draws only the UI layer and the spare world camera leaves it out, so a node
    // left on another layer would miss its camera.
    if (isInterface)
        copy->ForEachInTree([](Node& node) { node.SetLayer(Layers::kUI); });
    if (at != std::string_view::npos)
        copy->SetPosition(ParsePoint(operand.substr(at + 1)));
    copy->SetActive(true);
}

void AimWorldCamera(const CommandLine& commandLine)
{
    Camera* camera = Camera::Main();
    if (const auto center = commandLine.Option("--center")) {
        // A centred pivot puts the node's position in the middle of the picture.
        camera->pivot = {0.5f, 0.5f};
        camera->node->SetPosition(ParsePoint(*center));
    }
    if (const auto width = commandLine.Option("--width"))
        camera->viewWidth = ParseFloat(*width);
}

Node* AddWorldCamera()
{
    Node* node = Node::Create("camera");
    node->tag = "MainCamera";
    node->Add<Camera>()->cullingMask = {~LayerMask::Of(Layers::kUI).bits};
    return node;
}

void LoadTexts(Engine& engine)
{
    // The routine advances only as frames run, so this blocks until the texts are loaded, before
    // any template is created.
    const Routine loading = StartRoutine(nullptr, ExcelDataMgr::Instance().InitData());
    while (loading.IsRunning())
        engine.Frame(kFrameSeconds);
}

/// False when anything went wrong on the way to the picture.
bool Preview(const CommandLine& commandLine)
{
    SimulatedHost host(PlayOptions::From(commandLine));
    Engine engine(host.GetPlatform(), host.EngineOptions());
    Log::SetEnabled(false);
    LoadTexts(engine);
    Node* spareCamera = AddWorldCamera();
    // Operand 0 is the output path; main has checked that at least one template follows.
    std::for_each(commandLine.operands.begin() + 1, commandLine.operands.end(), Show);
    // A template that brings its own camera is seen through that.
    spareCamera->SetActive(false);
    // Asked while the spare is off, so the spare cannot be the answer.
    spareCamera->SetActive(!Camera::Main());
    // Runs after the choice of camera, so the options also move a template's own camera.
    AimWorldCamera(commandLine);

    for (int frames = ParseCount(commandLine.Option("--frames").value_or("2")); frames > 0; --frames)
        engine.Frame(kFrameSeconds);
    DrawList picture;
    engine.Draw(picture);
    host.SaveShot(picture, commandLine.operands.front());
    fmt::print("{} quads in {} batches\n", picture.Quads().size(), host.Batches());
    for (const std::string& error : Log::Errors())
        fmt::print(stderr, "{}\n", error);
    // The picture is saved even when errors were logged; they only make the result false.
    return Log::Errors().empty();
}

} // namespace

int main(int count, char** arguments)
{
    try {
        const CommandLine commandLine(
            count, arguments, {"--frames", "--size", "--center", "--width", "--language", "--resources"});
        if (commandLine.wantsHelp || commandLine.operands.size() < 2) {
            fmt::print("{}", kUsage);
            return commandLine.wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        return Preview(commandLine) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
