// The builders of the clan scenes and popups, which app/catalog.cpp lists by name.
#pragma once

class SceneObject;

void BuildClanHome(SceneObject& scene);
void BuildLoadingClan(SceneObject& scene);
void BuildUIClanInfor(SceneObject& root);
