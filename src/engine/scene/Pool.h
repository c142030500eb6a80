#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace fm {

/// Hands out copies of templates and takes them back for reuse. A copy keeps its state between uses, and is named
/// after its template with "(Clone)" and a number from "001".
class Pool : public Component {
public:
    static void Describe(Schema& schema);

    /// The running pool of that name that was enabled last, or null.
    static Ref<Pool> Find(std::string_view name);

    /// Tells whether one of the pool's folders holds a template of that bare name.
    bool Has(std::string_view templateName) const;
    /// An active copy at the template's own local pose, under `parent` or else under the pool. Null if there is no
    /// such template.
    Ref<Node> Spawn(std::string_view templateName, Ref<Node> parent = {});
    /// Deactivates a copy and keeps it under the pool. Tells whether it was one of this pool's, and out.
    bool Despawn(Ref<Node> copy);
    bool IsSpawned(Ref<Node> copy) const;

private:
    /// The copies of one template: those at rest, and how many were made.
    struct Stock {
        Template source;
        std::vector<Ref<Node>> idle;
        int made = 0;
    };
    /// A copy that is out, and the stock that it goes back to.
    struct Loan {
        Ref<Node> copy;
        Stock* stock;
    };

    void OnEnable() override;
    void OnDisable() override;
    Template FindTemplate(std::string_view templateName) const;
    Ref<Node> TakeIdle(Stock& stock, Ref<Node> parent);
    Ref<Node> MakeCopy(Stock& stock, Ref<Node> parent);

    std::string name_;
    List<std::string> folders_;
    std::unordered_map<std::string, Stock> stocks_;
    std::unordered_map<std::uint64_t, Loan> loans_;
};

}  // namespace fm
