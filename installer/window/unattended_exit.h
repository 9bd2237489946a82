// The exit codes of the unattended mode ("-recover"), for the script or the
// deployment tool that started the program. The attended mode ends with 0,
// or with 1 when its window could not be made or a wizard item is not in the
// catalogue.
#pragma once

enum class UnattendedExit : int {
    // Every ticked item was completed, or nothing was ticked.
    completed = 0,
    // A box told of an error and closed by itself: the program could not
    // start or the run stopped. It wins over the codes below.
    errorShown = 1,
    // The run went through its list, and a ticked item failed: its setup
    // could not be started or a prerequisite of it was not installed.
    itemFailed = 2,
    // A resumed run stopped for the restart an item asked for; the rest of
    // the run goes on after the next logon, attended.
    restarting = 3,
};
