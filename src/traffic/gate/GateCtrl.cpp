/*
 * Connects the gate's state in GateMgr with the events of customers, purchases and the VIP
 * channel. An arriving customer starts checking in only at the head of a lane; when that ends, the
 * customer leaves the queue, the others are told to move up, and the entrance fee is paid. A tap
 * on the gate asks for the channel page. Purchases arrive here already paid for, so the handlers
 * just apply them.
 */
#include "traffic/gate/GateCtrl.h"

#include "engine/scene/Node.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"
#include "foundation/util/EventUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/boosts/VipChannelEvent.h"
#include "shop/boosts/VipChannelMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/ConfigEnums.h"
#include "state/items/AttributeMgr.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/ChannelUIEvent.h"
#include "traffic/gate/GateMgr.h"

namespace fm {
namespace {

constexpr float kFeeSoundVolume = 0.24f;
// The next customer's check-in ring takes the lane's head at once, at the usual bubble height; the fee rises above it.
constexpr Vec3 kFeeOffset{0, 220, 0};
constexpr float kOpenSoundVolume = 0.5f;
constexpr float kFocusDelay = 0.2f;

}  // namespace

GateCtrl::GateCtrl() : _mgr(GateMgr::Instance()) {}

// Listeners come last, so that the first event finds the gate's info and channel records in place.
void GateCtrl::Init() {
    _mgr.InitGateInfo();
    _mgr.InitStationAndFenceDic();
    _mgr.InitChennalInfos();
    InitListener();
}

void GateCtrl::OnCloseGame() {
    _mgr.OnCloseGame();
    RemoveListener();
}

void GateCtrl::InitListener() {
    GameEvent::onArriveChannelPoint.Add(this, &GateCtrl::OnCustomerArriveChannel);
    GameEvent::onCheckInFinish.Add(this, &GateCtrl::OnCheckInFinish);
    ChannelUIEvent::onBuyChannelSuccess.Add(this, &GateCtrl::OnBuyChannelSuccess);
    ChannelUIEvent::onChannelLvUpSuccess.Add(this, &GateCtrl::OnChannelLvUpSuccess);
    VipChannelEvent::onOpenVipChannel.Add(this, &GateCtrl::OnOpenVipChannel);
    VipChannelEvent::onVipChannelClose.Add(this, &GateCtrl::OnVipChannelClose);
    AddClickBoxListener();
}

void GateCtrl::RemoveListener() {
    GameEvent::onArriveChannelPoint.Remove(this, &GateCtrl::OnCustomerArriveChannel);
    GameEvent::onCheckInFinish.Remove(this, &GateCtrl::OnCheckInFinish);
    ChannelUIEvent::onBuyChannelSuccess.Remove(this, &GateCtrl::OnBuyChannelSuccess);
    ChannelUIEvent::onChannelLvUpSuccess.Remove(this, &GateCtrl::OnChannelLvUpSuccess);
    VipChannelEvent::onOpenVipChannel.Remove(this, &GateCtrl::OnOpenVipChannel);
    VipChannelEvent::onVipChannelClose.Remove(this, &GateCtrl::OnVipChannelClose);
}

void GateCtrl::AddClickBoxListener() {
    const Ref<Node> clickBox = Node::Find(NodeName::GateClickBox);
    // A scene without the click box just has no tap on the gate; the other listeners work
    // regardless.
    if (!clickBox) return;
    EventUtil::Instance().AddTapEvent(clickBox, {this, &GateCtrl::OnGateTapped});
}

void GateCtrl::OnGateTapped() {
    // Nothing happens, not even the sound, while isPower is set or the tutorial does not let the
    // gate open.
    if (ObjMgr::isPower || !UIGuide::GateCanOpen()) return;
    ChannelUIEvent::showChannelPanel.Raise();
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kOpenSoundVolume);
    const Ref<Node> focus = Node::Find(NodeName::GateCameraFocusPoint);
    // The camera move is optional: the page has been requested by now, and a missing focus point
    // or camera manager only leaves the view where it is.
    if (focus && CameraActionMgr::Current()) {
        CameraActionMgr::Instance().FocusCameraOnTarget(focus->Position(), kFocusDelay, true);
    }
}

void GateCtrl::OnCustomerArriveChannel(int customerGUID) {
    // Customers further back just wait; only the first in a channel may start.
    if (!_mgr.CheckIsFristInChannel(customerGUID)) return;
    const Ptr<ChannelInfo> channel = _mgr.GetChannelInfoByCustomer(customerGUID);
    if (!channel) return;
    // While the VIP channel is open, its fixed time replaces the rate of whichever channel the
    // customer stands in, so channel levels do not affect the duration.
    const float seconds = VipChannelMgr::Instance().vipChannelIsOpen ? GameConst::vipChannelCheckInTime : channel->rate;
    GameEvent::onStartCheckIn.Raise(customerGUID, seconds);
}

void GateCtrl::OnCheckInFinish(int customerGUID) {
    // Looked up before the removal, because the search goes by the customer's place in a channel.
    // An unknown customer ends here, with no fee and no count.
    const Ptr<ChannelInfo> channel = _mgr.GetChannelInfoByCustomer(customerGUID);
    if (!channel) return;
    // The id is kept for the two refresh events, which are raised after the customer has left the
    // queue.
    const int channelId = channel->channelId;
    const List<int> stillQueued = _mgr.RemoveCustomerFromChannel(customerGUID);
    GameEvent::doRefreshChannel.Raise(channelId, stillQueued);
    // Has to follow the removal, since the page's controller reads the queue length again from the
    // gate.
    ChannelUIEvent::refreshChannelUIStatus.Raise(channelId);
    FarmManagementEvent::refreshFinanceUI.Raise(FinanceStatusType::QueueLength);
    AttributeMgr::Instance().AddAttributeValue(BuildType::Channel, AttributeMgr::kWholeKind, AttributeType::WorkTimes,
                                               1);
    // With saleMin at 0 the check-in still frees the lane and counts as work, but brings no coins,
    // sound or bubble.
    if (Data::saleMin == 0) return;

    // The factors multiply: a ticket price of 10, a world factor of 2 and a general factor of 3
    // make a fee of 60.
    const float fee = ValueClass::ticketprice[0] * IGame::MultipleWorld(false) * IGame::Multiple();
    PlayerMgr::Instance().AddItem(Item::Coin, fee, ItemGetType::Award);
    AudioController::Instance().SoundPlay(AudioName::TradeComplete, kFeeSoundVolume);
    const Ref<Customer> customer = CustomerMgr::Instance().GetCustomerByGUID(customerGUID);
    // The coins are already credited, so a customer who can no longer be found costs only the
    // money bubble.
    if (customer && BubbleMgr::Current()) {
        BubbleMgr::Instance().ShowMoney(fee, customer->node->Position(), false, kFeeOffset);
    }
}

void GateCtrl::OnBuyChannelSuccess(int channelId) {
    _mgr.OnOpenChannel(channelId);
    // Follows the opening, so that the channel number is set with the new channel in place.
    // ChannelItem compares that number with a channel's id before it enables the buy button.
    Data::SetChannelNum();
}

// The level's price was taken before this event, so no balance is checked here.
void GateCtrl::OnChannelLvUpSuccess(int channelId) {
    _mgr.OnChannelLvUp(channelId);
}

void GateCtrl::OnOpenVipChannel() {
    _mgr.OnOpenVipChannel();
}

void GateCtrl::OnVipChannelClose() {
    _mgr.OnVipChannelClose();
}

}  // namespace fm
