#pragma once

#include <memory>
#include <string_view>

namespace zb {

/// The service that collects crashes. Main thread only.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(std::string_view userId) = 0;

    /// Throws if none is installed.
    static CrashReporter& Current();
    static void Install(std::unique_ptr<CrashReporter> reporter);
};

}  // namespace zb
