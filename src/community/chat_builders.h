// The chat's scenes' pieces, popups and templates, for the catalog and the screens that carry a
// chat panel.
#pragma once

class SceneObject;
enum class ScreenLocate;

/// The chat panel, its show button and its emotion picker, over a menu's canvas.
void AddChatPanel(SceneObject& canvas, ScreenLocate screenLocate);

void BuildChatRowMine(SceneObject& root);
void BuildChatRowOther(SceneObject& root);
void BuildChatRowChallenge(SceneObject& root);
void BuildChatConversation(SceneObject& root);
void BuildChatHead(SceneObject& root);
void BuildFriendRow(SceneObject& root);
void BuildFriendRequestRow(SceneObject& root);
void BuildPWMModePopup(SceneObject& root);
/// The quick chat of a match, over the battle's canvas.
void BuildInGameChat(SceneObject& root);
