#pragma once

#include <string>
#include <string_view>

/// The children of a run that a hero needs: the road's pools, the cameras and the hero itself, whose own fields may
/// start with `heroFields` (such as "position: [0, 10], "). The pools still want their Init before the hero takes a
/// form.
inline std::string RoadPoolsCamerasAndHero(std::string_view heroFields = "") {
    return R"(  Pools: {extends: Prefabs/Run/Pools}
  Cameras: {extends: Prefabs/Run/Cameras}
  Player:
    extends: Prefabs/Run/Player
    children:
      Hero: {)" +
           std::string(heroFields) + "PlayerMovementController: {m_CamerasController: /Cameras}, " +
           "PlayerCar: {m_CamerasController: /Cameras}}\n";
}

/// A run's hero with the pools and cameras it needs, found through the run's services.
inline const std::string kHeroOnTheRoad =
    "InGameServiceLocator: {m_Services: [./Player/Hero:PlayerCar, ./Pools:RoadObjectPool]}\nchildren:\n" +
    RoadPoolsCamerasAndHero();
