// Owners of Win32 handles. Each object owns at most one handle and closes it
// when it goes; Close() closes it early and says whether the system closed it.
// Owners move but never copy, so a handle is closed exactly once.
#pragma once

#include <windows.h>

#include <utility>

template <typename Traits>
class TOwnedHandle {
public:
    using Type = typename Traits::Type;

    TOwnedHandle() = default;
    explicit TOwnedHandle(Type handle) : m_handle(handle) {}
    ~TOwnedHandle() { Close(); }
    TOwnedHandle(TOwnedHandle&& other) noexcept : m_handle(other.Release()) {}
    TOwnedHandle& operator=(TOwnedHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    TOwnedHandle(const TOwnedHandle&) = delete;
    TOwnedHandle& operator=(const TOwnedHandle&) = delete;

    Type Get() const { return m_handle; }
    bool IsValid() const { return Traits::IsValid(m_handle); }
    explicit operator bool() const { return IsValid(); }

    // Gives the handle up without closing it.
    Type Release() { return std::exchange(m_handle, Traits::Invalid()); }
    // Closes the owned handle (its result is lost) and takes `handle`.
    void Reset(Type handle = Traits::Invalid()) {
        Close();
        m_handle = handle;
    }
    // For functions that return a handle through a pointer: closes the owned
    // handle first.
    Type* Receive() {
        Close();
        return &m_handle;
    }
    // True when there was no handle or the system closed it.
    bool Close() {
        if (!IsValid()) return true;
        return Traits::Close(Release());
    }

private:
    Type m_handle = Traits::Invalid();
};

namespace handle_traits {

// Kernel objects: processes, threads, files, tokens, events, mutexes. Functions
// that make them fail with either NULL or INVALID_HANDLE_VALUE; neither is owned.
struct Kernel {
    using Type = HANDLE;
    static Type Invalid() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static bool Close(Type h) { return CloseHandle(h) != 0; }
};

struct Find {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Type h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    static bool Close(Type h) { return FindClose(h) != 0; }
};

struct RegKey {
    using Type = HKEY;
    static Type Invalid() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static bool Close(Type h) { return RegCloseKey(h) == ERROR_SUCCESS; }
};

struct Module {
    using Type = HMODULE;
    static Type Invalid() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static bool Close(Type h) { return FreeLibrary(h) != 0; }
};

}  // namespace handle_traits

using THandle = TOwnedHandle<handle_traits::Kernel>;
// From FindFirstFileA; closed with FindClose.
using TFindHandle = TOwnedHandle<handle_traits::Find>;
// An opened or created registry key, never a predefined root.
using TRegKey = TOwnedHandle<handle_traits::RegKey>;
// From LoadLibraryA.
using TModule = TOwnedHandle<handle_traits::Module>;
