// The main menu's buttons: start, garage, exit with a confirmation, rating, other titles and
// the social group pages. The start and garage buttons only show the loading label and take
// every button away; a loading action bound to the same button changes the scene.
// A player who has not finished the tutorial is shown its variant of the menu.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class SceneLoader;

class MainMenuController : public engine::Behaviour {
public:
    // Authored with the scene.
    std::string playLevelName = "forestRace_v4";  // not read
    std::string garageLevelName = "garage";       // not read
    std::string bundleIdentifier;                 // whose store page the rate button opens
    std::string socialGroupLink, socialGroupLink2;
    engine::Ref<engine::GameObject> loadingLbl, loadingBar, exitPanel, tutorialGui, normalGui;
    engine::Ref<SceneLoader> sceneLoader;  // not read
    std::string game1Link = "market://details?id=com.ridgeback.offroad";
    std::string game2Link = "market://details?id=com.ridgeback.fishing";
    std::string game3Link = "market://details?id=com.ridgeback.safari";
    bool tutorialMode = false;  // not read

    void OnStartBtn();
    void OnGarageBtn();
    void LoadingLbl();
    void OnExitBtn();
    void OnBtnExitOk();
    void OnBtnRate();
    void OnBtnGame1();
    void OnBtnGame2();
    void OnBtnJoin();
    void OnBtnJoin2();
    void OnBtnExitTryOurGames() {}
    void OnMoreGamesBtn() {}
    void OnBtnLeaderBoard() {}
    // The tutorial variant's skip: remembered, and the normal menu shows.
    void OnBtnSkipTutorial();

    void Start() override;
    void Update() override;  // the back key opens and closes the exit panel
};
