#pragma once

#include "engine/core/List.h"
#include "engine/scene/Template.h"
#include "foundation/SceneSingleton.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class IPath;

/// The underground car park: its roads, its vehicles' templates, and how many of them are down there. It comes with
/// the first scene and lasts for the run, as all worlds share its roads.
class PathMgr : public SceneSingleton<PathMgr> {
public:
    static void Describe(Schema& schema);

    /// The space level at which it opens.
    static constexpr int parkLvUnder = 13;
    // Underground, or on their way down.
    static inline int underCountCar = 0;
    static inline int underCountBicycle = 0;

    /// Empties it for a new world.
    static void ChangeLand();

    /// A new vehicle on its way down; null for a type that is no vehicle.
    Ref<IPath> Instantiate(CarType carType);

    List<Template> cars;
    List<Template> bicycles;
    /// The bikes' riders: "npc1" and on, in order.
    List<Template> npcs;
    Ref<Node> rootCar;

    // The roads down and their starts.
    Ref<Node> bornPosCar;
    Ref<Node> bornPosBicycle;
    List<Ref<Node>> carEnter0;
    List<Ref<Node>> bicycleEnter0;

    // The roads up and their starts.
    Ref<Node> carIn1;
    Ref<Node> bickycleIn1;
    List<Ref<Node>> carOut1;
    List<Ref<Node>> bicycleOut1;

    // Where passengers appear, and where they walk back to.
    Ref<Node> bornCustomer0;
    Ref<Node> bornCustomer1;

    /// The number of the latest vehicle, which serves its passengers as a space id.
    int count = 10000;
    /// The vehicle whose passengers are being made.
    Ref<IPath> tempIPath;

private:
    void OnCreate() override;

    /// Gives the index of the template that it drew.
    int SeatRider(Ref<Node> bike) const;
};

}  // namespace fm
