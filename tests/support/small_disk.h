// The small file system that the CTest fixture "small_disk" mounts beside the
// test programs (tests/tools/full_disk/small_disk.sh), for the tests of a disk
// that runs full. Tests that use it take the resource lock "small_disk".
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// What GetDiskFreeSpaceEx tells of the disk that holds `folder`; all zero
// when it cannot tell.
struct DiskSpace {
    unsigned long long available = 0, total = 0, free = 0;
    unsigned long long Used() const { return total - free; }
};
DiskSpace SpaceOf(const std::string& folder);

// The small disk's folder, without a final "\".
const std::string& SmallDisk();
// Why there is no small disk to fill (the note of the mount that failed, or a
// folder there that is not a small disk); empty when there is one.
std::string NoSmallDisk();
// Writes the file "filler" on the small disk, so that `room` bytes are left.
::testing::AssertionResult FillSmallDiskLeaving(unsigned long long room);
void RemoveSmallDiskFiller();

}  // namespace testing_support
