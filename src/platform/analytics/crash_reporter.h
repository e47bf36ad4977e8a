#pragma once

#include <string_view>

#include "platform/core/back_end.h"

namespace zb {

/// The service that collects crashes. Main thread only.
class CrashReporter : public BackEnd<CrashReporter> {
public:
    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace zb
