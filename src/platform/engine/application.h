#pragma once

#include <functional>
#include <string>

namespace zb {

/// What the game may ask of the program that hosts it. Main thread only.
class Application {
public:
    /// The program ends after this frame, as if its window had been closed.
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    /// 0 switches vertical sync off.
    static int VSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int count) { _vSyncCount = count; }

    /// Logs the address and hands it to the opener, if the host has set one.
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) {
        _urlOpener = std::move(opener);
    }

private:
    static inline bool _quitRequested = false;
    static inline int _targetFrameRate = 30;
    static inline int _vSyncCount = 1;
    static inline std::function<void(const std::string&)> _urlOpener;
};

}  // namespace zb
