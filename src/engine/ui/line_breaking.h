// Where a line of text may end: at spaces and hyphens, between Chinese and Japanese characters
// except around their punctuation, and at the edges of Thai syllables that show in the spelling.
#pragma once

bool IsBreakingSpace(char32_t character);
bool MayBreakBetween(char32_t before, char32_t after);
