// The one list of everything the game can make by name: scenes, popups and templates.
#pragma once

/// Makes every builder known to the engine. Call it once, before the first scene is loaded.
void RegisterCatalog();
