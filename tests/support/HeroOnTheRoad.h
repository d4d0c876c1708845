#pragma once

/// A run's hero with the pools and cameras it needs, found through the run's services. The pools still want their
/// Init before the hero takes a form.
inline constexpr const char* kHeroOnTheRoad = R"(
InGameServiceLocator: {m_Services: [./Player/Hero:PlayerCar, ./Pools:RoadObjectPool]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Cameras: {extends: Prefabs/Run/Cameras}
  Player:
    extends: Prefabs/Run/Player
    children:
      Hero: {PlayerMovementController: {m_CamerasController: /Cameras}, PlayerCar: {m_CamerasController: /Cameras}}
)";
