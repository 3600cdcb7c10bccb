// Lists an empty template for each popup that has no layout yet, so that asking for it is harmless.
#pragma once

// PENDING
void RegisterPendingPopups();
