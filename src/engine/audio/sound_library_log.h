// With no sound card, ALSA and OpenAL each print their own lines to the terminal as the device is
// looked for, ten in all that read like a failure. Unless the whole log is shown, both are kept
// quiet, so that the game's own line saying that it plays silent is all a player sees.
#pragma once

/// Before the first device is opened. An OpenAL log level that the player set stays as it is.
void QuietSoundLibraries();
