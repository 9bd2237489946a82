// A windowed program whose check fails at once: the assertion's report must
// reach the user in a message box.
#include <windows.h>

#include "lumo_assert.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HRGN hrgn = NULL;
    LUMO_ASSERT(hrgn != NULL);
    return 0;
}
