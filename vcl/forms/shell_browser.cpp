#include "shell_browser.h"

#include <objbase.h>

#include "user_handles.h"

namespace {

// COM on the calling thread for as long as the object lives, when the
// thread had none.
class TComScope {
public:
    TComScope() : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~TComScope() {
        if (m_initialised) CoUninitialize();
    }
    TComScope(const TComScope&) = delete;
    TComScope& operator=(const TComScope&) = delete;

private:
    bool m_initialised;
};

}  // namespace

std::string ShellBrowseForFolder(BROWSEINFOA& info) {
    TComScope com;
    TItemIdList chosen(SHBrowseForFolderA(&info));
    if (!chosen) return "";
    char path[MAX_PATH] = "";
    if (!SHGetPathFromIDListA(chosen.Get(), path)) return "";
    return path;
}
