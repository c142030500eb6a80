#include "app/AssetChecks.h"

#include <set>

#include "engine/anim/ClipSet.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/text/Font.h"
#include "state/config/AllConfigInfo.h"
#include "state/config/checks/ConfigChecks.h"
#include "state/config/checks/TemplateTextChecks.h"

namespace fm {
namespace {

void LoadMarkup(const std::string& path) {
    const Element top = Markup::Load(path).value();
    if (top.tag == "node" || top.tag == "scene") {
        TemplateBuilder::Build(top).DestroyNow();
    } else if (top.tag == "model") {
        Model::Find(path).RestMeshes();
    } else if (top.tag == "animator") {
        ClipSet::Find(path);
    } else if (top.tag == "clip") {
        AnimationClip::Find(path);
    } else if (top.tag == "icon") {
        Sprite::Find(path);
    } else if (top.tag == "sound") {
        Sound::Find(path);
    } else if (top.tag == "font") {
        Font::Find(path);
    } else {
        top.Fail("this is no kind of asset");
    }
}

void CheckMarkup(AssetReport& report) {
    std::set<std::string> folders;
    for (const std::string& file : Assets::FilesBelow("", ".xml")) {
        const std::size_t slash = file.rfind('/');
        folders.insert(slash == std::string::npos ? "" : file.substr(0, slash));
    }
    // Folder by folder, because a broken library keeps its folder from being listed.
    for (const std::string& folder : folders) {
        report.Check(folder, [&] {
            for (const std::string& path : Markup::PathsIn(folder)) report.Check(path, [&] { LoadMarkup(path); });
        });
    }
}

void CheckPictures(AssetReport& report) {
    constexpr std::string_view kSvg = ".svg";
    for (const std::string& file : Assets::FilesBelow("", kSvg)) {
        report.Check(file, [&] { Sprite::Find(file.substr(0, file.size() - kSvg.size())); });
    }
}

void CheckTables(AssetReport& report) {
    const AllConfigInfo all = AllConfigInfo::Load();
    for (std::string& problem : CheckConfig(all)) report.Add(std::move(problem));
    for (const std::string& path : Markup::Paths()) {
        report.Check(path, [&] { CheckTemplateTexts(Markup::Load(path).value(), all.textConfigs, report); });
    }
}

/// A feature with assets of its own kind, or with rules that span assets, adds its check here.
constexpr void (*kChecks[])(AssetReport&) = {
    CheckMarkup,
    CheckPictures,
    CheckTables,
};

}  // namespace

AssetReport CheckAssets() {
    AssetReport report;
    for (const auto check : kChecks) report.Check("the assets", [&] { check(report); });
    return report;
}

}  // namespace fm
