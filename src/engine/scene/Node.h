#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace fm {

/// Layers are numbers from 0 to 31, and a mask has one bit for each.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr std::uint32_t kAllLayers = ~0u;
constexpr std::uint32_t LayerMask(int layer) {
    return 1u << layer;
}

/// A named place in the scene, with children and components. The scene owns every node; hold one by `Ref`.
class Node final : public Object {
public:
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    // Searches of the whole scene. They see only active nodes, in scene order.
    /// By name, or by a path such as "Mesh/Ad". Only the path's first node needs to be active for `FindEvenInactive`.
    static Ref<Node> Find(std::string_view path);
    static Ref<Node> FindEvenInactive(std::string_view path);
    static Ref<Node> FindWithTag(std::string_view tag);
    static List<Ref<Node>> FindAllWithTag(std::string_view tag);
    template <class T>
    static Ref<T> FindComponent() {
        return SceneRoot().GetInChildren<T>();
    }
    template <class T>
    static List<Ref<T>> FindComponents() {
        return SceneRoot().GetAllInChildren<T>();
    }

    /// The hidden node whose children are the scene's top nodes, for code that walks everything.
    static Node& SceneRoot();

    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this node, between slashes.
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// The node's own switch.
    bool IsActive() const { return active_; }
    /// Its own switch and those of all nodes above it.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the creation, enable and disable hooks below it before it returns.
    void SetActive(bool active);

    /// A copy of this node and all below it, named "...(Clone)", with the same local pose. References between the
    /// copied components point into the copy.
    Ref<Node> Clone(Ref<Node> parent = {}) const;
    /// Goes at the end of the frame.
    void Destroy();
    /// References read as null when it returns. Safe inside the node's own callbacks.
    void DestroyNow();
    /// Lets a top node outlive its scene.
    void KeepAcrossLoads() { keptAcrossLoads_ = true; }

    // Hierarchy. Searches below a node also see inactive nodes.
    /// Null for a top node.
    Ref<Node> Parent() const;
    /// Becomes the last child. Keeps its world pose, or else its local one.
    void SetParent(Ref<Node> parent, bool keepWorldPose = true);
    /// True also for `ancestor` itself.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// A bad index is a fault.
    Ref<Node> Child(int index) const;
    /// A direct child by name, or a path of them; null if there is none.
    Ref<Node> Child(std::string_view path) const;
    /// A copy of the list, so the children may change while it is walked.
    List<Ref<Node>> Children() const;
    /// The first node of that name, depth first, beginning with this one.
    Ref<Node> Descendant(std::string_view name);
    /// The `T` of the first node that has both the name and a `T`.
    template <class T>
    Ref<T> Descendant(std::string_view name) {
        const Node* found = FindFirst(true, [&](Node& node) { return node.name_ == name && node.Get<T>(); });
        return found ? found->Get<T>() : nullptr;
    }
    /// Walks depth first from this node and stops at the first that `matches`, which must not change the tree.
    Node* FindFirst(bool includeInactive, const std::function<bool(Node&)>& matches);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    // Components.
    /// If the node is active, the component's creation and enable hooks have run when this returns.
    template <class T>
    Ref<T> Add() {
        return Add(ComponentType::Of<T>()).template As<T>();
    }
    Ref<Component> Add(const ComponentType& type);
    /// The first component that is a `T`, or null.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    /// On this node or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) {
        const Node* found = FindFirst(includeInactive, [](Node& node) { return static_cast<bool>(node.Get<T>()); });
        return found ? found->Get<T>() : nullptr;
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        List<Ref<T>> all;
        FindFirst(includeInactive, [&](Node& node) {
            for (const auto& component : node.components_) {
                if (T* match = dynamic_cast<T*>(component.get())) all.push_back(match);
            }
            return false;
        });
        return all;
    }

    // The lists themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

    // Pose. What is not called local is in world space.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this node, axis by axis.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 target, Vec3 up = kUp);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation_ * FromEuler(degrees))); }

    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Cloner;
    friend class Component;
    friend class SceneGraph;
    friend class TemplateBuilder;

    /// Scales multiply axis by axis, so a turned child of a stretched parent is never sheared.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    struct Key {};

public:
    /// Only the scene can call this; use `Create`.
    Node(Key, std::string name);

private:
    const Pose& World() const { return worldIsStale_ ? RefreshWorld() : world_; }
    const Pose& RefreshWorld() const;
    void MarkWorldStale();

    Node& AddChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(const ComponentType& type);
    void SyncActivation();
    void SpreadActivation(std::vector<Ref<Component>>& affected);

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Pose world_;
    mutable bool worldIsStale_ = true;
    int layer_ = kDefaultLayer;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossLoads_ = false;
    bool dying_ = false;
};

}  // namespace fm
