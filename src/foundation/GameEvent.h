#pragma once

#include "engine/core/List.h"
#include "engine/reactive/Event.h"

namespace fm {

class Car;
struct CustomerInfo;
enum class CarType;

/// The signals by which the parts of the world talk without knowing each other. Names that begin with "on" are
/// notifications; the others are commands.
///
/// Listeners run in the order in which the controllers start, and that order is relied on: the farm pays a sale before
/// its customer moves on, the gate lets a customer go before it picks its farms, and a harvest is delivered before its
/// worker is sent back.
struct GameEvent {
    // Farms and crops.
    using DoRefreshFarmGridQueue = Event<int /*gridId*/, int /*queueIdx*/, const List<int>& /*customers*/>;
    using DoRefreshCropGrid = Event<int /*gridId*/>;
    using OnSpawnFarmer = Event<int /*gridId*/>;
    using OnRefreshFarmer = Event<int /*gridId*/>;
    using OnSow = Event<int /*gridId*/, int /*cropGridId*/>;
    using OnCropMature = Event<int /*gridId*/, int /*cropGridId*/>;
    using OnHarvest = Event<int /*gridId*/, int /*cropGridId*/>;
    static inline DoRefreshFarmGridQueue doRefreshFarmGridQueue;
    static inline DoRefreshCropGrid doRefreshCropGrid;
    static inline OnSpawnFarmer onSpawnFarmer;
    static inline OnRefreshFarmer onRefreshFarmer;
    static inline OnSow onSow;
    static inline OnCropMature onCropMature;
    static inline OnHarvest onHarvest;

    // Vehicles.
    using DoSpawnCarEvent = Event<>;
    using DoCarLeave = Event<int /*spaceId*/>;
    using RefreshParkingLot = Event<>;
    using RefreshCarState = Event<>;
    using DoSpawnVipCarEvent = Event<int /*customerNum*/>;
    using OnVipCarArrive = Event<int /*loadCount*/, const List<CustomerInfo>& /*infoLst*/>;
    using OnCarArrivePartrolPoint = Event<Ref<Car> /*car*/, CarType /*carType*/>;
    using OnCarArriveSpace =
        Event<int /*spaceId*/, int /*loadCount*/, const List<CustomerInfo>& /*infoLst*/, bool /*isUnder*/>;
    using DoSpawnBikeCustomer = Event<Ref<Car> /*car*/, const List<CustomerInfo>& /*infos*/>;
    static inline DoSpawnCarEvent doSpawnCarEvent;
    static inline DoCarLeave doCarLeave;
    static inline RefreshParkingLot refreshParkingLot;
    static inline RefreshCarState refreshCarState;
    static inline DoSpawnVipCarEvent doSpawnVipCarEvent;
    static inline OnVipCarArrive onVipCarArrive;
    static inline OnCarArrivePartrolPoint onCarArrivePartrolPoint;
    static inline OnCarArriveSpace onCarArriveSpace;
    static inline DoSpawnBikeCustomer doSpawnBikeCustomer;

    // The gate.
    using OnArriveChannelPoint = Event<int /*customerGUID*/>;
    using OnStartCheckIn = Event<int /*customerGUID*/, float /*checkInTime*/>;
    using OnCheckInFinish = Event<int /*customerGUID*/>;
    using DoRefreshChannel = Event<int /*channelIdx*/, const List<int>& /*customerGUIDs*/>;
    static inline OnArriveChannelPoint onArriveChannelPoint;
    static inline OnStartCheckIn onStartCheckIn;
    static inline OnCheckInFinish onCheckInFinish;
    static inline DoRefreshChannel doRefreshChannel;

    // A customer's round.
    using OnArriveFarmCheckPoint = Event<int /*customerGUID*/>;
    using OnArriveFarmEnterPoint = Event<int /*customerGUID*/>;
    using OnTradeStart = Event<int /*customerGUID*/, float /*productTime*/>;
    using OnTradeComplete = Event<int /*customerGUID*/, int /*farmId*/>;
    using OnArriveBalanceStation = Event<int /*customerGUID*/>;
    using OnArriveBalanceGetOffPoint = Event<int /*customerGUID*/>;
    using OnDrinkingComplete = Event<int /*customerGUID*/>;
    using OnArrivePatrol = Event<int /*customerGUID*/>;
    using OnWaitOverTime = Event<int /*customerGUID*/>;
    using OnArriveExit = Event<int /*customerGUID*/, bool /*isShowCart*/>;
    using OnBackToCar = Event<int /*customerGUID*/>;
    static inline OnArriveFarmCheckPoint onArriveFarmCheckPoint;
    static inline OnArriveFarmEnterPoint onArriveFarmEnterPoint;
    static inline OnTradeStart onTradeStart;
    static inline OnTradeComplete onTradeComplete;
    static inline OnArriveBalanceStation onArriveBalanceStation;
    static inline OnArriveBalanceGetOffPoint onArriveBalanceGetOffPoint;
    static inline OnDrinkingComplete onDrinkingComplete;
    static inline OnArrivePatrol onArrivePatrol;
    static inline OnWaitOverTime onWaitOverTime;
    static inline OnArriveExit onArriveExit;
    static inline OnBackToCar onBackToCar;

    // The VIP visitor.
    using OnShipArrive = Event<>;
    using OnVipNpcArrive = Event<>;
    using OnVipNpcExit = Event<>;
    using OnVipNpcClick = Event<>;
    static inline OnShipArrive onShipArrive;
    static inline OnVipNpcArrive onVipNpcArrive;
    static inline OnVipNpcExit onVipNpcExit;
    static inline OnVipNpcClick onVipNpcClick;

    // Everything else.
    using OnNoodGuideComplete = Event<>;
    using OnGetVendingCoin = Event<int /*vendingId*/>;
    using DoCreateNewVending = Event<>;
    using StartPlayBgm = Event<>;
    static inline OnNoodGuideComplete onNoodGuideComplete;
    static inline OnGetVendingCoin onGetVendingCoin;
    static inline DoCreateNewVending doCreateNewVending;
    static inline StartPlayBgm startPlayBgm;
};

}  // namespace fm
