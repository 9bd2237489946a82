// Owner of a SetupAPI device information set (from SetupDiGetClassDevs or
// SetupDiCreateDeviceInfoList), as the owners of handles.h. Apart from them
// because it needs setupapi.h, and whoever uses it links setupapi.
#pragma once

#include <windows.h>

#include <setupapi.h>

#include "handles.h"

namespace handle_traits {

// The functions that make a set fail with INVALID_HANDLE_VALUE.
struct DevInfoSet {
    using Type = HDEVINFO;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Type h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    static bool Close(Type h) { return SetupDiDestroyDeviceInfoList(h) != 0; }
};

}  // namespace handle_traits

using TDevInfoSet = TOwnedHandle<handle_traits::DevInfoSet>;
