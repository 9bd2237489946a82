#pragma once

// Makes a file writable: clears only its read-only attribute and keeps every
// other one. A file whose attributes cannot be read is left alone; neither
// outcome is reported, since the caller's next write reports what matters.
void ClearReadOnly(const char* path);
