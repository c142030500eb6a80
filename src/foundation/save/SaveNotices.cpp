#include "foundation/save/SaveNotices.h"

#include "engine/reactive/Timer.h"
#include "engine/storage/Storage.h"
#include "foundation/ui/TipUIPanel.h"

namespace fm {
namespace {

// A tip is too brief for such news, so it is renewed a few times before it closes.
constexpr float kRenewalSeconds = 1.5f;
constexpr int kShowings = 4;

std::string_view TextIdOf(StorageNotice notice) {
    switch (notice) {
        case StorageNotice::RestoredFromBackup: return "9001";
        case StorageNotice::StartedAnew: return "9002";
        case StorageNotice::WriteFailed: return "9003";
    }
    return "";
}

}  // namespace

void SaveNotices::OnEnable() {
    Routine::Every(this, kRenewalSeconds, kRenewalSeconds, [this] { ShowNext(); });
}

void SaveNotices::ShowNext() {
    if (showingsLeft_ == 0) {
        const std::optional<StorageNotice> notice = Storage::TakeNotice();
        if (!notice) return;
        textId_ = TextIdOf(*notice);
        showingsLeft_ = kShowings;
    }
    --showingsLeft_;
    VoUIPage::ShowPage<TipUIPanel>(std::string(textId_));
}

}  // namespace fm
