/*
 * Puts models, pictures and templates on a plain stage, one at a time or as captioned sheets, so
 * that they can be looked at or shot. Each showing hides the scene's other nodes, builds a fresh
 * stage from `kStage` and places its items there. For a single object `Frame` fits the camera to
 * the object; on a sheet the camera stays put and `PlaceModel` fits each object to its cell. Both
 * measure with `ModelBounds` and scale with `GrowthToFill`. `MoveCamera` then adjusts the main
 * camera by hand.
 */
#include "drive/Stage.h"

#include <map>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "engine/core/Screen.h"
#include "engine/model/Model.h"
#include "engine/model/ModelView.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

constexpr int kItemsPerPage = 48;
/// How much of the screen, or of its cell, a thing fills.
constexpr float kFill = 0.82f;
/// The share of a cell's height that is left for the name.
constexpr float kCaptionShare = 0.2f;

// The floor lies a hair below 0, so that it does not coincide with the flat underside of a model
// that stands at 0. The root's name is the one `PutUpStage` looks for when it clears the last
// stage.
constexpr const char* kStage = R"(
<node name="stage">
  <Lighting background="#B9C4B0" sunDirection="-0.15 -1 -0.7"/>
  <node name="stageCamera" rot="35 215 0"><Camera size="1"/></node>
  <node name="stageFloor">
    <ModelView castsShadow="false"><plane size="2" pos="0 -0.001 0" color="#B9C4B0"/></ModelView>
  </node>
  <node name="stageCanvas"><Canvas/></node>
</node>)";

/// The parts of a stage that has just been put up.
struct Set {
    Ref<Node> top;
    Ref<Camera> camera;
    Ref<Node> floor;
    Ref<Canvas> canvas;
};

// The parts returned last until the next call, which destroys this stage. The nodes hidden here
// are not shown again by this code.
Set PutUpStage(Driver& driver) {
    driver.SkipBoot();
    if (const Ref<Node> old = Node::SceneRoot().Child("stage")) old->DestroyNow();
    for (const Ref<Node>& node : Node::SceneRoot().Children()) {
        if (node) node->SetActive(false);
    }
    // Built after the loop above, which would otherwise switch the new stage off as well.
    const Ref<Node> top = Template::Build(Markup::Parse(kStage));
    return {top, top->Child("stageCamera")->Get<Camera>(), top->Child("stageFloor"),
            top->Child("stageCanvas")->Get<Canvas>()};
}

/// Lays the floor under all that the camera sees.
void SpreadFloor(const Set& set, Vec3 middle) {
    constexpr float kWidthsOfView = 8;
    set.floor->SetPosition(middle);
    // The height is scaled too, so the small gap under the models keeps its proportion to the
    // view.
    set.floor->SetLocalScale({set.camera->size * kWidthsOfView, set.camera->size, set.camera->size * kWidthsOfView});
}

/// Round the corners of the models at and below `node`, after `view`.
Bounds ModelBounds(const Ref<Node>& node, const Mat4& view = Mat4(1)) {
    // With the default `view` the bounds are in world units; with the camera's screen matrix they
    // are in pixels. The vertices are those of the rest pose, and a subject without models gives
    // empty bounds.
    Bounds bounds;
    for (const Ref<ModelView>& shown : node->GetAllInChildren<ModelView>()) {
        for (const PlacedMesh& placed : shown->GetModel().RestMeshes()) {
            const Mat4 matrix = view * shown->node->WorldMatrix() * placed.matrix;
            for (const MeshVertex& vertex : placed.mesh->Vertices())
                bounds.Include(TransformPoint(matrix, vertex.position));
        }
    }
    return bounds;
}

/// By how much something that covers `seen` must grow to fill `room`, both in pixels.
float GrowthToFill(Vec2 seen, Vec2 room) {
    // The tighter axis decides: 100x50 pixels in a room of 200x200 could grow 1.64 or 3.28 times,
    // so the result is 1.64. The lower limit keeps something with no width or height from dividing
    // by zero.
    const Vec2 growth = room * kFill / glm::max(seen, 1e-3f);
    return std::min(growth.x, growth.y);
}

void Frame(const Set& set, const Ref<Node>& subject) {
    const Bounds seen = ModelBounds(subject, set.camera->WorldToScreenMatrix());
    // Without models there is nothing to fit: the camera stays as `kStage` placed it.
    if (seen.IsEmpty()) return SpreadFloor(set, {});
    // The centre was measured in the old view, so it must be turned back into a world position
    // before the size changes. A growth of 2 then halves the camera's size.
    set.camera->node->SetPosition(set.camera->ScreenToWorld(seen.Center()));
    set.camera->size /= GrowthToFill(seen.Size(), Screen::Size());
    const Bounds bounds = ModelBounds(subject);
    SpreadFloor(set, {bounds.Center().x, bounds.min.y, bounds.Center().z});
}

Ref<Node> AddModel(const Set& set, const std::string& path) {
    // A path without a slash is used whole, since `npos + 1` wraps to 0.
    const Ref<Node> node = Node::Create(path.substr(path.rfind('/') + 1), set.top);
    node->Add<ModelView>()->SetModel(Model::Find(path));
    return node;
}

/// Copies only the models of a template, so that none of its behaviour runs.
Ref<Node> AddLikeness(const Node& source, const Ref<Node>& parent) {
    const Ref<Node> node = Node::Create(source.Name(), parent);
    node->SetLocalPosition(source.LocalPosition());
    node->SetLocalRotation(source.LocalRotation());
    node->SetLocalScale(source.LocalScale());
    if (const Ref<ModelView> original = source.Get<ModelView>()) {
        const Ref<ModelView> view = node->Add<ModelView>();
        view->SetModel(original->GetModel());
        view->tint = original->tint;
        view->attach = original->attach;
    }
    for (const auto& child : source.ChildList()) {
        // Parts that are switched off in the template stay out of the likeness, and so out of its
        // size and triangle count.
        if (child->IsActive()) AddLikeness(*child, node);
    }
    return node;
}

// A node on the UI layer rules out everything below it, and inactive children do not count.
bool HasWorldModel(const Node& node) {
    const auto childHasOne = [](const auto& child) { return child->IsActive() && HasWorldModel(*child); };
    return node.Layer() != kUiLayer && (node.Get<ModelView>() || std::ranges::any_of(node.ChildList(), childHasOne));
}

// A mesh that is placed twice counts twice.
int CountTriangles(const Ref<Node>& node) {
    int count = 0;
    for (const Ref<ModelView>& shown : node->GetAllInChildren<ModelView>()) {
        for (const PlacedMesh& placed : shown->GetModel().RestMeshes()) count += placed.mesh->TriangleCount();
    }
    return count;
}

// Takes pixels of the screen and converts both corners to the canvas's own units.
Ref<Node> AddRect(const Set& set, const std::string& name, const Rect& pixels) {
    const Ref<RectTransform> rect = RectTransform::Create(name, set.canvas->node);
    rect->Place({set.canvas->ScreenToCanvas(pixels.min), set.canvas->ScreenToCanvas(pixels.max)});
    return rect->node;
}

void PlacePicture(const Set& set, const std::string& path, const Rect& cell) {
    const Sprite sprite = Sprite::Find(path);
    // Half the final size: a 100x50 picture in a 200x200 cell grows 1.64 times to 164x82, so it
    // reaches 82 and 41 pixels from the centre.
    const Vec2 half = sprite.Size() * GrowthToFill(sprite.Size(), cell.Size()) * 0.5f;
    AddRect(set, "picture", {cell.Center() - half, cell.Center() + half})->Add<Image>()->SetSprite(sprite);
}

/// Stands the model on the floor, so that it fills its cell of the screen.
void PlaceModel(const Set& set, const Ref<Node>& model, const Rect& cell) {
    const Mat4 view = set.camera->WorldToScreenMatrix();
    if (ModelBounds(model).IsEmpty()) return;
    // Sets the scale outright, which is right only for a node that still has scale 1, as
    // `PlaceItem` passes it.
    model->SetLocalScale(GrowthToFill(ModelBounds(model, view).Size(), cell.Size()));
    // Measured after scaling and while the node is still at the origin: a lowest point at -0.3
    // lifts the model by 0.3.
    model->SetPosition({0, -ModelBounds(model).min.y, 0});

    const auto onFloor = [&](Vec2 pixel) {
        const Ray ray = set.camera->ScreenRay(pixel);
        // Solves for height 0 along the ray: from height 5 with a vertical direction of -0.5, it
        // reaches the floor at 10.
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    // Both points lie on the floor, so their difference has no height and the model slides to its
    // cell without leaving the ground.
    model->SetPosition(model->Position() + onFloor(cell.Center()) - onFloor(ModelBounds(model, view).Center()));
}

void AddCaption(const Set& set, const std::string& words, const Rect& pixels) {
    const Ref<Text> text = AddRect(set, "caption", pixels)->Add<Text>();
    text->SetContent(words);
    // At 0.32 of the height, the two lines of a model's caption fit. A strip 100 pixels high at 2
    // pixels per unit gives size 16.
    text->SetFontSize(std::min(pixels.Size().y * 0.32f / set.canvas->PixelsPerUnit(), 32.0f));
    text->minSize = 1;
    text->color = Color::FromHex(0x202820);
}

std::string TagOf(const std::string& path) {
    const std::optional<Element> element = Markup::Load(path);
    // A path without markup, such as an SVG picture's, gives an empty tag, which callers treat as
    // "not a model or template".
    return element ? element->tag : "";
}

void PlaceItem(const Set& set, const std::string& path, const Rect& cell) {
    // Screen y grows upwards here, so the caption takes the bottom of the cell: in one from 0 to
    // 200 it gets 0 to 40, and the item 40 to 200.
    const float captionTop = cell.min.y + cell.Size().y * kCaptionShare;
    const Rect room{{cell.min.x, captionTop}, cell.max};
    std::string caption = path.substr(path.rfind('/') + 1);
    if (const std::string tag = TagOf(path); tag == "model" || tag == "node") {
        const Ref<Node> item = tag == "model" ? AddModel(set, path) : Node::Create(caption, set.top);
        // The likeness goes under a plain node of its own, so that `PlaceModel` can set that
        // node's scale without overwriting the template's.
        if (tag == "node") AddLikeness(Template::Find(path).Prototype(), item);
        // Measured before `PlaceModel` rescales the item, so the caption tells its real height.
        caption += fmt::format("\n{:.2g} high, {} triangles", ModelBounds(item).Size().y, CountTriangles(item));
        PlaceModel(set, item, room);
    } else {
        PlacePicture(set, path, room);
    }
    AddCaption(set, caption, {cell.min, {cell.max.x, captionTop}});
}

/// The models, pictures and templates of objects in `folder` and below it.
List<std::string> ItemsBelow(const std::string& folder) {
    constexpr std::string_view kSvg = ".svg";
    List<std::string> items;
    for (const std::string& path : Markup::Paths(folder)) {
        const std::string tag = TagOf(path);
        const bool isObject = tag == "node" && HasWorldModel(Template::Find(path).Prototype());
        if (isObject || tag == "model" || tag == "icon") items.push_back(path);
    }
    for (const std::string& file : Assets::FilesBelow(folder, kSvg)) {
        // The ending is dropped because `Sprite::Find` is given paths without one, as for the
        // other items.
        items.push_back(file.substr(0, file.size() - kSvg.size()));
    }
    return items;
}

int PageCount(const List<std::string>& items) {
    // Rounds up: 48 items make 1 page, 49 make 2, and none make 0, so that `ShowSheet` then
    // refuses every page number.
    return (items.Count() + kItemsPerPage - 1) / kItemsPerPage;
}

// `page` must lie between 1 and `PageCount`; beyond that `count` would not be positive, and the
// grid below divides by figures that follow from it.
void ShowPage(Driver& driver, const List<std::string>& items, int page) {
    const int first = (page - 1) * kItemsPerPage;
    const int count = std::min(kItemsPerPage, items.Count() - first);
    // Picks columns so that cells come out roughly square. On 1600x900, 48 items give a root of
    // about 9.2, so 10 columns and 5 rows. A single item would get 2 columns without the limit to
    // `count`.
    const int columns = std::min(count, CeilToInt(std::sqrt(count * Screen::Width() / Screen::Height())));
    const int rows = (count + columns - 1) / columns;
    const Vec2 cellSize = Screen::Size() / Vec2(columns, rows);

    const Set set = PutUpStage(driver);
    SpreadFloor(set, {});
    for (int i = 0; i < count; ++i) {
        // Rows are counted from the bottom, so the first item lands at the top left. With 10
        // columns and 5 rows, item 12 goes to column 2, row 3.
        const Vec2 corner = Vec2(i % columns, rows - 1 - i / columns) * cellSize;
        PlaceItem(set, items[first + i], {corner, corner + cellSize});
    }
    driver.RunFrame();
}

void ShowTemplate(Driver& driver, const Template& source) {
    const bool isUi = source.Prototype().Layer() == kUiLayer;
    const Set set = PutUpStage(driver);
    // A UI template that brings its own canvas at its root stands by itself; others need the
    // stage's canvas as a parent to be laid out.
    const bool needsCanvas = isUi && !source.Prototype().Get<Canvas>();
    const Ref<Node> copy = source.Instantiate(needsCanvas ? set.canvas->node : set.top);
    copy->SetActive(true);
    // The camera's node has no models, so for a UI template `Frame` only spreads the floor and
    // leaves the view alone.
    Frame(set, isUi ? set.camera->node : copy);
}

Vec3 ReadPlace(const std::string& target) {
    const List<std::string> parts = Split(target, ',');
    // Exactly three parts between commas are read as coordinates, as in "1,0,2.5"; anything else
    // is taken for a node.
    if (parts.Count() != 3) return FindOneNode(target)->Position();
    const auto axis = [&](int i) { return static_cast<float>(Arguments(parts[i]).Number("a coordinate")); };
    return {axis(0), axis(1), axis(2)};
}

}  // namespace

// The kind is settled before a stage goes up, so a path that names nothing leaves the current
// scene as it was.
void Stage::Show(Driver& driver, const std::string& path) {
    const std::string tag = TagOf(path);
    if (tag == "node") {
        ShowTemplate(driver, Template::Find(path));
    } else if (tag == "model") {
        const Set set = PutUpStage(driver);
        Frame(set, AddModel(set, path));
    } else if (Sprite::Find(path)) {
        PlacePicture(PutUpStage(driver), path, {{}, Screen::Size()});
    } else {
        throw CommandError(fmt::format("there is no template, model or picture \"{}\"", path));
    }
    driver.RunFrame();
}

int Stage::ShowSheet(Driver& driver, const std::string& folder, int page) {
    const List<std::string> items = ItemsBelow(folder);
    if (page < 1 || page > PageCount(items)) {
        throw CommandError(fmt::format("\"{}\" has {} pages of models and pictures", folder, PageCount(items)));
    }
    ShowPage(driver, items, page);
    return PageCount(items);
}

std::vector<std::string> Stage::ShootSheets(Driver& driver, const std::string& outFolder) {
    std::map<std::string, List<std::string>> byFolder;
    // Grouped by the folder directly above each item, so subfolders get sheets of their own and
    // page numbers start again at 1.
    for (const std::string& path : ItemsBelow("")) byFolder[path.substr(0, path.rfind('/'))].push_back(path);

    std::vector<std::string> files;
    for (const auto& [folder, items] : byFolder) {
        for (int page = 1; page <= PageCount(items); ++page) {
            ShowPage(driver, items, page);
            // Slashes become dashes to keep all sheets in one folder: page 2 of "props/fences"
            // ends in "props-fences-2.png".
            files.push_back(driver.Shoot(fmt::format("{}/{}-{}.png", outFolder, ReplaceAll(folder, "/", "-"), page)));
        }
    }
    return files;
}

void Stage::MoveCamera(Arguments& arguments) {
    // In the order of the words below, whose index `Choice` gives.
    enum Move { kAt, kZoom, kSize, kTurn };
    const int move = arguments.Choice("at zoom size turn");
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw CommandError("there is no camera");

    if (move == kAt) {
        camera->node->SetPosition(ReadPlace(arguments.Word("a node or X,Y,Z")));
    } else if (move == kTurn) {
        const double pitch = arguments.Number("a pitch");
        camera->node->SetEuler({pitch, arguments.Number("a yaw"), 0});
    } else {
        const auto amount = static_cast<float>(arguments.Number("a number"));
        // Zero would divide by zero in a zoom, and a negative amount would turn the size negative.
        if (amount <= 0) throw CommandError("expected a number above 0");
        // Zoom is relative and size is absolute: from size 10, a zoom of 2 gives 5, while a size
        // of 2 gives 2.
        camera->size = move == kZoom ? camera->size / amount : amount;
    }
}

}  // namespace fm
