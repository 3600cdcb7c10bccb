// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

#include <string>
#include <vector>

class SceneObject;

// Scenes
/// The start-up scene's look alone, which needs neither the profile nor the settings: the game's
/// first picture, shown before either is read.
void BuildSplash(SceneObject& scene);
/// What the splash may draw, so that its pages can be decoded before it is built.
std::vector<std::string> SplashSprites();
void BuildLoadStart(SceneObject& scene);
void BuildLoading(SceneObject& scene);
void BuildLoadingBoss(SceneObject& scene);
void BuildLoadingEndLess(SceneObject& scene);
void BuildLoadingEvent(SceneObject& scene);
void BuildLoadingGameTournament(SceneObject& scene);
void BuildLoadingEndLessMulti(SceneObject& scene);
void BuildLoading4PlayerGame(SceneObject& scene);

// Popups
void BuildAboutUs(SceneObject& root);
void BuildConfirmPopup(SceneObject& root);
void BuildDialogConfirm(SceneObject& root);
void BuildExamplePopup(SceneObject& root);
void BuildInfoPopup(SceneObject& root);
void BuildLoader(SceneObject& root);
void BuildLosePopup(SceneObject& root);
void BuildQuestionPopup(SceneObject& root);
void BuildSavedGamePopup(SceneObject& root);
void BuildTemplatePopup(SceneObject& root);
void BuildUIChooseLanguage(SceneObject& root);
void BuildUIDialogMessage(SceneObject& root);
void BuildUIWating(SceneObject& root);

// Templates
void BuildPopupManager(SceneObject& root);
