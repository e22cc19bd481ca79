#pragma once

#include "foundation/SingletonComponent.h"

/// Told when the scene that it was passed with has become active.
class ISceneLoadParameter {
public:
    virtual ~ISceneLoadParameter() = default;
    virtual void Initialize() = 0;
};

/// Switches scenes under the loading indicator. It passes through an empty scene, so that the old one has gone before
/// the new one is made.
class SceneLoader : public App::SingletonComponent<SceneLoader> {
public:
    /// A scene's template has the name of its enumerator.
    enum class SceneType { CIScene, TitleScene, HomeScene, GameScene, MovieScene, GachaScene, OtherUserScene };

    using Parameter = std::shared_ptr<ISceneLoadParameter>;

    void SceneLoadAsync(SceneType type, Parameter param = {});
    void SceneLoadAsyncAndTips(SceneType type, Parameter param = {});
    /// With or without tips, as last asked. A switch that is still running gives way to this one.
    void LoadScene(SceneType type, Parameter param = {});

    bool IsLoad() const { return m_IsLoad; }

    /// Leaves the indicator and the tips for the new scene to hide.
    bool DontHideOnLoadScene = false;
    float Progress = 0;

private:
    Routine Switch(SceneType type, Parameter param);
    void ShowLoading() const;
    void HideLoading();

    float m_WaitTimeMin = 1;
    bool m_Tips = false;
    bool m_IsLoad = false;
    RoutineHandle m_Switch;
};
