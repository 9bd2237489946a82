// A program that calls a function Windows XP lacks (kernel32's GetTickCount64,
// Vista and later), for the import check to find. It is never run.
#include <windows.h>

extern "C" __declspec(dllimport) ULONGLONG WINAPI GetTickCount64();

int main() { return static_cast<int>(GetTickCount64() % 2); }
