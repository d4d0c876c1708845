#pragma once

class BoundedText;
class ProgressBar;

/// The pause menu's list of missions, or the wait for the next one.
class PauseMissionPanel final : public Engine::Component {
public:
    struct Row {
        static void Describe(Engine::Fields<Row>& fields);

        Engine::Ref<Engine::GameObject> Root;
        Engine::Ref<Engine::Transform> Icon;
        Engine::Ref<BoundedText> Description;
        Engine::Ref<BoundedText> Count;
        Engine::Ref<ProgressBar> Bar;
        Engine::Ref<Engine::GameObject> Checkmark;
    };

    static void Describe(Engine::Fields<PauseMissionPanel>& fields);

    /// Showing reads the missions anew.
    void SetShown(bool isShown);

private:
    void Update() override;

    std::vector<Row> m_Rows;
    Engine::Ref<Engine::GameObject> m_NoMissionLayout;
    Engine::Ref<Engine::GameObject> m_NewMissionInTitle;
    Engine::Ref<Engine::GameObject> m_MissionAvailableTitle;
    Engine::Ref<BoundedText> m_MissionsTimer;
};
