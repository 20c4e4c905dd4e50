/*
 * Finds or builds the interface's root and turns requests for a window into calls on the base
 * manager, keyed by the window's class. Setup starts with the root, because the camera and the
 * windows already in the scene are then searched for below it. The layer table is filled next with
 * start depths alone; a layer's node is made when it is first asked for. The point conversions go
 * through screen coordinates, and the touch queries ask the current event system.
 */
#include "ui/windows/ui_manager.h"

#include "engine/draw/camera.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/windows/ui_tools.h"

#include <stdexcept>

REGISTER_COMPONENT(UIManager);

namespace {

constexpr std::string_view kRootName = "UI Root";

const std::map<UIWindowType, std::string> kLayerNames{
    {UIWindowType::Bottom, "Bottom"},   {UIWindowType::Fixed, "Fixed"}, {UIWindowType::Normal, "Normal"},
    {UIWindowType::Normal2, "Normal2"}, {UIWindowType::Popup, "Popup"}, {UIWindowType::Popup2, "Popup2"},
    {UIWindowType::Top, "Top"},         {UIWindowType::Top2, "Top2"},
};

// Looks at the direct children in order; the parent itself and deeper nodes are not considered.
template<class T>
T* FirstInChildren(const Node& parent)
{
    for (const Node* child : parent.Children())
        if (T* found = child->Get<T>())
            return found;
    return nullptr;
}

// The parent is required because it, not the canvas, becomes the root, and InitUIRoot then looks
// for the canvas among its children.
bool CanBeUIRoot(const Canvas& canvas)
{
    return canvas.IsRoot() && !canvas.worldSpace && canvas.node->Parent() &&
           std::ranges::count(*UIResourceDefine::excludeTagsForUIRoot, canvas.node->tag) == 0;
}

// The action is taken by value, so the coroutine keeps it alive through the wait.
Task<> RunAfter(float seconds, Callback<> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

void UIManager::OnInit()
{
    DontDes = true;
    InitUIRoot();
    InitUICamera();
    InitWindowRoot();
    InitExistWindows();
}

void UIManager::Destroyed()
{
    BaseUIManager::Destroyed();
    // With the table empty, GetTargetWindowRoot gives null and GetTargetWindowBaseDepth gives 1
    // for every layer, so the base class cleans up first.
    m_WindowRootDic.clear();
}

void UIManager::InitUIRoot()
{
    if (uiRootTrans)
        return;
    uiRootTrans = FindOrMakeUIRoot();
    if (!uiRootTrans)
        throw std::runtime_error("UIManager : Can not find UIRoot!");
    m_uiRootCanvas = FirstInChildren<Canvas>(*uiRootTrans);
    if (!m_uiRootCanvas)
        throw std::runtime_error("UIManager : Can not find Canvas Root!");
    // May be null, whereas a missing canvas or event system throws.
    graphicRaycaster = m_uiRootCanvas->node->Get<GraphicRaycaster>();

    const Node* events = Scene::FindNamed("EventSystem");
    m_uiEventSystem = events ? events->Get<EventSystem>() : nullptr;
    if (!m_uiEventSystem)
        throw std::runtime_error("UIManager : Can not find EventSystem!");
}

// Tries the node with the root's name, then the parent of the first canvas that fits, then the
// prefab. Null means that the prefab did not load, which InitUIRoot turns into an exception.
Node* UIManager::FindOrMakeUIRoot()
{
    if (Node* named = Scene::FindNamed(kRootName))
        return named;
    for (const Canvas* canvas : Canvas::All())
        if (CanBeUIRoot(*canvas))
            return canvas->node->Parent();
    const Node* prefab = LoadPrefab(UIResourceDefine::uiRootPrefabPath);
    if (!prefab)
        return nullptr;
    Node* root = Instantiate(prefab);
    // Gives the instance the name that the first lookup above searches for.
    root->name = kRootName;
    return root;
}

void UIManager::InitUICamera()
{
    const Node* named = uiRootTrans->FindChild("UICamera");
    m_uiCamera = named ? named->Get<Camera>() : nullptr;
    // Without a camera on a node of that name, the first direct child with one serves. If there is
    // none either, the reference stays null and nothing is thrown.
    if (!m_uiCamera)
        m_uiCamera = FirstInChildren<Camera>(*uiRootTrans);
}

void UIManager::InitWindowRoot()
{
    // Indexing creates the entry. The enum's value is the depth, so Popup starts at 300.
    for (const auto& [type, layerName] : kLayerNames)
        m_WindowRootDic[type].startDepth = static_cast<int>(type);
}

void UIManager::InitExistWindows()
{
    for (BaseWindow* window : uiRootTrans->GetAllInTree<BaseWindow>(true)) {
        BeginInitWindow(*window);
        EndInitWindow(*window, true);
        // Inactive windows are initialised too, but only an active one is treated as shown.
        if (window->node->IsActive())
            ApplyWindowShowProperty(*window);
    }
}

Node* UIManager::GetTargetWindowRoot(UIWindowType type)
{
    const auto layer = m_WindowRootDic.find(type);
    if (layer == m_WindowRootDic.end())
        return nullptr;
    // A reference into the table, so the node made below is stored and the next call returns it.
    // For Popup that is "PopupRoot", stretched over the root canvas.
    Ref<Node>& root = layer->second.root;
    if (!root) {
        root = Node::Create(kLayerNames.at(type) + "Root", m_uiRootCanvas->node);
        UITools::FillInCanvas(root->Add<RectTransform>());
    }
    return root.Get();
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType type)
{
    const auto layer = m_WindowRootDic.find(type);
    return layer == m_WindowRootDic.end() ? 1 : layer->second.startDepth;
}

BaseWindow* UIManager::ShowWindow(const WindowClass* windowClass)
{
    return windowClass ? Base_ShowWindow(*windowClass, true, {}, {}) : nullptr;
}

void UIManager::HideWindow(BaseWindow* window, bool animate, const Data& hideData)
{
    // Dereferencing gives the object's own class instead of BaseWindow, so this hides by the same
    // key as HideWindow<T>.
    if (window)
        Base_HideWindow(typeid(*window), animate, {}, hideData);
}

void UIManager::HideWindow(BaseWindow* window, Callback<> onComplete, const Data& hideData)
{
    if (window)
        Base_HideWindow(typeid(*window), true, std::move(onComplete), hideData);
}

void UIManager::DestroyWindow(BaseWindow* window)
{
    if (window)
        Base_DestroyWindow(typeid(*window));
}

void UIManager::RefreshAllWindowsLanguage()
{
    for (const WindowMap::Entry& entry : AllWindowsDic().Entries())
        if (entry.window)
            entry.window->RefreshLanguage();
}

void UIManager::After(float seconds, Callback<> action)
{
    // A negative delay counts as zero. Even then the action runs from the routine and not inside
    // this call, which lets HideWindowAndDestroy leave the hide callback before the window is
    // destroyed.
    StartRoutine(this, RunAfter(std::max(seconds, 0.f), std::move(action)));
}

Camera* UIManager::GameCamera()
{
    // Looked up on first use and kept; the main camera is asked for again only while the reference
    // is empty.
    if (!m_gameCamera)
        m_gameCamera = Camera::Main();
    return m_gameCamera.Get();
}

Vector2 UIManager::ConvertWorldPosToUIPos(Vector2 worldPoint, const Node* rect)
{
    // Asks for the main camera on each call instead of using the one GameCamera keeps.
    return ScreenToLocal(*rect, Ref(Camera::Main())->WorldToScreen(worldPoint));
}

bool UIManager::IsLeft(Vector2 worldPoint)
{
    // The exact middle counts as right: on a screen 1080 wide, 539 is left and 540 is not.
    return Ref(GameCamera())->WorldToScreen(worldPoint).x < Screen::Size().x / 2;
}

Vector2 UIManager::TranslatePoint(Vector2 worldPoint)
{
    // The screen position links the two worlds: the game camera projects the point and the
    // interface camera takes it back.
    return m_uiCamera->ScreenToWorld(Ref(GameCamera())->WorldToScreen(worldPoint));
}

Node* UIManager::GetOverUI()
{
    const EventSystem* events = EventSystem::Current();
    if (!events || Input::Touches().empty())
        return nullptr;
    // In the frame of a press the pointer's position is used, otherwise that of the first touch.
    const std::vector<Node*> hits = events->RaycastAll(
        Input::AnyWentDown() ? Input::PointerPosition() : Input::Touches().front().position);
    return hits.empty() ? nullptr : hits.front();
}

bool UIManager::IsPointerOverGameObject()
{
    const EventSystem* events = EventSystem::Current();
    return events && !Input::Touches().empty() &&
           events->IsPointerOverObject(Input::Touches().front().fingerId);
}
