/*
 * Lends out copies of templates and reuses those that come back. Spawn takes an idle copy from the
 * template's stock or clones a new one, records it as a loan under its instance id, and then
 * activates it. Despawn ends the loan, deactivates the copy and parks it in the stock again.
 * Enabled pools enter a shared list, through which Find reaches them by name.
 */
#include "engine/scene/Pool.h"

#include <fmt/core.h>

#include "engine/core/System.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

struct RunningPools : System {
    List<Ref<Pool>> pools;
};

}  // namespace

void Pool::Describe(Schema& schema) {
    schema.Field("name", &Pool::name_);
    schema.Field("folders", &Pool::folders_);
}

Ref<Pool> Pool::Find(std::string_view name) {
    const List<Ref<Pool>>& pools = SystemOf<RunningPools>().pools;
    // Searched from the back, so of two pools with the same name the one enabled later wins.
    const auto found =
        std::find_if(pools.rbegin(), pools.rend(), [&](const auto& pool) { return pool->name_ == name; });
    return found == pools.rend() ? nullptr : *found;
}

void Pool::OnEnable() {
    SystemOf<RunningPools>().pools.emplace_back(this);
}

void Pool::OnDisable() {
    SystemOf<RunningPools>().pools.Remove(this);
}

bool Pool::Has(std::string_view templateName) const {
    return stocks_.contains(std::string(templateName)) || FindTemplate(templateName);
}

Template Pool::FindTemplate(std::string_view templateName) const {
    for (const std::string& folder : folders_) {
        if (Template found = Template::Find(fmt::format("{}/{}", folder, templateName))) return found;
    }
    return {};
}

Ref<Node> Pool::Spawn(std::string_view templateName, Ref<Node> parent) {
    // Checked before `stocks_` is indexed, since indexing adds an entry and Has would from then on
    // accept the unknown name.
    if (!Has(templateName)) return nullptr;
    // Loans keep a pointer to this stock. That holds because an unordered_map does not move its
    // elements when it grows.
    Stock& stock = stocks_[std::string(templateName)];
    if (!stock.source) stock.source = FindTemplate(templateName);
    if (!parent) parent = node;

    Ref<Node> copy = TakeIdle(stock, parent);
    if (!copy) copy = MakeCopy(stock, parent);
    if (!copy) return nullptr;
    // Recorded before activation, so that a hook of the copy can already despawn it.
    loans_[copy->InstanceId()] = {copy, &stock};
    copy->SetActive(true);
    return copy;
}

Ref<Node> Pool::TakeIdle(Stock& stock, Ref<Node> parent) {
    while (!stock.idle.empty()) {
        const Ref<Node> copy = stock.idle.back();
        stock.idle.pop_back();
        // Destroyed while it was at rest; the next idle copy is tried.
        if (!copy) continue;
        const Node& prototype = stock.source.Prototype();
        copy->SetParent(parent, false);
        copy->SetLocalPosition(prototype.LocalPosition());
        copy->SetLocalRotation(prototype.LocalRotation());
        copy->SetLocalScale(prototype.LocalScale());
        return copy;
    }
    return nullptr;
}

Ref<Node> Pool::MakeCopy(Stock& stock, Ref<Node> parent) {
    // Copies that were destroyed while they were out never come back.
    std::erase_if(loans_, [](const auto& loan) { return !loan.second.copy; });
    // The first copy of "Ad" is named "Ad(Clone)001".
    const std::string name = fmt::format("{}(Clone)00{}", stock.source.Name(), ++stock.made);
    return Cloner::Clone(stock.source.Prototype(), name, parent);
}

bool Pool::Despawn(Ref<Node> copy) {
    if (!IsSpawned(copy)) return false;
    // The loan ends before any hook runs, so a nested Despawn of the same copy returns false.
    Stock& stock = *loans_.extract(copy->InstanceId()).mapped().stock;
    copy->SetActive(false);
    // A disable hook may have destroyed the copy, which leaves nothing to put back.
    if (!copy) return true;
    copy->SetParent(node, false);
    stock.idle.push_back(copy);
    return true;
}

bool Pool::IsSpawned(Ref<Node> copy) const {
    return copy && loans_.contains(copy->InstanceId());
}

}  // namespace fm
