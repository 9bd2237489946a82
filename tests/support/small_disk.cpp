/*
 * Measures a small mounted disk and fills it to a chosen remainder with one file. NoSmallDisk must
 * come back empty before FillSmallDiskLeaving is called, since the fill takes whatever disk the
 * folder lies on. RemoveSmallDiskFiller gives the room back.
 */
#include "support/small_disk.h"

#include <windows.h>

#include "support/test_support.h"

namespace testing_support {

namespace {

const unsigned long long kMostASmallDiskHolds = 16ull << 20;

std::string Filler() { return SmallDisk() + "\\filler"; }

}  // namespace

DiskSpace SpaceOf(const std::string& folder) {
    ULARGE_INTEGER available{}, total{}, free{};
    if (!GetDiskFreeSpaceExA(folder.c_str(), &available, &total, &free)) return {};
    return {available.QuadPart, total.QuadPart, free.QuadPart};
}

const std::string& SmallDisk() {
    static const std::string path = TestsDir() + "small-disk";
    return path;
}

std::string NoSmallDisk() {
    if (PathExists(SmallDisk() + ".reason")) return ReadFileBytes(SmallDisk() + ".reason");
    const DiskSpace space = SpaceOf(SmallDisk());
    // SpaceOf gives all zeros for a folder that is not there, so a missing mount ends here.
    if (space.total == 0) return SmallDisk() + " cannot be measured";
    if (space.total > kMostASmallDiskHolds) return SmallDisk() + " is not the small disk";
    return std::string();
}

::testing::AssertionResult FillSmallDiskLeaving(unsigned long long room) {
    // Measured before the write truncates an older filler, so that one has to be removed first.
    // With 1000 bytes available and a room of 200, the filler gets 800.
    const unsigned long long free = SpaceOf(SmallDisk()).available;
    if (free <= room)
        return ::testing::AssertionFailure() << "the small disk has " << free << " bytes left, not more than " << room;
    WriteFileBytes(Filler(), std::string(free - room, 'x'));
    return ::testing::AssertionSuccess();
}

void RemoveSmallDiskFiller() { DeleteFileA(Filler().c_str()); }

}  // namespace testing_support
